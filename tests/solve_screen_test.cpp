// `solve` against the screens: for the same entries, the command prints the sheet the screen
// shows, refuses what the screen refuses with the screen's message, and its JSON carries the
// values the sheet prints.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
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
#include "screens/triangle_screen.h"
#include "solve_support.h"

namespace {

using namespace testing_support;
namespace k = console::keys;

// A question, the procedure the main menu starts for its figure, and what a user types there
// up to the outcome, one step per wait. `refusal` is the message the outcome shows, "" for a
// sheet.
struct ScreenCase {
  // Becomes the test's name suffix in GoogleTest, so it has to be unique within its table and made
  // of letters, digits and underscores.
  const char* name;
  // Split into words to make the command's arguments. The first word is the figure, and the givens
  // may stand in another order than the screen asks for them.
  std::string question;
  void (*procedure)();
  // Follows the order of the screen's own prompts and stops where the outcome appears. A refusal
  // at an early prompt therefore leaves the later entries out: the two-sided polygon types only
  // its number of sides.
  std::vector<ScriptStep> typed;
  std::string refusal;
};

// GoogleTest finds this overload by the argument's type and prints the question for a failing
// case, where it would otherwise dump the struct's bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.question;
}

// The frame that shows the outcome of typing `c.typed`.
console::Frame outcome_on_screen(const ScreenCase& c) {
  // The worksheet and the data error outlive a single run, so both are reset first; otherwise one
  // case could show what an earlier one left behind.
  fresh_worksheet();
  app::reset_data_error();
  std::vector<ScriptStep> script = c.typed;
  // One more key than the case types, so that the script still has a step to give when the screen
  // waits with the outcome showing.
  script.push_back(key("k"));
  const ScriptRun run = run_script(c.procedure, script);
  // Frames count from 0, before any step. With the two steps of circle_radius the outcome is frame
  // 2, the one on show when the added key is due.
  return run.frame(c.typed.size());
}

// Keeps the tables short. The "\r" in the text is the Enter that ends an entry, and an angle takes
// three of them, for degrees, minutes and seconds.
ScriptStep typed(const std::string& text) {
  return keys(text);
}

// `solve`'s text of an ellipse ends with the exact perimeter after the screen's sheet, and a
// triangle's with its full solution, from its altitudes to its kind by its sides, then its
// corners and centres down to the orthocenter: the sheet alone, once those lines are there.
// Other sheets come back as they are.
std::string sheet_alone(const std::string& text) {
  // The leading blank line is part of the search, so a row of the sheet itself that mentions the
  // perimeter is not mistaken for the addition.
  const std::string perimeter = "\n\n           Exact Perimeter  =  ";
  if (const std::size_t at = text.find(perimeter); at != std::string::npos) {
    // Makes sure that the line being cut is the last one. Without it, unexpected text after the
    // perimeter would be dropped along with it and never noticed.
    EXPECT_EQ(text.find('\n', at + perimeter.size()), text.size() - 1) << "the last line: " << text;
    // Keeps the first of the two newlines, which ends the sheet's last row, and drops the blank
    // line with all that follows.
    return text.substr(0, at + 1);
  }
  const std::string full_solution = "\n\n      altitude x    ";
  if (const std::size_t at = text.find(full_solution); at != std::string::npos) {
    // Starting at size() - 2 steps over the final newline, so the search finds the one before the
    // last row, and last + 1 is where that row begins.
    const std::size_t last = text.rfind('\n', text.size() - 2);
    // 20 is the length of the expected text with its blanks. Together with the check for the sides
    // row it confirms that the part cut off is the full solution, through to its end.
    EXPECT_EQ(text.substr(last + 1, 20), "      orthocenter   ") << "the last line: " << text;
    EXPECT_NE(text.find("\n      sides         "), std::string::npos) << text;
    return text.substr(0, at + 1);
  }
  return text;
}

