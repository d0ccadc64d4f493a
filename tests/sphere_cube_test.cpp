// Sphere and cube: their menus' rows, which label each key and cell reaches, and the sheets of
// worked examples reached by key and by click.
#include "screens/sphere_cube.h"

#include <gtest/gtest.h>

#include <ostream>

#include "figure_support.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;
using console::keys::esc;
using console::keys::f1;
using console::keys::f2;
using console::keys::f3;

// Builds the 17 rows expected of either menu, to be compared from screen row 1. The element at
// index i is therefore row i + 1: the first pair of labels lands on row 7, the third label on row
// 10 and Esc on row 13, the same rows the cell polls below use. The arguments are full rows,
// borders included, so a new label text must keep its padding or the right border moves.
std::vector<std::string> menu_of(const std::string& title, const std::string& first_pair,
                                 const std::string& third) {
  // The order of these strings is the screen layout. Adding or dropping one shifts the rows under
  // it, and the row numbers in the poll cases and the clicks have to follow.
  return {
      "      ╔═══════════════════════════════════════════════════════════╗",
      title,
      "      ╠═══════════════════════════════════════════════════════════╣",
      "      ║  Given:                                                   ║",
      "      ║                                                           ║",
      "      ║  ╔════╗                       ╔════╗                      ║",
      first_pair,
      "      ║  ╚════╝                       ╚════╝                      ║",
      "      ║  ╔════╗                                                   ║",
      third,
      "      ║  ╚════╝                                                   ║",
      "      ║  ╔═════╗                                                  ║",
      "      ║  ║ Esc ║ Main Menu                                        ║",
      "      ║  ╚═════╝                                                  ║",
      "      ║                                                           ║",
      "      ╚═══════════════════════════════════════════════════════════╝",
      "",
  };
}

// The two screens differ in the title and the label texts but not in where F1, F2 and F3 stand,
// which is what lets one table of polls serve both menus.
const std::vector<std::string> sphere_screen =
    menu_of("      ║                    Sphere Menu                            ║",
            "      ║  ║ F1 ║ Radius                ║ F2 ║ Diameter             ║",
            "      ║  ║ F3 ║ Volume                                            ║");
const std::vector<std::string> cube_screen =
    menu_of("      ║                    Cube Menu                              ║",
            "      ║  ║ F1 ║ Side                  ║ F2 ║ Volume               ║",
            "      ║  ║ F3 ║ Diagonal                                          ║");

class SphereCubePoll : public ::testing::TestWithParam<PollCase> {};

// A case has to hold for both menu tables. The streamed word tells which of the two failed, since
// the case name alone does not.
TEST_P(SphereCubePoll, BothMenusReachTheLabel) {
  const PollCase& c = GetParam();
  EXPECT_EQ(label_taken(screens::sphere_menu_table(), c), c.expected) << "sphere";
  EXPECT_EQ(label_taken(screens::cube_menu_table(), c), c.expected) << "cube";
}

// Cells are column, then row, counted from 1: on row 7 the F of F1 is in column 12 and its digit
// in 13, while F2 takes 41 and 42. In the last two cases the key and the mouse point at different
// labels. F2 wins once through the mouse and once through the key, so the outcome follows the
// label and not the device.
INSTANTIATE_TEST_SUITE_P(
    Menus, SphereCubePoll,
    ::testing::Values(
        key_poll("esc_key", esc, "Esc"), key_poll("f1_key", f1, "F1"), key_poll("f2_key", f2, "F2"),
        key_poll("f3_key", f3, "F3"), key_poll("f4_key_nothing", console::keys::f4, "none"),
        key_poll("letter_nothing", "v", "none"), key_poll("digit_1", "1", "F1"),
        key_poll("digit_2", "2", "F2"), key_poll("digit_3", "3", "F3"),
        key_poll("digit_4_nothing", "4", "none"), cell_poll("esc_label", 12, 13, "Esc"),
        cell_poll("circle_menus_esc_row", 12, 16, "none"), cell_poll("f1_label", 13, 7, "F1"),
        cell_poll("f2_label", 41, 7, "F2"), cell_poll("f3_label", 12, 10, "F3"),
        // The third label stands alone on its line.
        cell_poll("no_label_right_of_f3", 41, 10, "none"),
        PollCase{"held_f2_beats_f3_key", f3, 1, 42, 7, "F2"},
        PollCase{"f2_key_beats_held_f3", f2, 1, 12, 10, "F2"}),
    [](const auto& p) { return std::string(p.param.name); });

using SphereCubeScreen = FreshWorksheet;

TEST_F(SphereCubeScreen, MenusDrawTheirRows) {
  EXPECT_TRUE(rows_are(run_script(screens::sphere_menu, {}).frame(0), 1, sphere_screen));
  EXPECT_TRUE(rows_are(run_script(screens::cube_menu, {}).frame(0), 1, cube_screen));
}

