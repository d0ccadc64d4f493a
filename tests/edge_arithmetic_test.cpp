// Results at the edges of double arithmetic: squares that every build rounds alike, and
// formulas arranged so that nearly equal quantities do not cancel away the printed digits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

#include "solve_support.h"
#include "worksheet/arithmetic.h"

namespace {

using namespace testing_support;

TEST(Square, IsTheCorrectlyRoundedProduct) {
  struct {
    double value, square;
  } cases[] = {
      {3, 9},
      {-4, 16},
      {0.5, 0.25},
      {99999999, 9999999800000000},  // the library's power gives 9999999800000002
      {0.1, 0.010000000000000002},
      {1e200, std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) EXPECT_EQ(worksheet::square(c.value), c.square) << c.value;
}

// The same question gives the same last digits whatever the build: the volume is formed from
// the radius squared as a product.
TEST(Square, GivesTheSameDigitsOnEveryBuild) {
  const Solved solved = run_solve({"--json", "cone", "radius=100000000.516474", "height=0.2"});
  ASSERT_EQ(solved.status, 0) << solved.err;
  const nlohmann::json out = nlohmann::json::parse(solved.out);
  EXPECT_EQ(out["result"]["volume"].get<double>(), 2.0943951240272073e+15);
}

struct PrintedCase {
  const char* name;
  std::string question;
  std::string line;  // a line the sheet must show, in full
};

void PrintTo(const PrintedCase& c, std::ostream* os) {
  *os << c.question;
}

class CancellationFree : public ::testing::TestWithParam<PrintedCase> {};

TEST_P(CancellationFree, PrintsTheTrueDigits) {
  const PrintedCase& c = GetParam();
  const Solved solved = run_solve(words_of(c.question));
  ASSERT_EQ(solved.status, 0) << solved.err;
  EXPECT_NE(solved.out.find(c.line), std::string::npos) << solved.out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CancellationFree, ::testing::Values(
    // A needle triangle: the half-perimeter form of Heron's formula prints 690144.3524.
    PrintedCase{"needle_triangle", "triangle x=12345678 y=12345677.9 z=0.15",
                "           area     690144.3802 "},
    PrintedCase{"ordinary_triangle", "triangle x=3 y=4 z=5",
                "           area          6.0000 "},
    // A diagonal close to the side: D^2 - L^2 prints 24267.3491.
    PrintedCase{"rectangle_width_and_diagonal", "rectangle width=223577914 diagonal=223577915.317",
                "                      Length =  24267.3490"},
    PrintedCase{"rectangle_length_and_diagonal", "rectangle length=223577914 diagonal=223577915.317",
                "                       Width =  24267.3490"},
    PrintedCase{"rectangle_ordinary", "rectangle length=3 diagonal=5",
                "                       Width =      4.0000"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