// clang-format off
const std::vector<ScreenCase> sheet_cases = {
    {"circle_diameter", "circle diameter=3", screens::circle_menu, {key(k::f1), typed("3\r")}, ""},
    {"circle_radius", "circle radius=2", screens::circle_menu, {key(k::f2), typed("2\r")}, ""},
    {"circle_area", "circle area=10", screens::circle_menu, {key(k::f3), typed("10\r")}, ""},
    {"circle_circumference", "circle circumference=6.5", screens::circle_menu,
     {key(k::f4), typed("6.5\r")}, ""},
    {"sector_triple", "sector radius=2 angle=30:15:36", screens::circle_menu,
     {key(k::f5), typed("2\r"), typed("30\r15\r36\r")}, ""},
    {"sector_decimal_degrees", "sector radius=2 angle=30.26", screens::circle_menu,
     {key(k::f5), typed("2\r"), typed("30\r15\r36\r")}, ""},
    {"annulus_radii_in_either_order", "annulus radius1=5 radius2=3 angle=45d30m15.5s",
     screens::circle_menu, {key(k::f6), typed("5\r"), typed("3\r"), typed("45\r30\r15.5\r")}, ""},
    {"rectangle_length_width", "rectangle length=3 width=4", screens::rectangle_menu,
     {key(k::f1), typed("3\r"), typed("4\r")}, ""},
    {"rectangle_length_diagonal", "rectangle diagonal=13 length=5", screens::rectangle_menu,
     {key(k::f2), typed("5\r"), typed("13\r")}, ""},
    {"rectangle_length_area", "rectangle length=4 area=10", screens::rectangle_menu,
     {key(k::f3), typed("4\r"), typed("10\r")}, ""},
    {"rectangle_width_diagonal", "rectangle width=2 diagonal=3", screens::rectangle_menu,
     {key(k::f4), typed("2\r"), typed("3\r")}, ""},
    {"rectangle_width_area", "rectangle width=2.5 area=10", screens::rectangle_menu,
     {key(k::f5), typed("2.5\r"), typed("10\r")}, ""},
    // The menu asks for the diagonal first.
    {"rectangle_area_diagonal", "rectangle area=12 diagonal=5", screens::rectangle_menu,
     {key(k::f6), typed("5\r"), typed("12\r")}, ""},
    {"trapezoid", "trapezoid height=2 side2=5 side1=3", screens::solve_trapezoid,
     {typed("3\r"), typed("5\r"), typed("2\r")}, ""},
    {"ellipse", "ellipse long=10 short=6", screens::solve_ellipse,
     {typed("10\r"), typed("6\r")}, ""},
    {"cube_side", "cube side=2", screens::cube_menu, {key(k::f1), typed("2\r")}, ""},
    {"cube_volume", "cube volume=1000", screens::cube_menu, {key(k::f2), typed("1000\r")}, ""},
    {"cube_diagonal", "cube diagonal=3", screens::cube_menu, {key(k::f3), typed("3\r")}, ""},
    {"box", "box length=1 width=2 height=3", screens::solve_rectangular_box,
     {typed("1\r"), typed("2\r"), typed("3\r")}, ""},
    {"cylinder_radius", "cylinder radius=2 height=10", screens::cylinder_menu,
     {key(k::f1), typed("2\r"), typed("10\r")}, ""},
    {"cylinder_diameter", "cylinder height=10 diameter=4", screens::cylinder_menu,
     {key(k::f2), typed("4\r"), typed("10\r")}, ""},
    {"cone_radius", "cone radius=3 height=4", screens::cone_menu,
     {key(k::f1), typed("3\r"), typed("4\r")}, ""},
    {"cone_diameter", "cone diameter=5 height=4", screens::cone_menu,
     {key(k::f2), typed("5\r"), typed("4\r")}, ""},
    {"sphere_radius", "sphere radius=1", screens::sphere_menu, {key(k::f1), typed("1\r")}, ""},
    {"sphere_diameter", "sphere diameter=3", screens::sphere_menu, {key(k::f2), typed("3\r")}, ""},
    {"sphere_volume", "sphere volume=100", screens::sphere_menu, {key(k::f3), typed("100\r")}, ""},
    {"polygon", "polygon side=2 sides=7", screens::solve_regular_polygon,
     {typed("7\r"), typed("2\r")}, ""},
    {"triangle_three_sides", "triangle x=3 y=4 z=5", screens::triangle_screen,
     {typed("x3\r"), typed("y4\r"), typed("z5\r")}, ""},
    {"triangle_two_sides_between", "triangle A=40 x=5 y=7", screens::triangle_screen,
     {typed("a40\r0\r0\r"), typed("x5\r"), typed("y7\r")}, ""},
    {"triangle_side_and_end_angles", "triangle z=7 B=50.25 C=60", screens::triangle_screen,
     {typed("z7\r"), typed("b50\r15\r0\r"), typed("c60\r0\r0\r")}, ""},
    {"triangle_missing_angle", "triangle x=5 A=30 C=70:30", screens::triangle_screen,
     {typed("x5\r"), typed("a30\r0\r0\r"), typed("c70\r30\r0\r")}, ""},
    {"triangle_ambiguous", "triangle x=10 z=6 A=30", screens::triangle_screen,
     {typed("x10\r"), typed("z6\r"), typed("a30\r0\r0\r")}, ""},
    {"triangle_ambiguous_by_y_and_z", "triangle y=9 z=7 A=50", screens::triangle_screen,
     {typed("y9\r"), typed("z7\r"), typed("a50\r0\r0\r")}, ""},
    {"triangle_obtuse_one_of_two", "triangle x=5 y=6 B=100", screens::triangle_screen,
     {typed("x5\r"), typed("y6\r"), typed("b100\r0\r0\r")}, ""},
};

