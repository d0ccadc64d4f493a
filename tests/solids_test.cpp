// The solids only `solve` takes (frustum, pyramid, prism, cap, torus): each choice's values
// against an independent computation, its refusals, and its text sheet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "solve_support.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// The double nearest to pi, worked out by this test itself; the expected values below build on it,
// so they don't depend on the constant the program uses.
const double pi = std::acos(-1.0);

// One question and the figures its answer must hold. Members of the result that a row leaves out
// are not checked, so a row can test one derived value alone, such as the height found from a
// frustum's volume.
struct SolidCase {
  // The words after the command, split by words_of and written without --json, which the test
  // adds.
  std::string question;
  // Each name must match a key of the JSON result exactly.
  std::vector<std::pair<std::string, double>> expected;  // result members, computed apart
};

// GoogleTest finds this by argument-dependent lookup and prints the question as the test's
// parameter; without it, a failure would show the struct as raw bytes.
void PrintTo(const SolidCase& c, std::ostream* os) {
  *os << c.question;
}

// A frustum as a cone less the cone cut off its top: the full cone's height from similar
// triangles, H = h·R / (R − r).
double frustum_volume_by_cones(double big, double small, double h) {
  // Needs big greater than small, since equal radii would divide by zero; the equal-radii row
  // writes its cylinder's volume out instead. For radii 3 and 2 and height 4 the full cone is 4 *
  // 3 / 1 = 12 high.
  const double full = h * big / (big - small);
  // The cut-off top is full - h high. With the same numbers it is 12 - 4 = 8 high, so the volume
  // is pi / 3 * (9 * 12 - 4 * 8) = 76 * pi / 3, about 79.5870.
  return pi / 3 * (big * big * full - small * small * (full - h));
}

// Holds no state of its own: each row becomes a separate test that runs the command afresh, so one
// wrong row doesn't hide the others.
class SolidAnswers : public ::testing::TestWithParam<SolidCase> {};

// Asks the row's question with JSON output and looks up each expected member by name. The JSON
// numbers are compared instead of the sheet's, whose four decimals would hide small errors.
TEST_P(SolidAnswers, ShowTheValuesComputedApart) {
  const SolidCase& c = GetParam();
  std::vector<std::string> args = words_of(c.question);
  // The option goes in front of the figure's name, so the words of the question keep their own
  // order.
  args.insert(args.begin(), "--json");
  const Solved solved = run_solve(args);
  // Stops here when the question was refused, because the output would then have an error in place
  // of the result that the next lines read.
  ASSERT_EQ(solved.status, 0) << solved.err;
  // Only the result part is kept.
  const json result = json::parse(solved.out)["result"];
  for (const auto& [name, value] : c.expected) {
    // Checked before the lookup: indexing a const json object with a key it lacks is undefined in
    // nlohmann::json. As an ASSERT it also ends the test at the first absent name.
    ASSERT_TRUE(result.contains(name)) << name;
    // The tolerance is relative for values above 1 and a flat 1e-12 below. A volume of 500 * pi /
    // 3, about 523.6, may be off by about 5e-10, while an expected 0, such as the base radius of a
    // whole sphere, still has a margin that isn't zero.
    EXPECT_NEAR(result[name].get<double>(), value, 1e-12 * std::max(1.0, std::fabs(value))) << name;
  }
}

