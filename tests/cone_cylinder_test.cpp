// Cone and cylinder: their menus' rows and hot spots, the sheets of worked examples reached by
// key and by click, and cancelled prompts that bring the menu back with nothing computed.
#include "figures/cone_cylinder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figure_support.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using console::keys::esc;
using console::keys::f1;
using console::keys::f2;
using console::keys::f3;

std::vector<std::string> menu_titled(const std::string& title) {
  return {
      "      ╔═══════════════════════════════════════════════════════════╗",
      title,
      "      ╠═══════════════════════════════════════════════════════════╣",
      "      ║  Given:                                                   ║",
      "      ║                                                           ║",
      "      ║  ╔════╗                       ╔════╗                      ║",
      "      ║  ║ F1 ║ Radius & Height       ║ F2 ║ Diameter & Height    ║",
      "      ║  ╚════╝                       ╚════╝                      ║",
      "      ║  ╔═════╗                                                  ║",
      "      ║  ║ Esc ║ Main Menu                                        ║",
      "      ║  ╚═════╝                                                  ║",
      "      ║                                                           ║",
      "      ╚═══════════════════════════════════════════════════════════╝",
      "",
  };
}

const std::vector<std::string> cone_screen =
    menu_titled("      ║                    Cone Menu                              ║");
const std::vector<std::string> cylinder_screen =
    menu_titled("      ║                    Cylinder Menu                          ║");

class ConeCylinderPoll : public ::testing::TestWithParam<PollCase> {};

TEST_P(ConeCylinderPoll, BothMenusTakeTheFirstTestThatHolds) {
  const PollCase& c = GetParam();
  // Every choice of these menus hides the pointer, a key choice included.
  expect_poll_takes({&figures::cone_menu_table(), &figures::cylinder_menu_table()}, c);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, ConeCylinderPoll,
    ::testing::Values(
        PollCase{"esc_key", esc, 0, 1, 1, 0}, PollCase{"f1_key", f1, 0, 1, 1, 1},
        PollCase{"f2_key", f2, 0, 1, 1, 2}, PollCase{"f3_key_nothing", f3, 0, 1, 1, -1},
        PollCase{"digit_nothing", "1", 0, 1, 1, -1},
        PollCase{"enter_nothing", console::keys::enter, 0, 1, 1, -1},
        PollCase{"esc_label_first", "", 1, 12, 10, 0}, PollCase{"esc_label_last", "", 1, 14, 10, 0},
        PollCase{"left_of_esc_label", "", 1, 11, 10, -1},
        PollCase{"right_of_esc_label", "", 1, 15, 10, -1},
        PollCase{"circle_menus_esc_row", "", 1, 12, 16, -1}, PollCase{"f1_label", "", 1, 12, 7, 1},
        PollCase{"f1_label_second", "", 1, 13, 7, 1}, PollCase{"left_of_f1", "", 1, 11, 7, -1},
        PollCase{"right_of_f1", "", 1, 14, 7, -1}, PollCase{"above_f1", "", 1, 12, 6, -1},
        PollCase{"f2_label", "", 1, 41, 7, 2}, PollCase{"f2_label_second", "", 1, 42, 7, 2},
        PollCase{"left_of_f2", "", 1, 40, 7, -1}, PollCase{"right_of_f2", "", 1, 43, 7, -1},
        PollCase{"choice_name", "", 1, 20, 7, -1}, PollCase{"right_button", "", 2, 12, 7, -1},
        PollCase{"both_buttons", "", 3, 41, 7, -1},
        PollCase{"held_f1_beats_f2_key", f2, 1, 12, 7, 1},
        PollCase{"held_esc_beats_f1_key", f1, 1, 13, 10, 0},
        PollCase{"esc_key_beats_held_f2", esc, 1, 41, 7, 0}),
    [](const auto& p) { return std::string(p.param.name); });

class ConeCylinderScreen : public ::testing::Test {
 protected:
  void SetUp() override { fresh_worksheet(); }
};

TEST_F(ConeCylinderScreen, MenusDrawTheirRows) {
  EXPECT_TRUE(rows_are(run_script(figures::cone_menu, {}).frame(0), 1, cone_screen));
  EXPECT_TRUE(rows_are(run_script(figures::cylinder_menu, {}).frame(0), 1, cylinder_screen));
}