// Two kinds of refusal. Some fall at a single prompt, as for a zero or an angle at its limit. The
// "Error in Data" cases have entries that are each fine alone but fit no figure: a rectangle with
// diagonal 5 has an area of at most 25/2 = 12.5, not 20; angles of 100 and 90 already exceed 180;
// and with x=10 and A=30 the facing side must be at least 10*sin(30) = 5, not 4.
const std::vector<ScreenCase> refusal_cases = {
    {"zero_radius", "circle radius=0", screens::circle_menu, {key(k::f2), typed("0\r")},
     "Radius cannot be zero!"},
    {"second_prompt_refused", "rectangle length=3 width=0", screens::rectangle_menu,
     {key(k::f1), typed("3\r"), typed("0\r")}, "Width cannot be zero!"},
    {"two_sides_polygon", "polygon sides=2 side=1", screens::solve_regular_polygon,
     {typed("2\r")}, "Number of Sides must be greater than 2!"},
    {"sector_angle_180", "sector radius=1 angle=180", screens::circle_menu,
     {key(k::f5), typed("1\r"), typed("180\r0\r0\r")}, "Angle angle error!"},
    {"sector_angle_zero", "sector radius=1 angle=0:0:0", screens::circle_menu,
     {key(k::f5), typed("1\r"), typed("0\r0\r0\r")}, "Angle cannot be zero!"},
    {"sixty_minutes", "annulus radius1=1 radius2=2 angle=30:60:0", screens::circle_menu,
     {key(k::f6), typed("1\r"), typed("2\r"), typed("30\r60\r0\r")}, "Angle angle error!"},
    {"annulus_angle_above_360", "annulus radius1=1 radius2=2 angle=361", screens::circle_menu,
     {key(k::f6), typed("1\r"), typed("2\r"), typed("361\r0\r0\r")}, "Angle angle error!"},
    {"triangle_angle_180", "triangle x=1 y=1 A=180", screens::triangle_screen,
     {typed("x1\r"), typed("y1\r"), typed("a180\r0\r0\r")}, "Angle error!"},
    {"rectangle_diagonal_too_short", "rectangle length=5 diagonal=3", screens::rectangle_menu,
     {key(k::f2), typed("5\r"), typed("3\r")}, "Error in Data"},
    {"rectangle_area_too_large", "rectangle area=20 diagonal=5", screens::rectangle_menu,
     {key(k::f6), typed("5\r"), typed("20\r")}, "Error in Data"},
    {"triangle_side_too_long", "triangle x=1 y=2 z=4", screens::triangle_screen,
     {typed("x1\r"), typed("y2\r"), typed("z4\r")}, "Error in Data"},
    {"triangle_angles_too_large", "triangle z=5 B=100 C=90", screens::triangle_screen,
     {typed("z5\r"), typed("b100\r0\r0\r"), typed("c90\r0\r0\r")}, "Error in Data"},
    {"triangle_facing_side_too_short", "triangle x=10 z=4 A=30", screens::triangle_screen,
     {typed("x10\r"), typed("z4\r"), typed("a30\r0\r0\r")}, "Error in Data"},
};
// clang-format on