// The slant is the hypotenuse over the height and the difference of the radii: sqrt(4 * 4 + 1 *
// 1), about 4.1231. The first row uses it for the lateral surface, pi * (3 + 2) * slant, about
// 64.7656, and adds pi * (9 + 4) for the two ends.
const double frustum_slant = std::sqrt(17.0);  // radii 3 and 2, height 4

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SolidAnswers, ::testing::Values(
    SolidCase{"frustum radius1=3 radius2=2 height=4",
              {{"volume", frustum_volume_by_cones(3, 2, 4)}, {"slant", frustum_slant},
               {"lateral_surface", pi * 5 * frustum_slant},
               {"total_surface", pi * 5 * frustum_slant + pi * 13}}},
    // The radii in the other order make the same frustum, shown as typed.
    SolidCase{"frustum radius1=2 radius2=3 height=4",
              {{"radius1", 2}, {"radius2", 3}, {"volume", frustum_volume_by_cones(3, 2, 4)}}},
    SolidCase{"frustum volume=100 radius1=3 radius2=2", {{"height", 300 / (19 * pi)}}},
    SolidCase{"frustum slant=5 radius1=1 radius2=4", {{"height", 4}, {"slant", 5}}},
    // Equal radii: a cylinder.
    SolidCase{"frustum radius1=2 radius2=2 height=3",
              {{"volume", pi * 12}, {"slant", 3}, {"total_surface", pi * 20}}},
    // The faces on the length sides stand half the width from the centre.
    SolidCase{"pyramid length=4 width=3 height=5",
              {{"volume", 20}, {"edge", std::sqrt(31.25)}, {"slant_length", std::sqrt(27.25)},
               {"slant_width", std::sqrt(29.0)},
               {"lateral_surface", 4 * std::sqrt(27.25) + 3 * std::sqrt(29.0)},
               {"total_surface", 4 * std::sqrt(27.25) + 3 * std::sqrt(29.0) + 12}}},
    SolidCase{"pyramid volume=20 length=4 width=3", {{"height", 5}, {"edge", std::sqrt(31.25)}}},
    // A hexagon is six equilateral triangles; a square prism is a box.
    SolidCase{"prism sides=6 side=2 height=3",
              {{"base_area", 6 * std::sqrt(3.0)}, {"volume", 18 * std::sqrt(3.0)},
               {"lateral_surface", 36}, {"total_surface", 36 + 12 * std::sqrt(3.0)}}},
    SolidCase{"prism sides=4 side=2 height=3",
              {{"base_area", 4}, {"volume", 12}, {"total_surface", 32}}},
    SolidCase{"prism volume=12 sides=4 side=2", {{"height", 3}, {"lateral_surface", 24}}},
    // A cap of a sphere of radius 5, 2 high, stands on a circle of radius 4 (a 3-4-5 triangle).
    SolidCase{"cap radius=5 height=2",
              {{"base_radius", 4}, {"volume", 52 * pi / 3}, {"surface", 20 * pi},
               {"total_surface", 36 * pi}}},
    SolidCase{"cap base_radius=4 height=2",
              {{"radius", 5}, {"volume", 52 * pi / 3}, {"surface", 20 * pi}}},
    SolidCase{"cap radius=5 height=5",
              {{"base_radius", 5}, {"volume", 250 * pi / 3}, {"surface", 50 * pi}}},
    // The whole sphere.
    SolidCase{"cap radius=5 height=10",
              {{"base_radius", 0}, {"volume", 500 * pi / 3}, {"total_surface", 100 * pi}}},
    // The tube's disc and circle swept along the major circle (Pappus).
    SolidCase{"torus major_radius=5 minor_radius=2",
              {{"inner_radius", 3}, {"outer_radius", 7}, {"volume", 2 * pi * 5 * pi * 4},
               {"surface", 2 * pi * 5 * 2 * pi * 2}}},
    // No hole: a horn torus.
    SolidCase{"torus major_radius=5 minor_radius=5", {{"inner_radius", 0}, {"outer_radius", 10}}}));
// clang-format on

struct Refused {
  // A question whose words are well formed but whose values make no solid, or one too large to
  // compute.
  std::string question;
  // The text names the quantity at fault when one is zero, and is a general one when the values
  // contradict each other or leave the range of a double.
  std::string message;
};

// Shows the question in a failure report, as for SolidCase; the overload is chosen by the
// parameter's type.
void PrintTo(const Refused& c, std::ostream* os) {
  *os << c.question;
}

