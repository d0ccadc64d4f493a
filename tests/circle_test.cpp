// The circle menu: its rows, which label each key and cell reaches, the return after Esc, and
// the circle sheet from each of the four given quantities, then the menu again.
#include "screens/circle.h"

#include <gtest/gtest.h>

#include <ostream>

#include "console/console.h"
#include "figure_support.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;
namespace k = console::keys;

const std::vector<std::string> circle_menu_screen = {
    "      ╔═══════════════════════════════════════════════════════════╗",
    "      ║                    Circle Menu                            ║",
    "      ╠═══════════════════════════════════════════════════════════╣",
    "      ║  Given:                                                   ║",
    "      ║                                                           ║",
    "      ║  ╔════╗                       ╔════╗                      ║",
    "      ║  ║ F1 ║ Diameter              ║ F2 ║ Radius               ║",
    "      ║  ╚════╝                       ╚════╝                      ║",
    "      ║  ╔════╗                       ╔════╗                      ║",
    "      ║  ║ F3 ║ Area                  ║ F4 ║ Circumference        ║",
    "      ║  ╚════╝                       ╚════╝                      ║",
    "      ║  ╔════╗                       ╔════╗                      ║",
    "      ║  ║ F5 ║ Sector                ║ F6 ║ Sector of an Annulus ║",
    "      ║  ╚════╝                       ╚════╝                      ║",
    "      ║  ╔═════╗                                                  ║",
    "      ║  ║ Esc ║ Main Menu                                        ║",
    "      ║  ╚═════╝                                                  ║",
    "      ║                                                           ║",
    "      ╚═══════════════════════════════════════════════════════════╝",
    "",
};

// --- Which label each key and cell reaches ----------------------------------------------------

class CirclePoll : public ::testing::TestWithParam<PollCase> {};