class SolveSheets : public ::testing::TestWithParam<ScreenCase> {};

// The question and the typed steps must mean the same figure, though they may be written
// differently: 30.26 degrees is typed as 30, 15, 36, since .26*60 = 15.6 minutes and .6*60 = 36
// seconds.
TEST_P(SolveSheets, PrintsTheSheetTheScreenShows) {
  const ScreenCase& c = GetParam();
  const std::string shown = frame_text(outcome_on_screen(c));
  // A sheet: figures to four decimals, no dialog's close box, no message.
  ASSERT_TRUE(std::regex_search(shown, std::regex(R"(\d\.\d{4})"))) << shown;
  // These checks come before the comparison and stop the test, so that a script which ended on a
  // menu or a dialog is reported as that and not as a difference in the sheet.
  ASSERT_EQ(shown.find("■"), std::string::npos) << shown;
  ASSERT_EQ(shown.find("<"), std::string::npos) << shown;
  const Solved solved = run_solve(words_of(c.question));
  EXPECT_EQ(solved.status, 0) << solved.err;
  EXPECT_EQ(solved.err, "");
  // An exact comparison of the whole text, so spacing, row order and line ends count as much as
  // the figures.
  EXPECT_EQ(sheet_alone(solved.out), shown);
}

// The last argument names each case after its `name` field, so a failure or a filter shows
// circle_radius where there would otherwise be an index.
INSTANTIATE_TEST_SUITE_P(EachChoice, SolveSheets, ::testing::ValuesIn(sheet_cases),
                         [](const auto& p) { return std::string(p.param.name); });

class SolveRefusals : public ::testing::TestWithParam<ScreenCase> {};

// The screen is checked first, so the expected message is proved to be the screen's before the
// command is held to it.
TEST_P(SolveRefusals, ReportTheScreensMessage) {
  const ScreenCase& c = GetParam();
  const std::string shown = frame_text(outcome_on_screen(c));
  // The border before the message and the blank after it pin the whole text: a dialog saying
  // "Angle angle error!" does not pass for "Angle error!".
  EXPECT_NE(shown.find("║ " + c.refusal + " "), std::string::npos) << shown;
  expect_refused_with_reason(c.question, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(EachClass, SolveRefusals, ::testing::ValuesIn(refusal_cases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SolveTriangle, SideOfZeroLeavesTheScreenAskingAndIsAnError) {
  // Built here and not in the tables because it is neither a sheet nor a refusal with a message.
  // The name stays empty, as no parameterized test uses it.
  const ScreenCase c{"",
                     "triangle x=0 y=4 z=5",
                     screens::triangle_screen,
                     {typed("x0\r"), typed("y4\r"), typed("z5\r")},
                     ""};
  const console::Frame shown = outcome_on_screen(c);
  // The zero is entered in the table and the row is still there after all three sides are typed:
  // the screen has moved on to neither a sheet nor a message.
  EXPECT_TRUE(shown.row_text(3).starts_with("     ║ x ║ side x        0.0000")) << "the table";
  const Solved solved = run_solve(words_of(c.question));
  EXPECT_EQ(solved.status, 1);
  // With no message on the screen to repeat, the command has to give a reason of its own.
  EXPECT_NE(solved.err.find("side of 0"), std::string::npos) << solved.err;
}

// --- JSON against the printed digits ----------------------------------------------------------

using nlohmann::json;

// The numbers on the first row whose text, from its first non-blank, begins with `label`
// followed by blanks and '=' or a digit; from after the label.
std::vector<std::string> numbers_after(const std::vector<std::string>& rows,
                                       const std::string& label, std::size_t* found = nullptr) {
  // Matches unsigned figures only, which is enough for lengths, areas and angles; a minus sign
  // would be left out of the text that is returned.
  static const std::regex number(R"(\d+(\.\d+)?)");
  // The character required after the blanks keeps a short label off a longer one's row: "Area"
  // does not match "Area of Sector", where an 'o' follows. The label goes into the pattern
  // unescaped, so it must not contain regex characters. '[' is accepted for the row of a second
  // triangle.
  const std::regex row_start("^ *" + label + " +[=\\d\\[]");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (!std::regex_search(rows[r], row_start)) continue;
    // Reads no more than 47 characters past the label, so figures farther to the right on the same
    // row are not collected.
    const std::string rest = rows[r].substr(rows[r].find(label) + label.size(), 47);
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), number);
         it != std::sregex_iterator(); ++it) {
      numbers.push_back(it->str());
    }
    // Set only when a row matches; otherwise the caller's index keeps its old value and the result
    // is empty.
    if (found != nullptr) *found = r;
    return numbers;
  }
  return {};
}

