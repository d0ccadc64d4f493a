// `solve` with values written as people write them, and with the decimals and the fraction of an
// inch asked for: the answers, what the JSON and the drawings say, and the refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "solve_support.h"

namespace {

using nlohmann::json;
using testing_support::run_solve;
using testing_support::Solved;

// The arguments come by value, so adding --json leaves the caller's vector as it was. The status
// check is an EXPECT because GoogleTest's ASSERT macros need a void function; after a failure the
// parse still runs, and output that is not JSON makes it throw, which fails the test too.
json solved_json(std::vector<std::string> args) {
  args.push_back("--json");
  const Solved solved = run_solve(args);
  EXPECT_EQ(solved.status, 0) << solved.err;
  return json::parse(solved.out);
}

struct Given {
  // The argument under test must come last: the test takes args.back() as the only one typed as an
  // expression, so one before it, such as width=0.5m, has to be a plain number.
  std::vector<std::string> args;
  const char* name;  // the given, in "given"
  double value;
};

void PrintTo(const Given& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << arg << ' ';
}

class Acceptance : public ::testing::TestWithParam<Given> {};

// Doubles are compared exactly, so the table gives them to full precision: 1/3in in millimetres is
// 25.4/3 = 8.466666666666667. Lengths come out in the --unit asked for (3ft+4in is 36+4 = 40) and
// angles in degrees (100grad is 90; 50% and 6/12pitch are both the arctangent of 0.5, 26.565...).
TEST_P(Acceptance, GivesTheValueAndWhatWasTyped) {
  const Given& c = GetParam();
  const json answer = solved_json(c.args);
  EXPECT_EQ(answer["given"][c.name].get<double>(), c.value);
  const std::string typed = c.args.back().substr(c.args.back().find('=') + 1);
  ASSERT_TRUE(answer.contains("typed")) << answer;
  // The whole object is compared, so a plain given listed beside the expression fails the case as
  // a wrong text does.
  EXPECT_EQ(answer["typed"], json({{c.name, typed}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Acceptance, ::testing::Values(
    Given{{"--unit", "in", "circle", "radius=5 3/8in"}, "radius", 5.375},
    Given{{"--unit", "in", "circle", "radius=5+3/8in"}, "radius", 5.375},
    Given{{"--unit", "in", "circle", "radius=3ft+4in"}, "radius", 40},
    Given{{"--unit", "in", "circle", "radius=2ft 3 1/2in"}, "radius", 27.5},
    Given{{"--unit", "mm", "rectangle", "width=0.5m", "length=1m-25mm"}, "length", 975},
    Given{{"circle", "radius=sqrt(2)"}, "radius", 1.4142135623730951},
    Given{{"--unit", "mm", "circle", "radius=1/3in"}, "radius", 8.466666666666667},
    Given{{"triangle", "x=3", "y=4", "A=100grad"}, "A", 90},
    Given{{"triangle", "x=3", "y=4", "A=50%"}, "A", 26.56505117707799},
    Given{{"triangle", "x=3", "y=4", "A=6/12pitch"}, "A", 26.56505117707799},
    Given{{"sector", "radius=2", "angle=pi/6rad"}, "angle", 30}));
// clang-format on

TEST(TypedValues, AreShownAfterTheSheetAndOnlyWhenNotPlain) {
  const Solved typed = run_solve({"circle", "radius=5 3/8in", "--unit", "in"});
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_NE(typed.out.find("Radius   =        5.3750\n"), std::string::npos) << typed.out;
  // One search string holds the blank lines, the typed line and the start of the units line, which
  // fixes their order and spacing together.
  EXPECT_NE(typed.out.find("\n\nradius typed as 5 3/8in\n\nUnits: lengths in inches"),
            std::string::npos)
      << typed.out;
  // A number, with its unit or not, is typed as it always was.
  for (const char* plain : {"radius=2.5", "radius=5ft7in", "radius=1e-05km"}) {
    const Solved solved = run_solve({"circle", plain});
    EXPECT_EQ(solved.out.find("typed as"), std::string::npos) << solved.out;
    // The status check inside solved_json also rules out that "typed as" was absent above merely
    // because the command had failed.
    EXPECT_FALSE(solved_json({"circle", plain}).contains("typed")) << plain;
  }
  const json triangle = solved_json({"triangle", "x=3", "y=4", "A=100grad"});
  EXPECT_EQ(triangle["given"]["A_dms"], json({90, 0, 0.0}));
  // 100grad makes a right angle between the sides 3 and 4, so the third is 5, and exactly so.
  EXPECT_EQ(triangle["solutions"][0]["z"].get<double>(), 5);
}

TEST(Decimals, WidenTheTextAndTheDrawingButNotTheJson) {
  const std::vector<std::string> question = {"circle", "radius=5+3/8in", "--unit", "in"};
  std::vector<std::string> eight = question;
  eight.insert(eight.end(), {"--decimals", "8"});
  const Solved text = run_solve(eight);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Radius   =        5.37500000\n"), std::string::npos) << text.out;
  // Pi times 5.375 squared is 90.762575..., so the added digits must come from the value itself;
  // the radius alone would also pass if zeros were padded on.
  EXPECT_NE(text.out.find("Area   =       90.76257526\n"), std::string::npos) << text.out;
  std::vector<std::string> json_question = question;
  json_question.push_back("--json");
  std::vector<std::string> json_eight = eight;
  json_eight.push_back("--json");
  // Comparing the two outputs as text, not as parsed values, catches even a number written with
  // other digits.
  EXPECT_EQ(run_solve(json_eight).out, run_solve(json_question).out);
  std::vector<std::string> drawn = eight;
  drawn.insert(drawn.end(), {"--svg", "-"});
  const Solved svg = run_solve(drawn);
  // The '>' and '<' of the markup around the label pin its full text, with nothing before or after
  // it.
  EXPECT_NE(svg.out.find(">Radius 5.37500000 in<"), std::string::npos) << svg.out;
  // Seconds too, and the triangle's full solution; none at all.
  const Solved triangle = run_solve({"--decimals=8", "triangle", "x=3", "y=4", "A=30"});
  // The run above also covers the joined form --decimals=8, placed before the figure instead of
  // after it.
  EXPECT_NE(triangle.out.find("angle A   30 deg  0 min  0.00000000 sec"), std::string::npos)
      << triangle.out;
  // The area is 3*4*sin(30)/2 = 3 and half the perimeter is about 4.52657, which gives 3/4.52657 =
  // 0.66275.
  EXPECT_NE(triangle.out.find("      inradius           0.66275336\n"), std::string::npos)
      << triangle.out;
  const Solved none = run_solve({"--decimals", "0", "circle", "radius=2"});
  // The area is 4 pi = 12.566..., rounded to 13 and printed without a decimal point.
  EXPECT_NE(none.out.find("Area   =       13\n"), std::string::npos) << none.out;
  // Seconds that show as 60 at fewer decimals make a minute.
  const Solved carried = run_solve({"--decimals", "0", "sector", "radius=1", "angle=30:15:59.7"});
  // 59.7 seconds round to 60 at no decimals, so 30:15:59.7 has to read 30 deg 16 min 0 sec.
  EXPECT_NE(carried.out.find("Central Angle  =    30 deg 16 min  0 sec"), std::string::npos)
      << carried.out;
}

TEST(InchFractions, GiveEachLengthToTheNearestFraction) {
  const Solved text =
      run_solve({"circle", "radius=5+3/8in", "--unit", "in", "--inch-fraction", "16"});
  ASSERT_EQ(text.status, 0) << text.err;
  // Fractions are reduced, and what is left over is shown only where there is some: the
  // circumference is 33.7721, its .7721 is nearest to 12/16 = 3/4, and 0.0221 remains.
  EXPECT_NE(text.out.find("To the nearest 1/16 in:\n"
                          "  Radius         5 3/8 in\n"
                          "  Diameter       10 3/4 in\n"
                          "  Circumference  33 3/4 in (+0.0221)\n"),
            std::string::npos)
      << text.out;
  const json answer =
      solved_json({"circle", "radius=5+3/8in", "--unit", "in", "--inch-fraction", "16"});
  // The four members are the whole inches, the numerator, the denominator and the remainder, which
  // stays in the array even when it is zero.
  EXPECT_EQ(answer["result"]["radius_in_fraction"], json({5, 3, 8, 0.0}));
  EXPECT_EQ(answer["result"]["circumference_in_fraction"], json({33, 3, 4, 0.02212102609027511}));
  // An area is not a length, so it gets no fraction.
  EXPECT_FALSE(answer["result"].contains("area_in_fraction"));
  // In feet and inches, and rounded down to what is below it.
  const Solved feet =
      run_solve({"circle", "radius=161.3in", "--unit", "ft-in", "--inch-fraction", "16"});
  // 161.3 inches are 13 ft 5.3 in. The nearest sixteenth to .3 is 5/16 = .3125, and the remainder
  // is the value less the fraction shown, so it is negative here.
  EXPECT_NE(feet.out.find("  Radius         13 ft 5 5/16 in (-0.0125)\n"), std::string::npos)
      << feet.out;
  const Solved svg =
      run_solve({"circle", "radius=5+3/8in", "--unit", "in", "--inch-fraction", "8", "--svg", "-"});
  EXPECT_NE(svg.out.find(">Radius 5.3750 in, 5 3/8 in<"), std::string::npos) << svg.out;
}

// Status 2 is for a question that cannot be read, status 1 for one that reads well but has no
// answer. Character positions count from 1 within the value, not the argument: in radius=1/0 the
// '/' is character 2.
TEST(Refusals, SayWhereAndWhyWithStatusTwo) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"circle", "radius=(1+2"},
       "'radius=(1+2': ')' missing at the end, to close the '(' at "
       "character 1"},
      {{"circle", "radius=1/0"}, "'radius=1/0': division by zero at character 2 ('/0')"},
      {{"circle", "radius=sqrt(-1)"}, "the square root of a negative number at character 1"},
      {{"circle", "radius=2*3furlong"}, "unknown unit 'furlong' at character 4"},
      {{"circle", "radius=1+2in"}, "'1' has no unit and '2in' has"},
      {{"circle", "radius=1", "--decimals", "13"},
       "--decimals takes the decimals to print, 0 to "
       "12, not '13'"},
      {{"circle", "radius=1", "--decimals"},
       "--decimals takes the decimals to print, 0 to 12: "
       "none given"},
      {{"circle", "radius=1", "--decimals=2", "--decimals=3"}, "--decimals is given twice"},
      {{"circle", "radius=1", "--inch-fraction", "10", "--unit", "in"},
       "--inch-fraction takes 2, 4, 8, 16, 32 or 64, not '10'"},
      {{"circle", "radius=1", "--inch-fraction", "16", "--unit", "mm"},
       "--inch-fraction gives lengths in inches: give it with --unit in or --unit ft-in"},
  };
  for (const auto& c : cases) {
    const Solved solved = run_solve(c.args);
    EXPECT_EQ(solved.status, 2) << c.message;
    EXPECT_NE(solved.err.find(c.message), std::string::npos) << solved.err;
  }
  // What the value comes to is refused as the screen refuses it.
  const Solved zero = run_solve({"circle", "radius=1-1/3-2/3"});
  // The expression is well formed, hence status 1. In plain doubles 1-1/3-2/3 leaves about 1.1e-16
  // and not 0, so the refusal also requires that such a residue does not pass as a radius.
  EXPECT_EQ(zero.status, 1);
  EXPECT_NE(zero.err.find("Radius cannot be zero!"), std::string::npos) << zero.err;
}

