// The circle menu: its rows, which choice a key or a cell takes, the loop back after a sheet or
// a cancelled prompt, and the circle sheet from each of the four given quantities.
#include "figures/circle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "console/console.h"
#include "figure_support.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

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

// --- Which choice a poll takes ---------------------------------------------------------------

class CirclePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(CirclePick, TakesTheFirstChoiceThatHolds) {
  const PickCase& c = GetParam();
  EXPECT_EQ(key_taken(figures::circle_menu_table(), c), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    CircleMenu, CirclePick,
    ::testing::Values(
        PickCase{"key_esc", k::esc, 0, 1, 1, k::esc}, PickCase{"key_f1", k::f1, 0, 1, 1, k::f1},
        PickCase{"key_f2", k::f2, 0, 1, 1, k::f2}, PickCase{"key_f3", k::f3, 0, 1, 1, k::f3},
        PickCase{"key_f4", k::f4, 0, 1, 1, k::f4}, PickCase{"key_f5", k::f5, 0, 1, 1, k::f5},
        PickCase{"key_f6", k::f6, 0, 1, 1, k::f6},
        PickCase{"key_f7_nothing", k::extended(65), 0, 1, 1, ""},
        PickCase{"key_enter_nothing", k::enter, 0, 1, 1, ""},
        PickCase{"key_letter_nothing", "a", 0, 1, 1, ""},
        PickCase{"key_digit_nothing", "2", 0, 1, 1, ""},
        // Both cells of every label.
        PickCase{"f1_first_cell", "", 1, 12, 7, k::f1},
        PickCase{"f1_second_cell", "", 1, 13, 7, k::f1},
        PickCase{"f2_first_cell", "", 1, 41, 7, k::f2},
        PickCase{"f2_second_cell", "", 1, 42, 7, k::f2},
        PickCase{"f3_first_cell", "", 1, 12, 10, k::f3},
        PickCase{"f3_second_cell", "", 1, 13, 10, k::f3},
        PickCase{"f4_first_cell", "", 1, 41, 10, k::f4},
        PickCase{"f4_second_cell", "", 1, 42, 10, k::f4},
        PickCase{"f5_first_cell", "", 1, 12, 13, k::f5},
        PickCase{"f5_second_cell", "", 1, 13, 13, k::f5},
        PickCase{"f6_first_cell", "", 1, 41, 13, k::f6},
        PickCase{"f6_second_cell", "", 1, 42, 13, k::f6},
        PickCase{"esc_first_cell", "", 1, 12, 16, k::esc},
        PickCase{"esc_last_cell", "", 1, 14, 16, k::esc},
        // The blanks, box lines and names around the labels do nothing.
        PickCase{"left_box_line", "", 1, 10, 7, ""},
        PickCase{"left_blank_before", "", 1, 11, 7, ""},
        PickCase{"left_blank_after", "", 1, 14, 7, ""},
        PickCase{"left_box_line_after", "", 1, 15, 7, ""},
        PickCase{"right_box_line", "", 1, 39, 10, ""},
        PickCase{"right_blank_before", "", 1, 40, 10, ""},
        PickCase{"right_blank_after", "", 1, 43, 10, ""},
        PickCase{"right_box_line_after", "", 1, 44, 10, ""},
        PickCase{"choice_name", "", 1, 20, 13, ""}, PickCase{"box_above_label", "", 1, 12, 6, ""},
        PickCase{"box_below_label", "", 1, 41, 14, ""}, PickCase{"before_esc", "", 1, 11, 16, ""},
        PickCase{"after_esc", "", 1, 15, 16, ""}, PickCase{"right_button", "", 2, 12, 7, ""},
        PickCase{"both_buttons", "", 3, 41, 13, ""},
        // A key and a held button in the same poll: the earlier test wins.
        PickCase{"esc_beats_click_on_f1", k::esc, 1, 12, 7, k::esc},
        PickCase{"click_on_esc_beats_f1_key", k::f1, 1, 13, 16, k::esc},
        PickCase{"key_beats_its_own_click", k::f3, 1, 12, 10, k::f3},
        PickCase{"click_on_f1_beats_f6_key", k::f6, 1, 12, 7, k::f1},
        PickCase{"f2_key_beats_click_on_f3", k::f2, 1, 12, 10, k::f2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CircleMenu, OnlyTheAnnulusKeyLeavesThePointerShown) {
  const struct {
    std::string key;
    bool hides;
  } cases[] = {{k::esc, true}, {k::f1, true}, {k::f2, true}, {k::f3, true},
               {k::f4, true},  {k::f5, true}, {k::f6, false}};
  for (const auto& c : cases) {
    const entry::Choice* choice =
        entry::choice_for(figures::circle_menu_table().choices, {c.key, 0, 1, 1});
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->key_hides_pointer, c.hides) << "scan code " << int(c.key.back());
  }
}

// --- The menu on screen -----------------------------------------------------------------------

class CircleScreen : public ::testing::Test {
 protected:
  void SetUp() override { fresh_worksheet(); }
};

TEST_F(CircleScreen, MenuIsDrawnAndEscReturns) {
  ScriptRun run = run_script(figures::circle_menu, {key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 1u);
  EXPECT_TRUE(rows_are(run.frame(0), 1, circle_menu_screen));
  EXPECT_TRUE(run.frame(0).pointer_visible);
}

TEST_F(CircleScreen, ClickOnEscLabelReturnsAndHidesThePointer) {
  ScriptRun run = run_script(figures::circle_menu, {click(14, 16)});
  EXPECT_FALSE(run.script_ended);
  EXPECT_LT(console::mouse_level(), 0);  // hidden on the way out
}

// A cancelled prompt, by Esc or by the close box, brings back the circle menu with nothing
// computed.
struct CancelCase {
  const char* name;
  console::ScriptStep choose;
  console::ScriptStep cancel;
};

class CircleCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CircleCancel, ReturnsToTheCircleMenuWithNothingComputed) {
  worksheet::Worksheet& w = worksheet::ws;
  w = worksheet::Worksheet{};
  w.pi = std::atan(1.0) * 4.0;
  w.radius = w.diameter = w.area = w.circumference = -1;
  const CancelCase& c = GetParam();
  ScriptRun run = run_script(figures::circle_menu, {c.choose, c.cancel, key(k::esc)});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  EXPECT_TRUE(rows_are(run.frame(2), 1, circle_menu_screen));
  EXPECT_EQ(w.radius, -1);
  EXPECT_EQ(w.diameter, -1);
  EXPECT_EQ(w.area, -1);
  EXPECT_EQ(w.circumference, -1);
}

INSTANTIATE_TEST_SUITE_P(
    CircleMenu, CircleCancel,
    ::testing::Values(CancelCase{"diameter_esc", key(k::f1), key(k::esc)},
                      CancelCase{"radius_close_box", key(k::f2), click(1, 4)},
                      CancelCase{"area_esc_after_digits", click(12, 10), keys("12\x1b")},
                      CancelCase{"circumference_esc", click(42, 10), key(k::esc)}),
    [](const auto& p) { return std::string(p.param.name); });

// --- The circle sheet from each given -----------------------------------------------------------

struct SheetCase {
  const char* name;
  console::ScriptStep choose;
  std::string typed;
  std::vector<std::string> sheet;
};

class CircleSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(CircleSheet, ShowsEveryQuantityThenTheMenuAgain) {
  fresh_worksheet();
  const SheetCase& c = GetParam();
  ScriptRun run =
      run_script(figures::circle_menu, {c.choose, keys(c.typed + "\r"), key("x"), key(k::esc)});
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
      figures::circle_menu,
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
  ScriptRun run = run_script(figures::circle_menu, script);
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