// Rounds as printf does, so 12.566370614 at four decimals is "12.5664". snprintf cuts a longer
// text to the buffer and does not write past it.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A quantity's printed digits: a value with four decimals, a whole count, or an angle's triple.
std::vector<std::string> printed(const json& value, bool whole) {
  if (value.is_array()) {
    return {fixed(value[0], 0), fixed(value[1], 0), fixed(value[2], 4)};
  }
  return {fixed(value, whole ? 0 : 4)};
}

// JSON name, the sheet's label for it, whether it prints as a whole number, and how many of
// the row's numbers come before it.
struct Label {
  std::string name, label;
  bool whole = false;
  // Needed where one row prints two quantities: on the "Angle 1" row the decimal degrees come
  // first, so angle1_dms skips one number to reach its degrees, minutes and seconds.
  std::size_t skip = 0;
};

// Used in both directions: each entry must match a row of the sheet, and a result member without
// an entry has to be accounted for in another way. A figure added to sheet_cases needs an entry
// here, or labels.at() throws. The triangle has none, because its sheets go through
// expect_triangles.
const std::map<std::string, std::vector<Label>> labels = {
    {"circle",
     {{"radius", "Radius"},
      {"diameter", "Diameter"},
      {"area", "Area"},
      {"circumference", "Circumference"}}},
    {"sector",
     {{"radius", "Radius"},
      {"angle_dms", "Central Angle"},
      {"area", "Area of Sector"},
      {"segment_area", "Area of Segment"},
      {"chord_length", "Length of Chord"},
      {"chord_distance", "Distance from Center to Chord"},
      {"middle_ordinate", "Middle Ordinate"},
      {"arc", "Length of Arc"}}},
    {"annulus",
     {{"inner_radius", "First Radius"},
      {"outer_radius", "Second Radius"},
      {"angle_dms", "Central Angle"},
      {"arc_length1", "Arc Length One"},
      {"arc_length2", "Arc Length Two"},
      {"area", "Area"}}},
    {"rectangle",
     {{"length", "Length"},
      {"width", "Width"},
      {"area", "Area"},
      {"diagonal", "Diagonal"},
      {"perimeter", "Perimeter"},
      {"angle1", "Angle 1"},
      {"angle1_dms", "Angle 1", false, 1},
      {"angle2", "Angle 2"},
      {"angle2_dms", "Angle 2", false, 1}}},
    {"trapezoid",
     {{"side1", "Parallel Side One"},
      {"side2", "Parallel Side Two"},
      {"height", "Height"},
      {"area", "Area"}}},
    {"ellipse",
     {{"long", "Long Diameter"},
      {"short", "Short Diameter"},
      {"area", "Area"},
      {"perimeter", "Perimeter"}}},
    {"cube",
     {{"side", "Side Length"},
      {"volume", "Volume"},
      {"diagonal", "Diagonal"},
      {"surface", "Surface Area"}}},
    {"box",
     {{"length", "Length"},
      {"width", "Width"},
      {"height", "Height"},
      {"volume", "Volume"},
      {"diagonal", "Diagonal"},
      {"surface", "Surface Area"}}},
    {"cylinder",
     {{"radius", "Radius"},
      {"diameter", "Diameter"},
      {"height", "Height"},
      {"volume", "Volume"},
      {"surface", "Surface Area"}}},
    {"cone",
     {{"radius", "Radius"},
      {"diameter", "Diameter"},
      {"height", "Height"},
      {"volume", "Volume"},
      {"slant", "Slant Height"},
      {"lateral_surface", "Lateral Surface"},
      {"total_surface", "Total Surface"}}},
    {"sphere",
     {{"radius", "Radius"},
      {"diameter", "Diameter"},
      {"volume", "Volume"},
      {"surface", "Surface Area"}}},
    {"polygon",
     {{"sides", "Number of Sides", true},
      {"side", "Length of Each Side"},
      {"interior_angle_dms", "Each Interior Angle"},
      {"apothem", "Radius of Inscribed Circle"},
      {"circumradius", "Radius of Circumscribed Circle"},
      {"area", "Area"},
      {"perimeter", "Perimeter"}}},
};

