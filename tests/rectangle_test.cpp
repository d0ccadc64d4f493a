// The rectangle menu: which label each key and cell reaches, the sheet from each pair of givens
// (the longer side as length from area and diagonal, a diagonal equal to a side) and the error
// box for impossible data.
#include "screens/rectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "figure_support.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
namespace k = console::keys;

// The rows expected from the top of the screen: index 0 is row 1, and the trailing empty string
// asks for a blank row 20. The cell cases below are read off this picture, as column then row: F1
// stands in columns 12 and 13 of row 7, F2 in columns 41 and 42 of the same row. Moving a box here
// means changing those cases and the two clicks among the sheet cases as well.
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

// --- Which label each key and cell reaches ----------------------------------------------------

class RectanglePoll : public ::testing::TestWithParam<PollCase> {};

// Hands the menu's own table one poll, a key, a clicked cell or both, and compares the label taken
// by its name, with "none" expected where nothing should match. The test stops at the label; what
// the six choices then ask and show is left to the sheet tests below.
TEST_P(RectanglePoll, ReachesTheLabel) {
  EXPECT_EQ(label_taken(screens::rectangle_menu_table(), GetParam()), GetParam().expected);
}

// F1 to F6 are each reached three ways, by function key, by digit and by a cell inside the box,
// while Esc has its key and its cell. The right arrow and 7 check that a key next to the accepted
// ones takes no label. The last case offers the F6 key and a click on the Esc box in the same
// poll, and the click must win.
INSTANTIATE_TEST_SUITE_P(
    RectangleMenu, RectanglePoll,
    ::testing::Values(key_poll("key_esc", k::esc, "Esc"), key_poll("key_f1", k::f1, "F1"),
                      key_poll("key_f2", k::f2, "F2"), key_poll("key_f3", k::f3, "F3"),
                      key_poll("key_f4", k::f4, "F4"), key_poll("key_f5", k::f5, "F5"),
                      key_poll("key_f6", k::f6, "F6"),
                      key_poll("key_right_nothing", k::right, "none"), key_poll("key_1", "1", "F1"),
                      key_poll("key_2", "2", "F2"), key_poll("key_3", "3", "F3"),
                      key_poll("key_4", "4", "F4"), key_poll("key_5", "5", "F5"),
                      key_poll("key_6", "6", "F6"), key_poll("key_7_nothing", "7", "none"),
                      cell_poll("f1_cell", 13, 7, "F1"), cell_poll("f2_cell", 41, 7, "F2"),
                      cell_poll("f3_cell", 12, 10, "F3"), cell_poll("f4_cell", 42, 10, "F4"),
                      cell_poll("f5_cell", 13, 13, "F5"), cell_poll("f6_cell", 42, 13, "F6"),
                      cell_poll("esc_cell", 13, 16, "Esc"),
                      PollCase{"click_on_esc_beats_f6_key", k::f6, 1, 13, 16, "Esc"}),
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

// One way to fill in a rectangle and everything that must follow from it: the choice in the menu,
// the two answers, the whole sheet and the second angle as stored. The cases are built by
// position, so the order of these fields is the order of the values in the table below.
struct SheetCase {
  // Becomes the last part of the test's name through the lambda that ends the table, so it must be
  // unique there and hold only letters, digits and underscores.
  const char* name;
  // Either a key or a click, so that the table can enter some choices through their cells.
  console::ScriptStep choose;
  // Kept as text because they are typed as keystrokes; the test adds the carriage return that ends
  // each answer. The order follows the prompts and not the name of the choice: area and diagonal
  // takes "5", the diagonal, before "12", the area.
  std::string first, second;  // typed into the two prompts, in the order asked
  std::vector<std::string> sheet;
  // These repeat what the sheet's Angle 2 line shows, 53 deg 7 min 48.3685 sec for the 4 by 3
  // rectangle, because the test also reads them from the worksheet. A change to one has to be made
  // in the other.
  double degrees2, minutes2, seconds2;  // angle 2's triple
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SheetCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

// The worksheet is one global shared by the tests in this program, and the checks of x, y and z
// against 0 make sense only if no earlier case has left values in it.
class RectangleSheet : public FreshWorksheetTable<SheetCase> {};

// Plays a whole visit to the menu: choose, answer two prompts, press a key at the sheet, leave
// with Esc. It then checks both what was drawn and what the worksheet holds, since a sheet rounded
// to four decimals could look right over a wrong stored value.
TEST_P(RectangleSheet, ShowsEveryQuantityThenTheMenuAgain) {
  const SheetCase& c = GetParam();
  // The five steps match five frames, counted from 0. Frame 3 is the sheet, on show until "x" is
  // pressed, and frame 4 is the menu drawn again, which Esc then leaves.
  ScriptRun run =
      run_script(screens::rectangle_menu,
                 {c.choose, keys(c.first + "\r"), keys(c.second + "\r"), key("x"), key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  // An ASSERT and not an EXPECT, because frames 3 and 4 are picked by number below; with another
  // count they would be different screens or not there at all.
  ASSERT_EQ(run.frames().size(), 5u);
  EXPECT_TRUE(rows_are(run.frame(3), 1, c.sheet));
  // The expected sheets are 21 rows long and end in the line of stars, so this is the row directly
  // beneath: nothing may be printed after the closing line.
  EXPECT_EQ(trimmed_row(run.frame(3), 22), "");
  // The full menu is compared again, not just its title, so remains of the sheet showing through
  // in these twenty rows would fail here.
  EXPECT_TRUE(rows_are(run.frame(4), 1, rectangle_menu_screen));
  // Degrees and minutes are whole numbers, so they are compared exactly. A carry gone wrong, such
  // as 52 min 60 sec in place of 53 min 0 sec, would show here or in the seconds.
  EXPECT_EQ(worksheet::ws.diagonal_angle2_deg, c.degrees2);
  EXPECT_EQ(worksheet::ws.diagonal_angle2_min, c.minutes2);
  // The table gives seconds to four decimals, so the stored value may differ by half a unit of the
  // last one: 48.3685 accepts 48.36845 to 48.36855.
  EXPECT_NEAR(worksheet::ws.diagonal_angle2_sec, c.seconds2, 5e-5);
  // The triangle's sides are no place of the rectangle's.
  EXPECT_EQ(worksheet::ws.x, 0);
  EXPECT_EQ(worksheet::ws.y, 0);
  EXPECT_EQ(worksheet::ws.z, 0);
}

// Worked through for diagonal 5 and area 12: D^4 - 4 A A = 625 - 576 = 49, whose root is 7; the
// squared length is (25 + 7) / 2 = 16, so the length is 4 and the width 12 / 4 = 3. For width 2
// and area 1000000 the length is 500000 and the perimeter 1000004. 500000.0000 just fills the 11
// columns of a field, while 1000000.0000 needs 12 and is printed whole behind a percent sign.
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
  // Ends the test's name, under the same limits as the name in SheetCase.
  const char* name;
  // Declared in the order the F6 prompts ask for them, the diagonal before the area.
  std::string diagonal, area;
  std::vector<std::string> sides;  // the length, width, area and diagonal lines
};

void PrintTo(const ThinCase& c, std::ostream* os) {
  *os << c.name;
}

// Built directly on GoogleTest's parameter class, so the test body has to call for the fresh
// worksheet itself.
class ThinRectangle : public ::testing::TestWithParam<ThinCase> {};

// Only F6 is used, since it is the choice that must find both sides at once. The check covers the
// four lines that carry the givens and the sides, and leaves the perimeter and the angles to the
// full sheets above.
TEST_P(ThinRectangle, AreaAndDiagonalGiveTheSidesBack) {
  // Has to come before the script runs: the last check reads the worksheet, which would otherwise
  // start with the sides of an earlier case.
  fresh_worksheet();
  const ThinCase& c = GetParam();
  ScriptRun run = run_script(screens::rectangle_menu, {key(k::f6), keys(c.diagonal + "\r"),
                                                       keys(c.area + "\r"), key("x"), key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  // Frame 3 is read next, so a run with another number of frames stops here.
  ASSERT_EQ(run.frames().size(), 5u);
  const Frame& sheet = run.frame(3);
  // Row 2 tells a sheet from the error box, which has its message on that row. Stopping here makes
  // a refusal show up as one clear failure and not as four wrong lines.
  ASSERT_EQ(trimmed_row(sheet, 2), "                             RECTANGLE");
  for (std::size_t i = 0; i < c.sides.size(); ++i) {
    // The quantities stand on every second row from row 5: length on 5, width on 7, area on 9 and
    // diagonal on 11, for i from 0 to 3.
    EXPECT_EQ(trimmed_row(sheet, 5 + 2 * static_cast<int>(i)), c.sides[i]);
  }
  // Compares the stored values, not the rounded ones on the sheet, to hold the rule that F6 makes
  // the longer side the length. Equality is allowed, as a square has no longer side.
  EXPECT_GE(worksheet::ws.length, worksheet::ws.width);
}

// With diagonal 100000 and area 1 the width is about 0.00001. Its square, 1e-10, is far below what
// a double can keep beside 1e10, so subtracting squares would give 0 and lose the area; 1 / 100000
// keeps it, though the width still prints as 0.0000. The case 13 and 60 is an ordinary rectangle
// for comparison: 28561 - 14400 = 14161, root 119, (169 + 119) / 2 = 144, so 12 by 5.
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

// --- Impossible data --------------------------------------------------------------

const std::vector<std::string> error_box = {
    " ╔═══════════════╗",
    " ║ Error in Data ║",
    " ╚═══════════════╝",
    "",
};

// Holds no expected output, because every case must end in the same error box.
struct RefusalCase {
  const char* name;
  console::ScriptStep choose;
  std::string first, second;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

// Shares the worksheet base of the sheet tests; the test then plants its own marks in the
// worksheet on top.
class RectangleRefusal : public FreshWorksheetTable<RefusalCase> {};

// The refusal comes only after both answers are typed, so the script has the same five steps as
// for a sheet, with the error box standing where the sheet would be.
TEST_P(RectangleRefusal, ShowsTheErrorBoxAndNoSheet) {
  // No rectangle has a negative perimeter, so -1 is a mark that any computed result would
  // overwrite.
  worksheet::ws.perimeter = -1;
  // Set by hand so that the check at the end compares with a known start.
  worksheet::ws.data_error = worksheet::DataError::no;
  const RefusalCase& c = GetParam();
  ScriptRun run =
      run_script(screens::rectangle_menu,
                 {c.choose, keys(c.first + "\r"), keys(c.second + "\r"), key("x"), key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 5u);
  // The box takes rows 1 to 3, and the empty fourth entry asks for a blank row beneath it.
  EXPECT_TRUE(rows_are(run.frame(3), 1, error_box));
  EXPECT_TRUE(rows_are(run.frame(4), 1, rectangle_menu_screen));
  // The mark is still there, so the refused data left no perimeter behind.
  EXPECT_EQ(worksheet::ws.perimeter, -1);
  // Looks at the flag after the menu has returned: a refusal must not leave it raised for whatever
  // runs next.
  EXPECT_EQ(worksheet::ws.data_error, worksheet::DataError::no);
}

// Each case fails by a negative number under a root. Length 7 with diagonal 5 gives 25 - 49 = -24,
// and width 6 with diagonal 5.9 gives 34.81 - 36 = -1.19. A diagonal of 4 holds at most a square
// of area 16 / 2 = 8, so area 10 gives 256 - 400 = -144. The equal cases, where the difference is
// 0, are accepted and stand among the sheets.
INSTANTIATE_TEST_SUITE_P(
    RectangleMenu, RectangleRefusal,
    ::testing::Values(RefusalCase{"diagonal_shorter_than_length", key(k::f2), "7", "5"},
                      RefusalCase{"diagonal_shorter_than_width", key(k::f4), "6", "5.9"},
                      RefusalCase{"area_too_large_for_diagonal", key(k::f6), "4", "10"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
