// What scripts read from `solve`: the names of the answers, the numbers as written, and the
// lines and values a question may be typed with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
    RawCase{"zero_degrees", "triangle x=3 y=4 C=0.0001", R"("C_dms":[0,0,0.36)"},
    // Seconds the sheet would print as 60.0000 (59.999964) carry into the minutes; 59.9999388
    // do not.
    RawCase{"seconds_carry", "sector radius=1 angle=10.99999999",
            R"("result":{"radius":1.0,"angle":10.99999999,"angle_dms":[11,0,0.0])"},
    RawCase{"seconds_just_below_the_carry", "sector radius=1 angle=10.999999983",
            R"("angle_dms":[10,59,59.9999388])"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

// A member of the JSON `solve --json ARGS` prints ("a.b" for one inside another), or "" when
// the line must be refused.
struct MemberCase {
  const char* name;
  std::string args;
  std::string member;
  json value;
};

void PrintTo(const MemberCase& c, std::ostream* os) {
  *os << c.args;
}

// The member `path` of `object`, or null when it has none.
json member_of(json object, const std::string& path) {
  for (std::size_t from = 0; from != std::string::npos;) {
    const std::size_t dot = path.find('.', from);
    const std::string name = path.substr(from, dot == std::string::npos ? dot : dot - from);
    if (!object.is_object() || !object.contains(name)) return nullptr;
    object = json(object[name]);
    from = dot == std::string::npos ? dot : dot + 1;
  }
  return object;
}

class Answers : public ::testing::TestWithParam<MemberCase> {};

TEST_P(Answers, HoldTheMemberOrAreRefused) {
  const MemberCase& c = GetParam();
  const Solved solved = run_solve(words_of("--json " + c.args));
  if (c.member.empty()) {
    EXPECT_EQ(solved.status, 2) << solved.out;
    return;
  }
  ASSERT_EQ(solved.status, 0) << solved.out;
  EXPECT_EQ(member_of(json::parse(solved.out), c.member), c.value) << solved.out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, Answers, ::testing::Values(
    // Exponents, as solve itself prints small numbers.
    MemberCase{"exponent_small", "circle radius=1e-05", "given.radius", 1e-05},
    MemberCase{"exponent_capital", "circle radius=2.5E3", "result.diameter", 5000.0},
    MemberCase{"exponent_signed", "cube side=1.5e+1", "result.volume", 3375.0},
    MemberCase{"exponent_angle", "sector radius=2 angle=3.026e1", "given.angle_dms",
               json::array({30, 15, 36.0})},
    MemberCase{"exponent_triangle_side", "triangle x=3e0 y=4 z=5", "given.x", 3.0},
    MemberCase{"exponent_alone", "circle radius=e5", "", nullptr},
    MemberCase{"exponent_beyond_doubles", "circle radius=1e309", "", nullptr},
    // Figure names in any case; the triangle's own names keep theirs.
    MemberCase{"figure_capitals", "CIRCLE radius=1", "figure", "circle"},
    MemberCase{"figure_mixed", "Cylinder radius=1 height=2", "figure", "cylinder"},
    MemberCase{"triangle_capitals", "TRIANGLE x=3 y=4 z=5", "figure", "triangle"},
    MemberCase{"given_name_keeps_case", "circle RADIUS=1", "", nullptr},
    MemberCase{"triangle_side_keeps_case", "triangle X=3 y=4 z=5", "", nullptr},
    // One name for each quantity in questions and answers; the results' earlier names are
    // still taken in questions.
    MemberCase{"surface", "cube surface=24", "result.surface", 24.0},
    MemberCase{"surface_alias", "cube surface_area=24", "given.surface", 24.0},
    MemberCase{"slant_alias", "cone slant_height=5 height=4", "result.slant", 5.0},
    MemberCase{"apothem_alias", "polygon sides=4 inscribed_radius=1", "result.apothem", 1.0},
    MemberCase{"circumradius_alias", "polygon sides=4 circumscribed_radius=1",
               "given.circumradius", 1.0},
    MemberCase{"arc_alias", "sector radius=1 arc_length=2", "result.arc", 2.0},
    MemberCase{"old_name_not_in_results", "cube side=2", "result.surface_area", nullptr},
    // The annulus: its radii as typed, and which is inner and outer.
    MemberCase{"annulus_no_inner_name", "annulus radius1=10 radius2=5 angle=90", "result.inner",
               nullptr},
    MemberCase{"annulus_outer", "annulus radius1=10 radius2=5 angle=90", "result.outer_radius",
               10.0},
    MemberCase{"name_and_alias_twice", "cube surface=24 surface_area=24", "", nullptr}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

// Every figure's every choice: each given comes back in the result under its own name, with
// its value.
TEST(Results, HoldEveryGivenUnderItsOwnName) {
  std::ifstream file(std::string(FIGUROMETER_TEST_DATA) + "/every_figure_batch.txt");
  const std::string questions{std::istreambuf_iterator<char>(file), {}};
  const Solved solved = run_solve({"--batch"}, questions);
  std::istringstream lines(solved.out);
  int checked = 0;
  for (std::string line; std::getline(lines, line);) {
    const json answer = json::parse(line);
    if (!answer.contains("result")) continue;
    for (const auto& [name, value] : answer["given"].items()) {
      ASSERT_TRUE(answer["result"].contains(name)) << name << " in " << line;
      const json& shown = answer["result"][name];
      // A triple is rounded to the sheet's seconds; its decimal degrees carry the value.
      if (value.is_array()) continue;
      EXPECT_NEAR(shown.get<double>(), value.get<double>(), 1e-9 * value.get<double>())
          << name << " in " << line;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

// A batch line's comment: from a word that begins with "#" to the end of the line.
TEST(BatchComments, EndTheQuestionAtAWordThatBeginsWithAHash) {
  const Solved solved = run_solve({"--batch"},
                                  "circle radius=1  # a note\n"
                                  "circle radius=2\t#note\n"
                                  "circle radius=3#not a comment\n"
                                  "circle # radius=4\n"
                                  "# a whole line\n"
                                  "cube side=2 #\n");
  std::istringstream lines(solved.out);
  std::vector<json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  ASSERT_EQ(answers.size(), 5u) << solved.out;
  EXPECT_EQ(member_of(answers[0], "given"), json::parse(R"({"radius":1.0})"));
  EXPECT_EQ(member_of(answers[1], "given"), json::parse(R"({"radius":2.0})"));
  EXPECT_TRUE(answers[2].contains("error")) << answers[2];  // a # inside a word is its own
  EXPECT_TRUE(answers[3].contains("error")) << answers[3];  // the radius is in the comment
  EXPECT_EQ(member_of(answers[4], "result.volume"), 8.0);
  EXPECT_EQ(solved.status, 1);
}

// The triangle's help: its picture, and the side facing each angle, whatever the name's case.
TEST(TriangleHelp, ShowsThePictureAndWhichSideFacesWhichAngle) {
  for (const char* figure : {"triangle", "Triangle"}) {
    const Solved solved = run_solve({figure, "--help"});
    EXPECT_EQ(solved.status, 0);
    for (const char* shown : {"               A\n", "       x *           * y\n",
                              " B            z              C\n", "x joins A and B and faces C",
                              "y joins A and C and faces B", "z joins B and C and faces A"}) {
      EXPECT_NE(solved.out.find(shown), std::string::npos) << figure << ": " << shown;
    }
  }
  // Every other figure keeps the full list.
  const Solved circle = run_solve({"circle", "--help"});
  EXPECT_NE(circle.out.find("Figures and their names:"), std::string::npos) << circle.out;
  EXPECT_EQ(circle.out.find("faces C"), std::string::npos) << circle.out;
}

// A lowercase angle name is refused with what the names are; other names as before.
TEST(TriangleNames, LowercaseAnglesAreRefusedSayingAnglesAreCapitals) {
  const std::pair<const char*, const char*> cases[] = {{"triangle a=30 y=4 z=5", "'a'"},
                                                       {"triangle x=3 b=30 z=5", "'b'"},
                                                       {"triangle x=3 y=4 c=90", "'c'"}};
  for (const auto& [line, name] : cases) {
    const Solved solved = run_solve(words_of(line));
    EXPECT_EQ(solved.status, 2) << line;
    EXPECT_NE(solved.err.find(std::string(name) +
                              " is not a name: angles are A, B and C (capitals); sides are x, "
                              "y and z"),
              std::string::npos)
        << solved.err;
  }
  const Solved other = run_solve(words_of("triangle d=3 y=4 z=5"));
  EXPECT_EQ(other.err.find("capitals"), std::string::npos) << other.err;
}

}  // namespace