TEST_P(CirclePoll, ReachesTheLabel) {
  EXPECT_EQ(label_taken(screens::circle_menu_table(), GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    CircleMenu, CirclePoll,
    ::testing::Values(
        key_poll("key_esc", k::esc, "Esc"), key_poll("key_f1", k::f1, "F1"),
        key_poll("key_f2", k::f2, "F2"), key_poll("key_f3", k::f3, "F3"),
        key_poll("key_f4", k::f4, "F4"), key_poll("key_f5", k::f5, "F5"),
        key_poll("key_f6", k::f6, "F6"), key_poll("key_f7_nothing", k::extended(65), "none"),
        key_poll("key_enter_nothing", k::enter, "none"),
        key_poll("key_letter_nothing", "a", "none"),
        // The digits 1 to 6 reach the labels F1 to F6; the others nothing.
        key_poll("key_1", "1", "F1"), key_poll("key_2", "2", "F2"), key_poll("key_3", "3", "F3"),
        key_poll("key_4", "4", "F4"), key_poll("key_5", "5", "F5"), key_poll("key_6", "6", "F6"),
        key_poll("key_7_nothing", "7", "none"), key_poll("key_0_nothing", "0", "none"),
        // One cell of each label, first and second cells mixed on each side.
        cell_poll("f1_cell", 12, 7, "F1"), cell_poll("f2_cell", 42, 7, "F2"),
        cell_poll("f3_cell", 13, 10, "F3"), cell_poll("f4_cell", 41, 10, "F4"),
        cell_poll("f5_cell", 12, 13, "F5"), cell_poll("f6_cell", 42, 13, "F6"),
        cell_poll("esc_cell", 14, 16, "Esc"), cell_poll("choice_name", 20, 13, "none"),
        // A key and a held button in the same pass: the earlier in the table wins.
        PollCase{"esc_beats_click_on_f1", k::esc, 1, 12, 7, "Esc"},
        PollCase{"click_on_esc_beats_f1_key", k::f1, 1, 13, 16, "Esc"},
        PollCase{"key_beats_its_own_click", k::f3, 1, 12, 10, "F3"},
        PollCase{"click_on_f1_beats_f6_key", k::f6, 1, 12, 7, "F1"},
        PollCase{"f2_key_beats_click_on_f3", k::f2, 1, 12, 10, "F2"}),
    [](const auto& p) { return std::string(p.param.name); });

// --- The menu on screen -----------------------------------------------------------------------

using CircleScreen = FreshWorksheet;

TEST_F(CircleScreen, MenuIsDrawnAndEscReturns) {
  ScriptRun run = run_script(screens::circle_menu, {key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 1u);
  EXPECT_TRUE(rows_are(run.frame(0), 1, circle_menu_screen));
  EXPECT_TRUE(run.frame(0).pointer_visible);
}

TEST_F(CircleScreen, ClickOnEscLabelReturnsAndHidesThePointer) {
  ScriptRun run = run_script(screens::circle_menu, {click(14, 16)});
  EXPECT_FALSE(run.script_ended);
  EXPECT_LT(console::mouse_level(), 0);  // hidden on the way out
}

// --- The circle sheet from each given -----------------------------------------------------------

struct SheetCase {
  const char* name;
  console::ScriptStep choose;
  std::string typed;
  std::vector<std::string> sheet;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class CircleSheet : public FreshWorksheetTable<SheetCase> {};

TEST_P(CircleSheet, ShowsEveryQuantityThenTheMenuAgain) {
  const SheetCase& c = GetParam();
  ScriptRun run =
      run_script(screens::circle_menu, {c.choose, keys(c.typed + "\r"), key("x"), key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 4u);
  const Frame& sheet = run.frame(2);
  EXPECT_TRUE(rows_are(sheet, 1, c.sheet));
  EXPECT_EQ(sheet.screen.row, 12);  // the sheet ends with its empty eleventh line
  EXPECT_EQ(trimmed_row(sheet, 12), "");
  EXPECT_TRUE(rows_are(run.frame(3), 1, circle_menu_screen));
}

INSTANTIATE_TEST_SUITE_P(
    CircleMenu, CircleSheet,
    ::testing::Values(
        SheetCase{"from_diameter",
                  key(k::f1),
                  "10",
                  {
                      "",
                      "                             Circle",
                      "",
                      "                    Radius   =        5.0000",
                      "",
                      "                  Diameter   =       10.0000",
                      "",
                      "                      Area   =       78.5398",
                      "",
                      "             Circumference   =       31.4159",
                      "",
                  }},
        SheetCase{"from_radius",
                  click(41, 7),
                  "2",
                  {
                      "",
                      "                             Circle",
                      "",
                      "                    Radius   =        2.0000",
                      "",
                      "                  Diameter   =        4.0000",
                      "",
                      "                      Area   =       12.5664",
                      "",
                      "             Circumference   =       12.5664",
                      "",
                  }},
        SheetCase{"from_area",
                  key(k::f3),
                  "1",
                  {
                      "",
                      "                             Circle",
                      "",
                      "                    Radius   =        0.5642",
                      "",
                      "                  Diameter   =        1.1284",
                      "",
                      "                      Area   =        1.0000",
                      "",
                      "             Circumference   =        3.5449",
                      "",
                  }},
        // Too wide for the fields: the full "%" form, and the exponent form for the area.
        SheetCase{"from_large_circumference",
                  key(k::f4),
                  "10000000",
                  {
                      "",
                      "                             Circle",
                      "",
                      "                    Radius   =   %1591549.4309",
                      "",
                      "                  Diameter   =   %3183098.8618",
                      "",
                      "                      Area   =   % 79577.4715D+08",
                      "",
                      "             Circumference   =   %10000000.0000",
                      "",
                  }}),
    [](const auto& p) { return std::string(p.param.name); });

// --- A click acts once ---------------------------------------------------------------------------

// Whether a frame shows the circle menu.
bool shows_menu(const Frame& f) {
  return rows_are(f, 1, circle_menu_screen);
}

// The click that acknowledges a sheet lands on the "F1" label of the menu that comes back: held
// for any time, it opens nothing there.
class HeldAcknowledgingClick : public ::testing::TestWithParam<int> {};

TEST_P(HeldAcknowledgingClick, OpensNothingInTheMenuBeneath) {
  fresh_worksheet();
  ScriptRun run = run_script(
      screens::circle_menu,
      joined({{key(k::f1), keys("10\r")}, held_click(12, 7, GetParam()), {key(k::esc)}}));
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(run.backend->steps_left(), 0u);
  ASSERT_GE(run.frames().size(), 4u);
  EXPECT_EQ(run.frame(2).row_text(2).find("Circle"), 29u);  // the sheet took the press
  for (std::size_t i = 3; i < run.frames().size(); ++i) {
    EXPECT_TRUE(shows_menu(run.frame(i))) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(CircleMenu, HeldAcknowledgingClick, ::testing::Values(0, 50, 200),
                         [](const auto& p) { return std::to_string(p.param) + "_ms"; });

// The press on "F1" opened the diameter prompt; Esc cancels it while the button is still down
// on the label: the menu comes back and waits for the release without opening the prompt again.
class HeldLabelAfterCancel : public ::testing::TestWithParam<int> {};

TEST_P(HeldLabelAfterCancel, DoesNotOpenThePromptAgain) {
  fresh_worksheet();
  std::vector<ScriptStep> script = {press(12, 7), key(k::esc)};
  script.insert(script.end(), static_cast<std::size_t>(GetParam()), idle());
  script.insert(script.end(), {release(12, 7), key(k::esc)});
  ScriptRun run = run_script(screens::circle_menu, script);
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(run.backend->steps_left(), 0u);
  ASSERT_EQ(run.frames().size(), 4u);
  EXPECT_TRUE(run.frame(1).row_text(5).starts_with("║ Enter Diameter:"));
  EXPECT_TRUE(shows_menu(run.frame(2)));
  EXPECT_TRUE(shows_menu(run.frame(3)));
  for (const Frame& f : run.frames()) EXPECT_EQ(f.timeout_ms, -1);
}

INSTANTIATE_TEST_SUITE_P(CircleMenu, HeldLabelAfterCancel, ::testing::Values(0, 5, 20),
                         [](const auto& p) { return std::to_string(p.param) + "_idle_steps"; });

}  // namespace
