// The parallelogram and the rhombus, which only `solve` takes: their sheet, the refusals of
// their givens, and the rhombus from its diagonals against the one from its side and angle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "solve_support.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// The exit status is checked before the parse, so a refused question reports its own error text
// first. A quantity missing from the result reads as a JSON null, and the callers' get<double>
// then throws and does not yield a zero.
json answer_of(const std::string& question) {
  std::vector<std::string> words = words_of(question);
  words.insert(words.begin(), "--json");
  const Solved solved = run_solve(words);
  EXPECT_EQ(solved.status, 0) << question << ": " << solved.err;
  return json::parse(solved.out)["result"];
}

// The numbers follow from sides 3 and 5 at 60 degrees. The facing diagonal is the root of 9 + 25 -
// 15 = 19, or 4.3589, and the other the root of 9 + 25 + 15 = 49. Each height is the other side
// times sin 60, so 5 gives 4.3301 onto side one, and the area is 3 times that. The whole text is
// compared, blank lines and alignment included.
TEST(Parallelogram, SheetNamesEachValueAndShowsBothAnglesAsTriples) {
  const Solved solved = run_solve({"parallelogram", "side1=3", "side2=5", "angle=60"});
  EXPECT_EQ(solved.status, 0);
  EXPECT_EQ(solved.out,
            "\n"
            "                                 Parallelogram\n"
            "\n"
            "                      Side One  =       3.0000\n"
            "\n"
            "                      Side Two  =       5.0000\n"
            "\n"
            "                         Angle  =      60.0000   ( 60 deg  0 min  0.0000 sec)\n"
            "\n"
            "                Adjacent Angle  =     120.0000   (120 deg  0 min  0.0000 sec)\n"
            "\n"
            "         Diagonal Facing Angle  =       4.3589\n"
            "\n"
            "                Other Diagonal  =       7.0000\n"
            "\n"
            "          Height onto Side One  =       4.3301\n"
            "\n"
            "          Height onto Side Two  =       2.5981\n"
            "\n"
            "                          Area  =      12.9904\n"
            "\n"
            "                     Perimeter  =      16.0000\n");
}

// Diagonal 1 faces the angle: it is the short one of an acute angle and the long one of an
// obtuse one, and the heights swap with the sides.
TEST(Parallelogram, DiagonalOneFacesTheAngleAndHeightOneStandsOnSideOne) {
  const json acute = answer_of("parallelogram side1=3 side2=5 angle=60");
  // The same figure seen from its neighbouring corner: the sides trade places and the angle is 180
  // - 60 = 120. The two answers must therefore agree with their pairs exchanged.
  const json obtuse = answer_of("parallelogram side1=5 side2=3 angle=120");
  EXPECT_DOUBLE_EQ(acute["diagonal1"].get<double>(), std::sqrt(19.0));
  EXPECT_DOUBLE_EQ(acute["diagonal2"].get<double>(), 7.0);
  EXPECT_DOUBLE_EQ(obtuse["diagonal1"].get<double>(), 7.0);
  EXPECT_DOUBLE_EQ(obtuse["diagonal2"].get<double>(), std::sqrt(19.0));
  EXPECT_DOUBLE_EQ(acute["height1"].get<double>(), 5 * std::sqrt(3.0) / 2);
  EXPECT_DOUBLE_EQ(obtuse["height1"].get<double>(), 3 * std::sqrt(3.0) / 2);
  EXPECT_DOUBLE_EQ(obtuse["height2"].get<double>(), 5 * std::sqrt(3.0) / 2);
  // Compared exactly, so 180 - 120 has to split into 60, 0, 0 with no remainder left in the
  // seconds.
  EXPECT_EQ(obtuse["angle2_dms"], json::parse("[60, 0, 0.0]"));
}

TEST(Rhombus, FromItsDiagonalsIsTheOneOfItsSideAndAngle) {
  // From nearly flat on one side to nearly flat on the other, with the square between them, where
  // both diagonals are equal.
  for (const char* angle : {"1.5", "60", "73.25", "90", "120", "178.5"}) {
    SCOPED_TRACE(angle);
    const json typed = answer_of(std::string("rhombus side=2.5 angle=") + angle);
    // dump() writes enough digits to read back as the same double, so the second question starts
    // from the very diagonals the first one gave.
    const json derived = answer_of("rhombus diagonal1=" + typed["diagonal1"].dump() +
                                   " diagonal2=" + typed["diagonal2"].dump());
    for (const char* name : {"side", "angle", "angle2", "area", "perimeter", "inradius"}) {
      // The tolerance scales with the value. At 1.5 degrees the perimeter is 10 but the inradius
      // only about 0.033, and one absolute bound would be too loose for the latter.
      EXPECT_NEAR(derived[name].get<double>(), typed[name].get<double>(),
                  1e-13 * typed[name].get<double>())
          << name;
    }
    // The inradius is half the height, and the height is area over side. At 90 degrees that is
    // 6.25 / (2 * 2.5) = 1.25.
    EXPECT_DOUBLE_EQ(typed["inradius"].get<double>(),
                     typed["area"].get<double>() / (2 * typed["side"].get<double>()));
  }
}

struct Refused {
  const char* question;
  // In this table 1 goes with values that give no figure or too large a result, and 2 with a
  // question put wrongly: a given missing, givens that do not belong together, or a unit of the
  // wrong kind.
  int status;
  // Looked for inside the error output, so the text around it may change freely.
  const char* message;
};

TEST(Quadrilaterals, RefuseWhatFixesNoFigureNamingTheQuantity) {
  // 179:60:0 adds up to 180 degrees but also breaks the limit on minutes, and one message covers
  // both. A side of 1e200 is itself a valid double; its area of 1e400 is not.
  const Refused cases[] = {
      {"parallelogram side1=3 side2=5 angle=180", 1,
       "Angle must be below 180 degrees (minutes and seconds below 60)!"},
      {"parallelogram side1=3 side2=5 angle=179:60:0", 1,
       "Angle must be below 180 degrees (minutes and seconds below 60)!"},
      {"parallelogram side1=3 side2=5 angle=0:0:0", 1, "Angle cannot be zero!"},
      {"parallelogram side1=0 side2=5 angle=30", 1, "Side cannot be zero!"},
      {"parallelogram side1=3 side2=0 angle=30", 1, "Side cannot be zero!"},
      {"rhombus side=0 angle=30", 1, "Side cannot be zero!"},
      {"rhombus diagonal1=6 diagonal2=0", 1, "Diagonal cannot be zero!"},
      // An angle too small for a double is no figure the sheet can show.
      {"rhombus diagonal1=1e-320 diagonal2=1e300", 1, "Error in Data"},
      {"rhombus side=1e200 angle=90", 1, "Overflow: a result is too large to compute"},
      {"parallelogram side1=3 side2=5", 2,
       "parallelogram takes side1, side2 and angle (between them): angle missing"},
      {"rhombus side=3 diagonal1=4", 2, "rhombus takes side and angle, not side and diagonal1"},
      {"rhombus side=3 angle=30mm", 2, "'mm' is a unit of length; an angle takes deg"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.question);
    std::vector<std::string> words = words_of(c.question);
    const Solved solved = run_solve(words);
    EXPECT_EQ(solved.status, c.status);
    // A refusal must leave standard output empty, with no part of a sheet printed before the error
    // was found.
    EXPECT_EQ(solved.out, "");
    EXPECT_NE(solved.err.find(c.message), std::string::npos) << solved.err;
  }
}

}  // namespace
