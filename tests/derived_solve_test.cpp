// `solve` from quantities the menus do not take: each question reduced to a menu choice's
// givens, the values checked against an independent computation, the refusals, and the text
// sheet against the sheet the screen shows when those givens are typed into it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/main_menu.h"
#include "console/keys.h"
#include "screen_harness.h"
#include "screens/box_polygon.h"
#include "screens/circle.h"
#include "screens/cone_cylinder.h"
#include "screens/ellipse_trapezoid.h"
#include "screens/rectangle.h"
#include "screens/sphere_cube.h"
#include "solve_support.h"

namespace {

using namespace testing_support;
using nlohmann::json;
namespace k = console::keys;

// Each row of the first table is solved once as JSON and once as text. The JSON numbers are
// compared with the row's own figures, then typing turns the JSON result into keystrokes,
// sheet_on_screen replays them through the row's screen, and the frame must equal the text sheet
// character for character. The replay thus uses the program's own derived values at full
// precision, not the row's. A second table holds questions that have to be refused with a given
// message, and a last test pins both ellipse perimeters.
const double pi = std::acos(-1.0);

// The two lists do different work and need not name the same members: asked drives the replay,
// expected drives the numeric check. For "cone slant=5 radius=3" the script types radius and
// height, while the check looks at height 4 and slant 5.
struct DerivedCase {
  // Becomes the last part of the test's name, so it has to be unique within the table and keep to
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  std::string question;
  void (*menu)();        // the screen the menu choice is on
  std::string menu_key;  // its key there, "" for a figure without a menu
  // The menu choice's givens in the order the screen asks, as the result names them ("angle"
  // is typed as its triple).
  std::vector<std::string> asked;
  // Worked out from the question alone. A rectangle with perimeter 14 and diagonal 5 has sides
  // summing to 7, and (49 - 25) / 2 gives the area 12, so the sides are 4 and 3 with the longer
  // one as length. When the length itself is typed as 3 it stays the length and the width becomes
  // 4.
  std::vector<std::pair<std::string, double>> expected;  // result members, computed apart
};

// GoogleTest finds this overload through the argument's namespace and prints the question in a
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const DerivedCase& c, std::ostream* os) {
  *os << c.question;
}

// A value as the decimal editor takes it: the shortest fixed-point text that reads back as it.
std::string typed_text(double value) {
  // Fixed format keeps an exponent out of the text, and a whole number comes out without a decimal
  // point: 4.0 is typed as 4. The buffer is sized for the ordinary magnitudes in the table, not
  // for values with hundreds of digits.
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  // to_chars writes no terminating zero, so the end pointer it returns sets the length.
  return std::string(text, end);
}

// What a user types into the menu choice to give it the result's values of `asked`.
std::vector<ScriptStep> typing(const DerivedCase& c, const json& result) {
  std::vector<ScriptStep> script;
  if (!c.menu_key.empty()) script.push_back(key(c.menu_key));
  for (const std::string& name : c.asked) {
    // The result holds the angle as one number of degrees, but the screen asks for degrees,
    // minutes and seconds, each closed by a carriage return. For "sector radius=2 arc=2" the angle
    // is 57.29578 degrees, typed as 57, 17 and about 44.8. All three go into one script step, so
    // each name in asked still adds exactly one step.
    if (name == "angle") {
      const json& triple = result["angle_dms"];
      script.push_back(keys(typed_text(triple[0]) + "\r" + typed_text(triple[1]) + "\r" +
                            typed_text(triple[2]) + "\r"));
    } else {
      script.push_back(keys(typed_text(result[name]) + "\r"));
    }
  }
  return script;
}

// The frame that shows the sheet once `script` is typed.
std::string sheet_on_screen(void (*menu)(), const std::vector<ScriptStep>& script) {
  // Both resets come before the replay because several cases may run in one process, and a
  // worksheet or data error left by one would otherwise carry over to the next.
  fresh_worksheet();
  app::reset_data_error();
  std::vector<ScriptStep> steps = script;
  steps.push_back(key("k"));
  // The frame is picked by the length of the script without the added key. The cylinder rows have
  // three steps (menu key, radius, height), so frame 3 is read and whatever "k" does to the screen
  // stays out of the comparison.
  return frame_text(run_script(menu, steps).frame(script.size()));
}