TEST(Batches, AnswerEachLineOrGiveItsError) {
  const Solved solved = run_solve({"--batch", "--unit", "in"},
                                  "circle radius=5+3/8in\n"
                                  "circle radius=(1+2\n"
                                  "circle radius=5 3/8in\n"
                                  "circle radius=2^(1/0)\n"
                                  "rectangle length=3ft+4in width=1ft-13in\n"
                                  "triangle x=3 y=4 A=30%+1\n");
  // One failing line is enough for status 1, yet the lines after it must still be answered.
  EXPECT_EQ(solved.status, 1);
  std::vector<json> lines;
  std::istringstream in(solved.out);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  // An ASSERT, because the checks below index up to lines[5].
  ASSERT_EQ(lines.size(), 6u) << solved.out;
  EXPECT_EQ(lines[0]["given"]["radius"].get<double>(), 5.375);
  // Lines are numbered from 1, and comparing the whole object shows that an error carries nothing
  // besides its line and message.
  EXPECT_EQ(lines[1], json({{"line", 2},
                            {"error",
                             "'radius=(1+2': ')' missing at the end, to close the '(' "
                             "at character 1"}}));
  // In a batch a blank ends a value: a mixed number is written 5+3/8.
  EXPECT_EQ(lines[2]["error"],
            "'3/8in' is not NAME=VALUE (circle takes one of diameter, radius, "
            "area, circumference)");
  EXPECT_EQ(lines[3]["error"], "'radius=2^(1/0)': division by zero at character 5 ('/0')");
  // With --unit in, 1ft-13in is 12-13 = -1; the message gives the computed value, as the typed
  // text does not show it.
  EXPECT_EQ(lines[4]["error"], "'width=1ft-13in': comes to -1, below zero");
  EXPECT_EQ(lines[5]["error"],
            "'A=30%+1': '1' has no unit and '30%' has: in a sum every term carries its unit");
}

}  // namespace