std::vector<std::string> rows_of(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Compares only as many leading numbers as the value prints, so others later on the row, such as
// the triple after an angle's decimal degrees, do no harm.
void expect_printed(const std::vector<std::string>& numbers, const json& value, bool whole,
                    const std::string& what) {
  const std::vector<std::string> want = printed(value, whole);
  // An absent row arrives here as an empty list and fails with the quantity's name. The ASSERT
  // also returns before the range below could run past the end.
  ASSERT_GE(numbers.size(), want.size()) << what;
  EXPECT_EQ(std::vector<std::string>(numbers.begin(), numbers.begin() + want.size()), want) << what;
}

// The triangle sheets: the first solution on the labelled rows; the second in the bracketed
// row under a label where the two triangles differ, on the label's row where they agree.
void expect_triangles(const std::vector<std::string>& rows, const json& solutions) {
  const std::vector<std::pair<std::string, std::string>> quantities = {
      {"x", "side x"},      {"y", "side y"},      {"z", "side z"},
      {"A_dms", "angle A"}, {"B_dms", "angle B"}, {"C_dms", "angle C"}};
  const bool two = solutions.size() == 2;
  for (const auto& [name, label] : quantities) {
    std::size_t r = 0;
    // The row index is kept because the second triangle's figures have no label and can be found
    // only as the row directly below.
    const std::vector<std::string> first = numbers_after(rows, label, &r);
    expect_printed(first, solutions[0][name], false, name);
    if (!two) continue;
    const bool bracket = r + 1 < rows.size() && rows[r + 1].find('[') != std::string::npos;
    // An empty label makes numbers_after read from the start of the row, which must then open with
    // blanks and a bracket. Without a bracketed row both triangles are held to the same printed
    // digits.
    const std::vector<std::string> second = bracket ? numbers_after({rows[r + 1]}, "") : first;
    expect_printed(second, solutions[1][name], false, name + " of the second");
  }
  // The two-solution sheet numbers its areas and perimeters even for one triangle.
  const bool numbered = !numbers_after(rows, "area 1").empty();
  // The names are std::string and not const char* so that the " 1" and " 2" can be joined on with
  // +.
  for (const std::string name : {"area", "perimeter"}) {
    expect_printed(numbers_after(rows, numbered ? name + " 1" : name), solutions[0][name], false,
                   name);
    if (two) expect_printed(numbers_after(rows, name + " 2"), solutions[1][name], false, name);
  }
}

// Every angle's decimal degrees agree with its triple.
void expect_angles_agree(const json& values) {
  for (const auto& [name, value] : values.items()) {
    if (!name.ends_with("_dms")) continue;
    // Cuts off the four characters of "_dms", so angle1_dms is compared with angle1.
    const std::string decimal = name.substr(0, name.size() - 4);
    ASSERT_TRUE(values.contains(decimal)) << decimal;
    const double degrees =
        value[0].get<double>() + value[1].get<double>() / 60 + value[2].get<double>() / 3600;
    // The triple [30, 15, 36] adds up to 30 + 0.25 + 0.01 = 30.26. The small tolerance allows for
    // rounding in the divisions and sums, where an exact comparison could fail.
    EXPECT_NEAR(values[decimal].get<double>(), degrees, 1e-9) << decimal;
  }
}

class SolveJson : public ::testing::TestWithParam<ScreenCase> {};

// Works from the screen's sheet, not the command's own text, so the JSON is held to an independent
// source. It checks the givens first, then each printed quantity, and last that the result has no
// member left unexplained.
TEST_P(SolveJson, CarriesTheValuesTheSheetPrints) {
  const ScreenCase& c = GetParam();
  const std::string sheet = frame_text(outcome_on_screen(c));
  const std::vector<std::string> rows = rows_of(sheet);
  std::vector<std::string> args = words_of(c.question);
  // Read before --json goes in at the front, which moves the figure to args[1] and the first given
  // to args[2], where the loop below starts.
  const std::string figure = args[0];
  args.insert(args.begin(), "--json");
  const Solved solved = run_solve(args);
  ASSERT_EQ(solved.status, 0) << solved.err;
  // The first newline is also the last character, so the answer is a single line and can stand as
  // one record.
  ASSERT_EQ(solved.out.find('\n'), solved.out.size() - 1) << "one line";
  const json answer = json::parse(solved.out);
  EXPECT_EQ(answer["figure"], figure);
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string name = args[i].substr(0, args[i].find('='));
    EXPECT_TRUE(answer["given"].contains(name)) << name;
  }
  expect_angles_agree(answer["given"]);
  if (figure == "triangle") {
    const json& solutions = answer["solutions"];
    // A bracket appears on the sheet only where two triangles differ, so it tells how many
    // solutions the JSON must hold.
    ASSERT_EQ(solutions.size(), sheet.find('[') != std::string::npos ? 2u : 1u);
    expect_triangles(rows, solutions);
    for (const json& solution : solutions) expect_angles_agree(solution);
    // A triangle's values are in "solutions", one object for each triangle, so the lookups in
    // "result" below do not apply to it.
    return;
  }
  const json& result = answer["result"];
  for (const Label& l : labels.at(figure)) {
    ASSERT_TRUE(result.contains(l.name)) << l.name;
    std::vector<std::string> numbers = numbers_after(rows, l.label);
    // The min keeps the erase within the list when the row is missing or has too few numbers;
    // expect_printed then reports the shortage.
    numbers.erase(numbers.begin(), numbers.begin() + std::min(l.skip, numbers.size()));
    expect_printed(numbers, result[l.name], l.whole, l.name);
  }
  // Nothing unchecked: every member is on the sheet, is an angle's decimal beside its triple, or
  // is a given as typed (the annulus's radii, which its sheet shows ordered).
  expect_angles_agree(result);
  // The reverse of the loop above: a member added to the JSON fails here until it has a label or
  // meets one of the other conditions.
  for (const auto& [name, value] : result.items()) {
    const bool labelled = std::any_of(labels.at(figure).begin(), labels.at(figure).end(),
                                      [&](const Label& l) { return l.name == name; });
    // The name and the value must both match the given, so a result that reuses a given's name for
    // a different number is still caught.
    const bool as_given = answer["given"].contains(name) && answer["given"][name] == value;
    const bool solve_only = name == "perimeter_exact";  // the ellipse's, beside the sheet's
    EXPECT_TRUE(labelled || result.contains(name + "_dms") || as_given || solve_only) << name;
  }
}

// Runs over the same table as SolveSheets, so a case added there is checked both as text and as
// JSON.
INSTANTIATE_TEST_SUITE_P(EachChoice, SolveJson, ::testing::ValuesIn(sheet_cases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