// A suite apart from SolidAnswers, since its rows carry a message where the others carry numbers.
class SolidRefusals : public ::testing::TestWithParam<Refused> {};

// The rows come in pairs around a limit where there is one. A cap as high as the sphere's diameter
// is an answer in the table above, while 2.000001 on a radius of 1 is refused here; a torus with
// equal radii is an answer, and a minor radius of 1.000001 against 1 is not.
TEST_P(SolidRefusals, NameTheQuantityOrSayErrorInData) {
  const Refused& c = GetParam();
  // The helper runs the question itself, so no output is handled here.
  expect_refused_with_reason(c.question, c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SolidRefusals, ::testing::Values(
    Refused{"frustum radius1=0 radius2=2 height=1", "Radius cannot be zero!"},
    Refused{"frustum radius1=1 radius2=0 height=1", "Radius cannot be zero!"},
    Refused{"frustum radius1=1 radius2=2 height=0", "Height cannot be zero!"},
    Refused{"frustum volume=0 radius1=1 radius2=2", "Volume cannot be zero!"},
    Refused{"frustum slant=0 radius1=1 radius2=2", "Slant height cannot be zero!"},
    // The slant shorter than the radii's difference, or just as long (a flat ring).
    Refused{"frustum slant=0.5 radius1=1 radius2=2", "Error in Data"},
    Refused{"frustum slant=1 radius1=1 radius2=2", "Error in Data"},
    // A height too small or too large for a double.
    Refused{"frustum volume=1e-300 radius1=1e100 radius2=1e100", "Error in Data"},
    Refused{"frustum volume=1e300 radius1=1e-10 radius2=1e-10", "Error in Data"},
    Refused{"frustum radius1=1e200 radius2=1 height=1",
            "Overflow: a result is too large to compute"},
    Refused{"pyramid length=0 width=3 height=5", "Length cannot be zero!"},
    Refused{"pyramid length=4 width=0 height=5", "Width cannot be zero!"},
    Refused{"pyramid length=4 width=3 height=0", "Height cannot be zero!"},
    Refused{"pyramid volume=0 length=4 width=3", "Volume cannot be zero!"},
    Refused{"pyramid volume=1e300 length=1e-10 width=1e-10", "Error in Data"},
    Refused{"pyramid length=1e300 width=1e300 height=1",
            "Overflow: a result is too large to compute"},
    Refused{"prism sides=2 side=1 height=1", "Number of Sides must be greater than 2!"},
    Refused{"prism sides=3 side=0 height=1", "Side cannot be zero!"},
    Refused{"prism sides=3 side=1 height=0", "Height cannot be zero!"},
    Refused{"prism volume=0 sides=3 side=1", "Volume cannot be zero!"},
    Refused{"prism volume=1e-300 sides=3 side=1e100", "Error in Data"},
    Refused{"cap radius=0 height=1", "Radius cannot be zero!"},
    Refused{"cap radius=1 height=0", "Height cannot be zero!"},
    Refused{"cap base_radius=0 height=1", "Base radius cannot be zero!"},
    // Higher than the sphere.
    Refused{"cap radius=1 height=2.000001", "Error in Data"},
    Refused{"cap base_radius=1e200 height=1e-200", "Error in Data"},
    Refused{"cap radius=1e300 height=1e300", "Overflow: a result is too large to compute"},
    Refused{"torus major_radius=0 minor_radius=1", "Major radius cannot be zero!"},
    Refused{"torus major_radius=1 minor_radius=0", "Minor radius cannot be zero!"},
    // A tube wider than the major radius.
    Refused{"torus major_radius=1 minor_radius=1.000001", "Error in Data"},
    Refused{"torus major_radius=1e200 minor_radius=1e200",
            "Overflow: a result is too large to compute"}));
// clang-format on

struct SheetCase {
  // Run as typed, with no option, which gives the text sheet.
  std::string question;
  // The whole of standard output, from its leading blank line to its last line end. A new row, a
  // changed name or a wider column in the program means editing this text too.
  std::string sheet;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.question;
}

// One test for each solid's sheet, with a single question standing for the layout of its figure.
class SolidSheets : public ::testing::TestWithParam<SheetCase> {};

// Complements the JSON checks: these rows fix the order, names, alignment and rounding that a
// person sees, not the precision of the values.
TEST_P(SolidSheets, AreTitledRowsOfNamesAndValues) {
  const SheetCase& c = GetParam();
  // No --json is inserted here, unlike in SolidAnswers.
  const Solved solved = run_solve(words_of(c.question));
  // A refusal prints its error text here, which says more than a comparison with an empty or
  // partial sheet would.
  ASSERT_EQ(solved.status, 0) << solved.err;
  // Compared character for character, blanks included. Values are rounded to four decimals, so the
  // frustum's 76 * pi / 3 must read 79.5870, while the prism's number of sides is a count and
  // reads 6 with no decimals.
  EXPECT_EQ(solved.out, c.sheet);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SolidSheets, ::testing::Values(
    SheetCase{"frustum radius1=3 radius2=2 height=4",
              "\n"
              "                                Frustum of a Cone\n"
              "\n"
              "                       Radius 1  =       3.0000\n"
              "\n"
              "                       Radius 2  =       2.0000\n"
              "\n"
              "                         Height  =       4.0000\n"
              "\n"
              "                   Slant Height  =       4.1231\n"
              "\n"
              "                         Volume  =      79.5870\n"
              "\n"
              "                Lateral Surface  =      64.7656\n"
              "\n"
              "                  Total Surface  =     105.6063\n"},
    SheetCase{"pyramid length=4 width=3 height=5",
              "\n"
              "                                Pyramid\n"
              "\n"
              "                         Length  =       4.0000\n"
              "\n"
              "                          Width  =       3.0000\n"
              "\n"
              "                         Height  =       5.0000\n"
              "\n"
              "                         Volume  =      20.0000\n"
              "\n"
              "                   Lateral Edge  =       5.5902\n"
              "\n"
              "         Slant Height on Length  =       5.2202\n"
              "\n"
              "          Slant Height on Width  =       5.3852\n"
              "\n"
              "                Lateral Surface  =      37.0361\n"
              "\n"
              "                  Total Surface  =      49.0361\n"},
    SheetCase{"prism sides=6 side=2 height=3",
              "\n"
              "                                Regular Prism\n"
              "\n"
              "                Number of Sides  =       6\n"
              "\n"
              "            Length of Each Side  =       2.0000\n"
              "\n"
              "                         Height  =       3.0000\n"
              "\n"
              "               Area of Each End  =      10.3923\n"
              "\n"
              "                         Volume  =      31.1769\n"
              "\n"
              "                Lateral Surface  =      36.0000\n"
              "\n"
              "                  Total Surface  =      56.7846\n"},
    SheetCase{"cap radius=5 height=2",
              "\n"
              "                                Spherical Cap\n"
              "\n"
              "                  Sphere Radius  =       5.0000\n"
              "\n"
              "                     Cap Height  =       2.0000\n"
              "\n"
              "                    Base Radius  =       4.0000\n"
              "\n"
              "                         Volume  =      54.4543\n"
              "\n"
              "                 Curved Surface  =      62.8319\n"
              "\n"
              "                  Total Surface  =     113.0973\n"},
    SheetCase{"torus major_radius=5 minor_radius=2",
              "\n"
              "                                Torus\n"
              "\n"
              "                   Major Radius  =       5.0000\n"
              "\n"
              "                   Minor Radius  =       2.0000\n"
              "\n"
              "                   Inner Radius  =       3.0000\n"
              "\n"
              "                   Outer Radius  =       7.0000\n"
              "\n"
              "                         Volume  =     394.7842\n"
              "\n"
              "                   Surface Area  =     394.7842\n"}));
// clang-format on

}  // namespace