class DerivedGivens : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedGivens, ComeToTheMenuChoiceAndItsSheet) {
  const DerivedCase& c = GetParam();
  std::vector<std::string> args = words_of(c.question);
  args.insert(args.begin(), "--json");
  const Solved solved = run_solve(args);
  // An ASSERT leaves the test at once, so the parse below only sees the output of a run that
  // reported success.
  ASSERT_EQ(solved.status, 0) << solved.err;
  const json answer = json::parse(solved.out);
  // Starts at 2 to pass over "--json" and the figure's name. For "cylinder volume=100 height=5"
  // the names checked are volume and height, each cut off at its equals sign.
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string name = args[i].substr(0, args[i].find('='));
    EXPECT_TRUE(answer["given"].contains(name)) << name << ": the given as typed";
  }
  const json& result = answer["result"];
  for (const auto& [name, value] : c.expected) {
    // The tolerance is relative above 1 and absolute below it: a volume of 27 may be off by
    // 2.7e-8, a value of 0.5 by 1e-9.
    EXPECT_NEAR(result[name].get<double>(), value, 1e-9 * std::max(1.0, value)) << name;
  }
  const Solved text = run_solve(words_of(c.question));
  ASSERT_EQ(text.status, 0) << text.err;
  std::string sheet = text.out;
  // The ellipse's text adds its exact perimeter after the screen's sheet.
  const std::size_t exact = sheet.find("\n\n           Exact Perimeter");
  // Cutting one character past the match keeps the first of the two newlines, so the sheet still
  // ends with its own line break. Figures without that extra line are not found by the search and
  // stay whole.
  if (exact != std::string::npos) sheet.erase(exact + 1);
  EXPECT_EQ(sheet, sheet_on_screen(c.menu, typing(c, result)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachFigure, DerivedGivens, ::testing::Values(
    DerivedCase{"cylinder_volume_height", "cylinder volume=100 height=5", screens::cylinder_menu,
                k::f1, {"radius", "height"}, {{"radius", std::sqrt(100 / (5 * pi))}}},
    DerivedCase{"cylinder_volume_diameter", "cylinder volume=100 diameter=4",
                screens::cylinder_menu, k::f1, {"radius", "height"},
                {{"height", 100 / (4 * pi)}, {"diameter", 4}}},
    DerivedCase{"cylinder_surface_radius", "cylinder surface=100 radius=2", screens::cylinder_menu,
                k::f1, {"radius", "height"},
                {{"height", (100 - 8 * pi) / (4 * pi)}, {"surface", 100}}},
    DerivedCase{"cone_volume_height", "cone volume=100 height=5", screens::cone_menu, k::f1,
                {"radius", "height"}, {{"radius", std::sqrt(300 / (5 * pi))}, {"volume", 100}}},
    DerivedCase{"cone_slant_radius", "cone slant=5 radius=3", screens::cone_menu, k::f1,
                {"radius", "height"}, {{"height", 4}, {"slant", 5}}},
    DerivedCase{"cone_slant_height", "cone slant=5 height=4", screens::cone_menu, k::f1,
                {"radius", "height"}, {{"radius", 3}}},
    DerivedCase{"sphere_surface", "sphere surface=100", screens::sphere_menu, k::f1, {"radius"},
                {{"radius", std::sqrt(100 / (4 * pi))}, {"surface", 100}}},
    DerivedCase{"cube_surface", "cube surface=54", screens::cube_menu, k::f1, {"side"},
                {{"side", 3}, {"volume", 27}}},
    DerivedCase{"rectangle_perimeter_area", "rectangle perimeter=14 area=12",
                screens::rectangle_menu, k::f1, {"length", "width"},
                {{"length", 4}, {"width", 3}}},
    DerivedCase{"rectangle_perimeter_diagonal", "rectangle perimeter=14 diagonal=5",
                screens::rectangle_menu, k::f1, {"length", "width"},
                {{"length", 4}, {"width", 3}}},
    DerivedCase{"rectangle_perimeter_length", "rectangle perimeter=14 length=3",
                screens::rectangle_menu, k::f1, {"length", "width"},
                {{"length", 3}, {"width", 4}}},
    DerivedCase{"hexagon_area", "polygon sides=6 area=100", screens::solve_regular_polygon, "",
                {"sides", "side"}, {{"side", std::sqrt(4 * 100 * std::tan(pi / 6) / 6)}}},
    DerivedCase{"square_apothem", "polygon sides=4 apothem=1", screens::solve_regular_polygon, "",
                {"sides", "side"}, {{"side", 2}, {"apothem", 1}}},
    DerivedCase{"square_circumradius", "polygon sides=4 circumradius=1",
                screens::solve_regular_polygon, "", {"sides", "side"},
                {{"side", std::sqrt(2.0)}, {"circumradius", 1}}},
    DerivedCase{"pentagon_perimeter", "polygon sides=5 perimeter=10",
                screens::solve_regular_polygon, "", {"sides", "side"}, {{"side", 2}}},
    DerivedCase{"sector_radius_arc", "sector radius=2 arc=2", screens::circle_menu, k::f5,
                {"radius", "angle"}, {{"angle", 180 / pi}, {"arc", 2}}},
    DerivedCase{"sector_angle_area", "sector angle=90 area=3.141592653589793",
                screens::circle_menu, k::f5, {"radius", "angle"}, {{"radius", 2}}},
    DerivedCase{"ellipse_area_long", "ellipse area=47.12388980384689 long=10",
                screens::solve_ellipse, "", {"long", "short"}, {{"short", 6}}},
    DerivedCase{"trapezoid_area_sides", "trapezoid area=8 side1=3 side2=5",
                screens::solve_trapezoid, "", {"side1", "side2", "height"}, {{"height", 2}}},
    DerivedCase{"trapezoid_area_side_height", "trapezoid area=8 side1=3 height=2",
                screens::solve_trapezoid, "", {"side1", "side2", "height"}, {{"side2", 5}}},
    DerivedCase{"box_volume_two_edges", "box volume=6 length=1 height=3",
                screens::solve_rectangular_box, "", {"length", "width", "height"},
                {{"width", 2}}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

struct Refused {
  const char* name;
  std::string question;
  // Names the quantity the user typed when that one is at fault, and is the general "Error in
  // Data" when the givens contradict each other or leave a derived side at nothing.
  std::string message;
};

void PrintTo(const Refused& c, std::ostream* os) {
  *os << c.question;
}

class DerivedRefusals : public ::testing::TestWithParam<Refused> {};

// Some rows sit just past a limit. An area of 1.5708 at radius 1 means an angle of 3.1416 radians,
// a hair over 180 degrees. A cylinder of radius 2 has ends of 8 pi, about 25.13, so a surface of
// 10 leaves no height. A trapezoid with area 6 and height 4 has sides summing to 3, so side1=3
// leaves exactly zero for the other.
TEST_P(DerivedRefusals, GiveTheScreensMessageOrErrorInData) {
  const Refused& c = GetParam();
  expect_refused_with_reason(c.question, c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DerivedRefusals, ::testing::Values(
    Refused{"perimeter_too_small_for_the_area", "rectangle perimeter=4 area=12", "Error in Data"},
    Refused{"diagonal_too_long_for_the_perimeter", "rectangle perimeter=14 diagonal=8",
            "Error in Data"},
    Refused{"surface_too_small_for_the_radius", "cylinder surface=10 radius=2", "Error in Data"},
    Refused{"slant_shorter_than_the_radius", "cone slant=3 radius=5", "Error in Data"},
    Refused{"area_too_small_for_the_sides", "trapezoid area=1 side1=3 height=2", "Error in Data"},
    // A derived given the menu's checks refuse is refused under what was typed, never under the
    // name of the quantity derived from it.
    Refused{"angle_of_180_or_more", "sector radius=1 arc=4", "Arc too long for the radius!"},
    Refused{"area_of_180_degrees_or_more", "sector radius=1 area=1.5708",
            "Area too large for the radius!"},
    Refused{"volume_of_nothing", "cylinder volume=0 height=5", "Volume cannot be zero!"},
    Refused{"cone_volume_of_nothing", "cone volume=0 radius=2", "Volume cannot be zero!"},
    Refused{"surface_of_nothing", "sphere surface=0", "Surface cannot be zero!"},
    Refused{"slant_of_nothing", "cone slant=0 height=2", "Slant height cannot be zero!"},
    Refused{"arc_of_nothing", "sector angle=30 arc=0", "Arc cannot be zero!"},
    Refused{"apothem_of_nothing", "polygon sides=3 apothem=0.0", "Apothem cannot be zero!"},
    Refused{"circumradius_of_nothing", "polygon sides=5 circumradius=0",
            "Circumradius cannot be zero!"},
    Refused{"perimeter_of_nothing", "polygon sides=5 perimeter=0", "Perimeter cannot be zero!"},
    Refused{"perimeter_leaving_no_width", "rectangle perimeter=6 length=3", "Error in Data"},
    Refused{"slant_leaving_no_height", "cone slant=3 radius=3", "Error in Data"},
    Refused{"area_leaving_no_side", "trapezoid area=6 side1=3 height=4", "Error in Data"},
    Refused{"typed_zero_side", "rectangle perimeter=6 length=0", "Length cannot be zero!"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(EllipsePerimeter, TheTrueOneBesideTheSheetsApproximation) {
  const Solved text = run_solve(words_of("ellipse long=10 short=6"));
  ASSERT_EQ(text.status, 0) << text.err;
  // The sheet's figure is 2 pi times the root of (5² + 3²) / 2, taken from the half axes 5 and 3.
  EXPECT_NE(text.out.find("                 Perimeter  =      25.9062\n"), std::string::npos);
  // The blank line and the indent matter beyond this test: DerivedGivens searches for the same
  // text to cut this line off before comparing sheets.
  EXPECT_TRUE(text.out.ends_with("\n\n           Exact Perimeter  =      25.5270\n")) << text.out;
  const Solved solved = run_solve(words_of("--json ellipse long=10 short=6"));
  const json result = json::parse(solved.out)["result"];
  // The two perimeters differ by about 0.379, so this tolerance cannot accept one in place of the
  // other.
  EXPECT_NEAR(result["perimeter_exact"].get<double>(), 25.526998863398, 1e-9);
  EXPECT_NEAR(result["perimeter"].get<double>(), 25.906236686830, 1e-9);
}

}  // namespace
