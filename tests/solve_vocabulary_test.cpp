// What scripts read from `solve`: the names of the answers, the numbers as written, and the
// lines and values a question may be typed with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "solve_support.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// One `solve --json` line and a piece of the raw JSON it must print (the text, so that 30 and
// 30.0 differ).
struct RawCase {
  const char* name;
  std::string args;
  std::string written;
};

void PrintTo(const RawCase& c, std::ostream* os) {
  *os << c.args;
}

class WrittenJson : public ::testing::TestWithParam<RawCase> {};

TEST_P(WrittenJson, HoldsTheTextAsWritten) {
  const RawCase& c = GetParam();
  const Solved solved = run_solve(words_of("--json " + c.args));
  EXPECT_EQ(solved.status, 0) << solved.err;
  EXPECT_NE(solved.out.find(c.written), std::string::npos) << solved.out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, WrittenJson, ::testing::Values(
    // Whole degrees and minutes are integers; the seconds stay a number with its point.
    RawCase{"given_triple", "sector radius=2 angle=30:30", R"("angle_dms":[30,30,0.0])"},
    RawCase{"given_decimal", "sector radius=2 angle=30.26", R"("angle_dms":[30,15,36.0])"},
    RawCase{"computed_angle", "sector radius=1 arc=1", R"("angle_dms":[57,17,44.806)"},
    RawCase{"triangle_angles", "triangle x=3 y=4 z=5", R"("A_dms":[90,0,0.0])"},
    RawCase{"zero_degrees", "triangle x=3 y=4 C=0.0001", R"("C_dms":[0,0,0.36)"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
