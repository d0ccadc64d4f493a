// The rectangle menu: its rows and choices, the sheet from each pair of givens (the longer side
// as length from area and diagonal, a diagonal equal to a side), the error box for impossible
// data and a cancel at either prompt.
#include "figures/rectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "figure_support.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
namespace k = console::keys;

const std::vector<std::string> rectangle_menu_screen = {
    "      ╔═══════════════════════════════════════════════════════════╗",
    "      ║                    Rectangle Menu                         ║",
    "      ╠═══════════════════════════════════════════════════════════╣",
    "      ║  Given:                                                   ║",
    "      ║                                                           ║",
    "      ║  ╔════╗                       ╔════╗                      ║",
    "      ║  ║ F1 ║ Length & Width        ║ F2 ║ Length & Diagonal    ║",
    "      ║  ╚════╝                       ╚════╝                      ║",
    "      ║  ╔════╗                       ╔════╗                      ║",
    "      ║  ║ F3 ║ Length & Area         ║ F4 ║ Width & Diagonal     ║",
    "      ║  ╚════╝                       ╚════╝                      ║",
    "      ║  ╔════╗                       ╔════╗                      ║",
    "      ║  ║ F5 ║ Width & Area          ║ F6 ║ Area & Diagonal      ║",
    "      ║  ╚════╝                       ╚════╝                      ║",
    "      ║  ╔═════╗                                                  ║",
    "      ║  ║ Esc ║ Main Menu                                        ║",
    "      ║  ╚═════╝                                                  ║",
    "      ║                                                           ║",
    "      ╚═══════════════════════════════════════════════════════════╝",
    "",
};

// --- Which choice a poll takes ---------------------------------------------------------------

class RectanglePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(RectanglePick, TakesTheFirstChoiceThatHolds) {
  const PickCase& c = GetParam();
  const entry::Choice* choice = entry::choice_for(figures::rectangle_menu_table().choices,
                                                  {c.key, c.buttons, c.column, c.row});
  EXPECT_EQ(choice ? choice->key : std::string(), c.chosen);
  // A key choice never hides the pointer in this menu.
  if (choice && choice->key == c.key) {
    EXPECT_EQ(choice->key_hides_pointer, c.key == k::esc);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RectangleMenu, RectanglePick,
    ::testing::Values(
        PickCase{"key_esc", k::esc, 0, 1, 1, k::esc}, PickCase{"key_f1", k::f1, 0, 1, 1, k::f1},
        PickCase{"key_f2", k::f2, 0, 1, 1, k::f2}, PickCase{"key_f3", k::f3, 0, 1, 1, k::f3},
        PickCase{"key_f4", k::f4, 0, 1, 1, k::f4}, PickCase{"key_f5", k::f5, 0, 1, 1, k::f5},
        PickCase{"key_f6", k::f6, 0, 1, 1, k::f6},
        PickCase{"key_right_nothing", k::right, 0, 1, 1, ""},
        PickCase{"f1_cell", "", 1, 13, 7, k::f1}, PickCase{"f2_cell", "", 1, 41, 7, k::f2},
        PickCase{"f3_cell", "", 1, 12, 10, k::f3}, PickCase{"f4_cell", "", 1, 42, 10, k::f4},
        PickCase{"f5_cell", "", 1, 13, 13, k::f5}, PickCase{"f6_cell", "", 1, 42, 13, k::f6},
        PickCase{"esc_cell", "", 1, 13, 16, k::esc}, PickCase{"left_of_f5", "", 1, 11, 13, ""},
        PickCase{"right_of_f6", "", 1, 43, 13, ""},
        PickCase{"f6_cell_right_button", "", 2, 41, 13, ""},
        PickCase{"click_on_esc_beats_f6_key", k::f6, 1, 13, 16, k::esc}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Sheets -----------------------------------------------------------------------------------

const std::string stars(80, '*');

// F1 with length 4 and width 3, and F6 with diagonal 5 and area 12, give the same rectangle.
const std::vector<std::string> four_by_three = {
    "",
    "                             RECTANGLE",
    stars,
    "",
    "                      Length =      4.0000",
    "",
    "                       Width =      3.0000",
    "",
    "                        Area =     12.0000",
    "",
    "                    Diagonal =      5.0000",
    "",
    "                   Perimeter =     14.0000",
    "",
    "             Angle 1 =     36.8699   ( 36 deg 52 min 11.6315 sec)",
    "             [Angle formed by length & diagonal]",
    "",
    "             Angle 2 =     53.1301   ( 53 deg  7 min 48.3685 sec)",
    "             [Angle formed by width & diagonal]",
    "",
    stars,
};

struct SheetCase {
  const char* name;
  console::ScriptStep choose;
  std::string first, second;  // typed into the two prompts, in the order asked
  std::vector<std::string> sheet;
  double degrees2, minutes2, seconds2;  // angle 2's triple, left in x, y, z
};

class RectangleSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(RectangleSheet, ShowsEveryQuantityThenTheMenuAgain) {
  fresh_worksheet();
  const SheetCase& c = GetParam();
  ScriptRun run =
      run_script(figures::rectangle_menu,
                 {c.choose, keys(c.first + "\r"), keys(c.second + "\r"), key("x"), key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 5u);
  EXPECT_TRUE(rows_are(run.frame(3), 1, c.sheet));
  EXPECT_EQ(trimmed_row(run.frame(3), 22), "");
  EXPECT_TRUE(rows_are(run.frame(4), 1, rectangle_menu_screen));
  EXPECT_EQ(worksheet::ws.x, c.degrees2);
  EXPECT_EQ(worksheet::ws.y, c.minutes2);
  EXPECT_NEAR(worksheet::ws.z, c.seconds2, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    RectangleMenu, RectangleSheet,
    ::testing::Values(
        SheetCase{"length_and_width", key(k::f1), "4", "3", four_by_three, 53, 7, 48.3685},
        // The diagonal is asked first; the longer side becomes the length.
        SheetCase{"area_and_diagonal", click(42, 13), "5", "12", four_by_three, 53, 7, 48.3685},
        // Nothing reorders the given length, though it is the shorter side.
        SheetCase{"length_and_area_short_length",
                  key(k::f3),
                  "3",
                  "12",
                  {
                      "",
                      "                             RECTANGLE",
                      stars,
                      "",
                      "                      Length =      3.0000",
                      "",
                      "                       Width =      4.0000",
                      "",
                      "                        Area =     12.0000",
                      "",
                      "                    Diagonal =      5.0000",
                      "",
                      "                   Perimeter =     14.0000",
                      "",
                      "             Angle 1 =     53.1301   ( 53 deg  7 min 48.3685 sec)",
                      "             [Angle formed by length & diagonal]",
                      "",
                      "             Angle 2 =     36.8699   ( 36 deg 52 min 11.6315 sec)",
                      "             [Angle formed by width & diagonal]",
                      "",
                      stars,
                  },
                  36,
                  52,
                  11.6315},
        SheetCase{"diagonal_equal_to_length",
                  key(k::f2),
                  "7",
                  "7",
                  {
                      "",
                      "                             RECTANGLE",
                      stars,
                      "",
                      "                      Length =      7.0000",
                      "",
                      "                       Width =      0.0000",
                      "",
                      "                        Area =      0.0000",
                      "",
                      "                    Diagonal =      7.0000",
                      "",
                      "                   Perimeter =     14.0000",
                      "",
                      "             Angle 1 =      0.0000   (  0 deg  0 min  0.0000 sec)",
                      "             [Angle formed by length & diagonal]",
                      "",
                      "             Angle 2 =     90.0000   ( 90 deg  0 min  0.0000 sec)",
                      "             [Angle formed by width & diagonal]",
                      "",
                      stars,
                  },
                  90,
                  0,
                  0},
        // A length of 0: the angles take their limits instead of dividing by zero.
        SheetCase{"diagonal_equal_to_width",
                  click(41, 10),
                  "6",
                  "6",
                  {
                      "",
                      "                             RECTANGLE",
                      stars,
                      "",
                      "                      Length =      0.0000",
                      "",
                      "                       Width =      6.0000",
                      "",
                      "                        Area =      0.0000",
                      "",
                      "                    Diagonal =      6.0000",
                      "",
                      "                   Perimeter =     12.0000",
                      "",
                      "             Angle 1 =     90.0000   ( 90 deg  0 min  0.0000 sec)",
                      "             [Angle formed by length & diagonal]",
                      "",
                      "             Angle 2 =      0.0000   (  0 deg  0 min  0.0000 sec)",
                      "             [Angle formed by width & diagonal]",
                      "",
                      stars,
                  },
                  0,
                  0,
                  0},
        // D^4 - 4 A A is exactly 0: accepted, a square.
        SheetCase{"area_and_diagonal_square",
                  key(k::f6),
                  "4",
                  "8",
                  {
                      "",
                      "                             RECTANGLE",
                      stars,
                      "",
                      "                      Length =      2.8284",
                      "",
                      "                       Width =      2.8284",
                      "",
                      "                        Area =      8.0000",
                      "",
                      "                    Diagonal =      4.0000",
                      "",
                      "                   Perimeter =     11.3137",
                      "",
                      "             Angle 1 =     45.0000   ( 45 deg  0 min  0.0000 sec)",
                      "             [Angle formed by length & diagonal]",
                      "",
                      "             Angle 2 =     45.0000   ( 45 deg  0 min  0.0000 sec)",
                      "             [Angle formed by width & diagonal]",
                      "",
                      stars,
                  },
                  45,
                  0,
                  0},
        // Area and perimeter too wide for their fields push their lines right.
        SheetCase{"width_and_large_area",
                  key(k::f5),
                  "2",
                  "1000000",
                  {
                      "",
                      "                             RECTANGLE",
                      stars,
                      "",
                      "                      Length = 500000.0000",
                      "",
                      "                       Width =      2.0000",
                      "",
                      "                        Area = %1000000.0000",
                      "",
                      "                    Diagonal = 500000.0000",
                      "",
                      "                   Perimeter = %1000004.0000",
                      "",
                      "             Angle 1 =      0.0002   (  0 deg  0 min  0.8251 sec)",
                      "             [Angle formed by length & diagonal]",
                      "",
                      "             Angle 2 =     89.9998   ( 89 deg 59 min 59.1749 sec)",
                      "             [Angle formed by width & diagonal]",
                      "",
                      stars,
                  },
                  89,
                  59,
                  59.1749}),
    [](const auto& p) { return std::string(p.param.name); });

// Thin rectangles from area and diagonal: the width comes from the area, not from a difference
// of nearly equal squares, so the area shown is the area given and nothing is refused.
struct ThinCase {
  const char* name;
  std::string diagonal, area;
  std::vector<std::string> sides;  // the length, width, area and diagonal lines
};

void PrintTo(const ThinCase& c, std::ostream* os) {
  *os << c.name;
}

class ThinRectangle : public ::testing::TestWithParam<ThinCase> {};

TEST_P(ThinRectangle, AreaAndDiagonalGiveTheSidesBack) {
  fresh_worksheet();
  const ThinCase& c = GetParam();
  ScriptRun run = run_script(figures::rectangle_menu, {key(k::f6), keys(c.diagonal + "\r"),
                                                       keys(c.area + "\r"), key("x"), key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 5u);
  const Frame& sheet = run.frame(3);
  ASSERT_EQ(trimmed_row(sheet, 2), "                             RECTANGLE");
  for (std::size_t i = 0; i < c.sides.size(); ++i) {
    EXPECT_EQ(trimmed_row(sheet, 5 + 2 * static_cast<int>(i)), c.sides[i]);
  }
  EXPECT_GE(worksheet::ws.length, worksheet::ws.width);
}

INSTANTIATE_TEST_SUITE_P(RectangleMenu, ThinRectangle,
                         ::testing::Values(ThinCase{"hair_thin",
                                                    "100000",
                                                    "1",
                                                    {"                      Length = 100000.0000",
                                                     "                       Width =      0.0000",
                                                     "                        Area =      1.0000",
                                                     "                    Diagonal = 100000.0000"}},
                                           ThinCase{"thin",
                                                    "5000",
                                                    "20",
                                                    {"                      Length =   5000.0000",
                                                     "                       Width =      0.0040",
                                                     "                        Area =     20.0000",
                                                     "                    Diagonal =   5000.0000"}},
                                           // Refused through rounding before.
                                           ThinCase{"tiny_area",
                                                    "870.6",
                                                    "0.0009",
                                                    {"                      Length =    870.6000",
                                                     "                       Width =      0.0000",
                                                     "                        Area =      0.0009",
                                                     "                    Diagonal =    870.6000"}},
                                           ThinCase{"vanishing_area",
                                                    "0.105",
                                                    "0.000000000001",
                                                    {"                      Length =      0.1050",
                                                     "                       Width =      0.0000",
                                                     "                        Area =      0.0000",
                                                     "                    Diagonal =      0.1050"}},
                                           ThinCase{
                                               "twelve_by_five",
                                               "13",
                                               "60",
                                               {"                      Length =     12.0000",
                                                "                       Width =      5.0000",
                                                "                        Area =     60.0000",
                                                "                    Diagonal =     13.0000"}}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Impossible data and cancels --------------------------------------------------------------

const std::vector<std::string> error_box = {
    " ╔═══════════════╗",
    " ║ Error in Data ║",
    " ╚═══════════════╝",
    "",
};

struct RefusalCase {
  const char* name;
  console::ScriptStep choose;
  std::string first, second;
};

class RectangleRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RectangleRefusal, ShowsTheErrorBoxAndNoSheet) {
  fresh_worksheet();
  worksheet::ws.perimeter = -1;
  worksheet::ws.data_error = "no";
  const RefusalCase& c = GetParam();
  ScriptRun run =
      run_script(figures::rectangle_menu,
                 {c.choose, keys(c.first + "\r"), keys(c.second + "\r"), key("x"), key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 5u);
  EXPECT_TRUE(rows_are(run.frame(3), 1, error_box));
  EXPECT_TRUE(rows_are(run.frame(4), 1, rectangle_menu_screen));
  EXPECT_EQ(worksheet::ws.perimeter, -1);
  EXPECT_EQ(worksheet::ws.data_error, "no");
}

INSTANTIATE_TEST_SUITE_P(
    RectangleMenu, RectangleRefusal,
    ::testing::Values(RefusalCase{"diagonal_shorter_than_length", key(k::f2), "7", "5"},
                      RefusalCase{"diagonal_shorter_than_width", key(k::f4), "6", "5.9"},
                      RefusalCase{"area_too_large_for_diagonal", key(k::f6), "4", "10"}),
    [](const auto& p) { return std::string(p.param.name); });

struct CancelCase {
  const char* name;
  std::vector<console::ScriptStep> steps;  // from the menu choice to the cancel
  double length;                           // afterwards (-1: untouched)
};

class RectangleCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(RectangleCancel, ReturnsToTheRectangleMenuWithNothingComputed) {
  fresh_worksheet();
  worksheet::Worksheet& w = worksheet::ws;
  w.length = w.width = w.perimeter = w.x = -1;
  const CancelCase& c = GetParam();
  std::vector<console::ScriptStep> script = c.steps;
  script.push_back(key(k::esc));
  ScriptRun run = run_script(figures::rectangle_menu, script);
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), c.steps.size() + 1);
  EXPECT_TRUE(rows_are(run.last(), 1, rectangle_menu_screen));
  EXPECT_EQ(w.length, c.length);
  EXPECT_EQ(w.width, -1);
  EXPECT_EQ(w.perimeter, -1);
  EXPECT_EQ(w.x, -1);
}

INSTANTIATE_TEST_SUITE_P(
    RectangleMenu, RectangleCancel,
    ::testing::Values(CancelCase{"first_prompt", {key(k::f1), key(k::esc)}, -1},
                      // The accepted first value stays.
                      CancelCase{"second_prompt", {key(k::f1), keys("4\r"), click(1, 4)}, 4}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