struct SheetCase {
  const char* name;
  void (*menu)();
  ScriptStep choice;
  std::string first_question;
  std::string first, height;  // typed, each ended by Enter
  std::vector<std::string> sheet;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class ConeCylinderSheet : public ConeCylinderScreen,
                          public ::testing::WithParamInterface<SheetCase> {};

// Frames: the menu, the first prompt, the height prompt, the sheet, the menu again.
TEST_P(ConeCylinderSheet, PromptsThenSheetThenMenuAgain) {
  const SheetCase& c = GetParam();
  ScriptRun run = run_script(
      c.menu, {c.choice, keys(c.first + "\r"), keys(c.height + "\r"), key("x"), key(esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 5u);
  EXPECT_TRUE(run.frame(1).row_text(5).starts_with(c.first_question));
  EXPECT_TRUE(run.frame(2).row_text(5).starts_with("║ Enter Height: "));
  const Frame& shown = run.frame(3);
  EXPECT_TRUE(rows_are(shown, 1, c.sheet));
  // No empty line after the last one: the cursor stands just below it.
  EXPECT_EQ(shown.screen.row, static_cast<int>(c.sheet.size()) + 1);
  EXPECT_EQ(trimmed_row(run.frame(4), 2), trimmed_row(run.frame(0), 2));
}

const std::vector<std::string> cone_3_4 =
    sheet("                                Cone",  //
          {
              "                         Radius  =       3.0000",
              "                       Diameter  =       6.0000",
              "                         Height  =       4.0000",
              "                         Volume  =      37.6991",
              "                   Slant Height  =       5.0000",
              "                Lateral Surface  =      47.1239",
              "                  Total Surface  =      75.3982",
          });

const std::vector<std::string> cylinder_3_4 =
    sheet("                                Cylinder",  //
          {
              "                       Radius  =       3.0000",
              "                     Diameter  =       6.0000",
              "                       Height  =       4.0000",
              "                       Volume  =     113.0973",
              "                 Surface Area  =     131.9469",
          });

INSTANTIATE_TEST_SUITE_P(
    Examples, ConeCylinderSheet,
    ::testing::Values(SheetCase{"cone_radius", figures::cone_menu, key(f1), "║ Enter Radius: ", "3",
                                "4", cone_3_4},
                      SheetCase{"cone_diameter_by_click", figures::cone_menu, click(42, 7),
                                "║ Enter Diameter: ", "6", "4", cone_3_4},
                      // An exact third: a single-precision one would show 785398.1868.
                      SheetCase{"cone_large_volume", figures::cone_menu, key(f1),
                                "║ Enter Radius: ", "50", "300",
                                sheet("                                Cone",  //
                                      {
                                          "                         Radius  =      50.0000",
                                          "                       Diameter  =     100.0000",
                                          "                         Height  =     300.0000",
                                          "                         Volume  =  785398.1634",
                                          "                   Slant Height  =     304.1381",
                                          "                Lateral Surface  =   47773.9052",
                                          "                  Total Surface  =   55627.8868",
                                      })},
                      SheetCase{"cylinder_radius_by_click", figures::cylinder_menu, click(13, 7),
                                "║ Enter Radius: ", "3", "4", cylinder_3_4},
                      SheetCase{"cylinder_diameter", figures::cylinder_menu, key(f2),
                                "║ Enter Diameter: ", "6", "4", cylinder_3_4},
                      SheetCase{"cylinder_overflowing", figures::cylinder_menu, key(f1),
                                "║ Enter Radius: ", "1000", "2000",
                                sheet("                                Cylinder",  //
                                      {
                                          "                       Radius  =    1000.0000",
                                          "                     Diameter  =    2000.0000",
                                          "                       Height  =    2000.0000",
                                          "                       Volume  =  %6283185307.1796",
                                          "                 Surface Area  =  %18849555.9215",
                                      })}),
    [](const auto& p) { return std::string(p.param.name); });

// A cancelled prompt ends the choice: the menu comes back and nothing is computed; what the
// first prompt accepted stays.
TEST_F(ConeCylinderScreen, CancelAtTheHeightKeepsTheBaseAndComputesNothing) {
  worksheet::ws.volume = -1;
  worksheet::ws.surface_area = -1;
  ScriptRun run = run_script(figures::cylinder_menu, {key(f2), keys("6\r"), key(esc), key(esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 4u);
  EXPECT_TRUE(rows_are(run.frame(3), 1, cylinder_screen));
  EXPECT_EQ(worksheet::ws.diameter, 6);
  EXPECT_EQ(worksheet::ws.radius, 3);
  EXPECT_EQ(worksheet::ws.volume, -1);
  EXPECT_EQ(worksheet::ws.surface_area, -1);
}

TEST_F(ConeCylinderScreen, CancelAtTheFirstPromptReturnsToTheMenu) {
  worksheet::ws.volume = -1;
  ScriptRun run = run_script(figures::cone_menu, {key(f1), key(esc), key(esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  EXPECT_TRUE(rows_are(run.frame(2), 1, cone_screen));
  EXPECT_EQ(worksheet::ws.radius, 0);
  EXPECT_EQ(worksheet::ws.volume, -1);
}

}  // namespace