// One worked example: a choice made on the menu, a number typed at the prompt, and the sheet that
// must follow.
struct SheetCase {
  const char* name;
  void (*menu)();
  ScriptStep choice;
  // Compared as the beginning of row 5, so whatever stands to its right on that row is not
  // checked.
  std::string question;
  std::string typed;  // ended by Enter
  // The rows expected from screen row 1 down. Their count matters too, because the expected cursor
  // row is derived from it.
  std::vector<std::string> sheet;
};

// Found by googletest through argument-dependent lookup, so that a failure shows the case's name
// in place of the struct's raw bytes.
void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class SphereCubeSheet : public FreshWorksheetTable<SheetCase> {};

// Frames: the menu, the prompt, the sheet, the menu again.
TEST_P(SphereCubeSheet, PromptThenSheetThenMenuAgain) {
  const SheetCase& c = GetParam();
  // Four steps for four frames: the choice answers the menu, the number with its Enter answers the
  // prompt, x dismisses the sheet, and Esc answers the menu that comes back.
  ScriptRun run = run_script(c.menu, {c.choice, keys(c.typed + "\r"), key("x"), key(esc)});
  ASSERT_FALSE(run.script_ended);
  // Asserted, not just expected, because frames 1 to 3 are indexed below.
  ASSERT_EQ(run.frames().size(), 4u);
  EXPECT_TRUE(run.frame(1).row_text(5).starts_with(c.question));
  const Frame& shown = run.frame(2);
  EXPECT_TRUE(rows_are(shown, 1, c.sheet));
  // No empty line after the last one: the cursor stands just below it.
  EXPECT_EQ(shown.screen.row, static_cast<int>(c.sheet.size()) + 1);
  // Row 2 is the title row, which is enough to tell that the same menu came back.
  EXPECT_EQ(trimmed_row(run.frame(3), 2), trimmed_row(run.frame(0), 2));
}

// The leading spaces belong to the expected title, and they differ between the two figures.
const std::string sphere_title = "                                 Sphere";
const std::string cube_title = "                             Cube";

// Between the two menus, F1, F2 and F3 are each reached once by key and once by click. At radius 3
// the volume and the surface area are both 36 pi, 113.0973, so the other sphere cases are the ones
// that tell the two formulas apart. Diameter 20000 gives values too wide for their column, shown
// by a leading %: the area 4 pi 10000^2 is written out in full, while the volume, about 4.19e12,
// appears as 41887.9020 times 10^8.
INSTANTIATE_TEST_SUITE_P(
    Examples, SphereCubeSheet,
    ::testing::Values(
        SheetCase{"sphere_radius", screens::sphere_menu, key(f1), "║ Enter Radius: ", "3",
                  sheet(sphere_title,
                        {
                            "                      Radius  =       3.0000",
                            "                    Diameter  =       6.0000",
                            "                      Volume  =     113.0973",
                            "                Surface Area  =     113.0973",
                        })},
        SheetCase{"sphere_diameter_overflowing", screens::sphere_menu, click(41, 7),
                  "║ Enter Diameter: ", "20000",
                  sheet(sphere_title,
                        {
                            "                      Radius  =   10000.0000",
                            "                    Diameter  =   20000.0000",
                            "                      Volume  =  % 41887.9020D+08",
                            "                Surface Area  =  %1256637061.4359",
                        })},
        SheetCase{"sphere_volume", screens::sphere_menu, key(f3), "║ Enter Volume: ", "1000",
                  sheet(sphere_title,
                        {
                            "                      Radius  =       6.2035",
                            "                    Diameter  =      12.4070",
                            "                      Volume  =    1000.0000",
                            "                Surface Area  =     483.5976",
                        })},
        SheetCase{"cube_side", screens::cube_menu, click(12, 7), "║ Enter Side: ", "2",
                  sheet(cube_title,
                        {
                            "                   Side Length  =       2.0000",
                            "                        Volume  =       8.0000",
                            "                      Diagonal  =       3.4641",
                            "                  Surface Area  =      24.0000",
                        })},
        // A true cube root: a power of a single-precision third would show 600.0001.
        SheetCase{"cube_volume", screens::cube_menu, key(f2), "║ Enter Volume: ", "1000",
                  sheet(cube_title,
                        {
                            "                   Side Length  =      10.0000",
                            "                        Volume  =    1000.0000",
                            "                      Diagonal  =      17.3205",
                            "                  Surface Area  =     600.0000",
                        })},
        SheetCase{"cube_diagonal_by_click", screens::cube_menu, click(13, 10),
                  "║ Enter Diagonal: ", "3",
                  sheet(cube_title,
                        {
                            "                   Side Length  =       1.7321",
                            "                        Volume  =       5.1962",
                            "                      Diagonal  =       3.0000",
                            "                  Surface Area  =      18.0000",
                        })}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
