// The converter's menu: the program's start (rows, colours, pointer), which choice a key or a
// cell takes, and the way out, which ends the program with a cleared screen.
#include "angvert/converter_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "angvert_support.h"
#include "console/console.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
namespace k = console::keys;

// One polled sample of keyboard and mouse, with the choice it should lead to. Key rows leave
// buttons at 0 and park the pointer at cell 1,1. Click rows leave the key empty and set buttons to
// 1. The expected value is compared with the taken choice's own key, so a row typing "1" expects
// k::f1, not "1".
struct PickCase {
  const char* name;
  std::string key;
  int buttons, column, row;
  std::string chosen;  // the key of the choice taken, "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PickCase. Failures then show the case name instead of the raw bytes of the struct.
void PrintTo(const PickCase& c, std::ostream* os) {
  *os << c.name;
}

class ConverterPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(ConverterPick, TakesTheFirstChoiceThatHoldsAndHidesThePointer) {
  const PickCase& c = GetParam();
  const dialogs::Choice* choice = dialogs::choice_for(angvert::converter_menu_screen().choices,
                                                      {c.key, c.buttons, c.column, c.row});
  // A null result becomes the empty string, so the same comparison also covers the rows where
  // nothing may be taken.
  EXPECT_EQ(choice ? choice->key : std::string(), c.chosen);
  if (choice) {
    EXPECT_TRUE(choice->key_hides_pointer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ConverterMenu, ConverterPick,
    ::testing::Values(
        PickCase{"key_f1", k::f1, 0, 1, 1, k::f1}, PickCase{"key_f2", k::f2, 0, 1, 1, k::f2},
        PickCase{"key_f3", k::f3, 0, 1, 1, k::f3}, PickCase{"key_esc", k::esc, 0, 1, 1, k::esc},
        PickCase{"key_f4_nothing", k::f4, 0, 1, 1, ""},
        PickCase{"key_enter_nothing", k::enter, 0, 1, 1, ""},
        PickCase{"key_d_nothing", "d", 0, 1, 1, ""},
        // The digits 1 to 3 take the labels F1 to F3.
        PickCase{"key_1", "1", 0, 1, 1, k::f1}, PickCase{"key_2", "2", 0, 1, 1, k::f2},
        PickCase{"key_3", "3", 0, 1, 1, k::f3}, PickCase{"key_4_nothing", "4", 0, 1, 1, ""},
        // Both cells of each label, all three of "Esc".
        PickCase{"f1_first_cell", "", 1, 12, 7, k::f1},
        PickCase{"f1_second_cell", "", 1, 13, 7, k::f1},
        PickCase{"f2_first_cell", "", 1, 12, 10, k::f2},
        PickCase{"f2_second_cell", "", 1, 13, 10, k::f2},
        PickCase{"f3_first_cell", "", 1, 12, 13, k::f3},
        PickCase{"f3_second_cell", "", 1, 13, 13, k::f3},
        PickCase{"esc_first_cell", "", 1, 12, 16, k::esc},
        PickCase{"esc_last_cell", "", 1, 14, 16, k::esc},
        // Around the labels, and other buttons.
        PickCase{"before_f1", "", 1, 11, 7, ""}, PickCase{"after_f1", "", 1, 14, 7, ""},
        PickCase{"f3_description", "", 1, 20, 13, ""}, PickCase{"box_above_f2", "", 1, 12, 9, ""},
        PickCase{"box_below_f3", "", 1, 13, 14, ""}, PickCase{"before_esc", "", 1, 11, 16, ""},
        PickCase{"after_esc", "", 1, 15, 16, ""}, PickCase{"right_button", "", 2, 12, 7, ""},
        PickCase{"both_buttons", "", 3, 12, 16, ""},
        // A key and a held button in one pass: Esc's cells are tested first, then each label's
        // key before its cells.
        PickCase{"held_esc_beats_f1_key", k::f1, 1, 13, 16, k::esc},
        PickCase{"held_f1_beats_f3_key", k::f3, 1, 12, 7, k::f1},
        PickCase{"f2_key_beats_held_f3", k::f2, 1, 12, 13, k::f2}),
    [](const auto& p) { return std::string(p.param.name); });

class ConverterStart : public ::testing::Test {
 protected:
  // The worksheet is global, so values left by an earlier test would otherwise still be there when
  // start_up runs.
  void SetUp() override { worksheet::ws = worksheet::Worksheet{}; }
};

TEST_F(ConverterStart, DrawsTheMenuYellowOnBlueWithThePointerShown) {
  // With an empty script the run stops as soon as the menu asks for input, which makes frame 0 the
  // freshly drawn menu.
  ScriptRun run = run_script(angvert::start_up, {});
  ASSERT_TRUE(run.script_ended);
  const Frame& menu = run.frame(0);
  EXPECT_TRUE(rows_are(menu, 1, converter_menu_rows));
  for (int r = 1; r <= console::screen_rows; ++r) {
    for (int c = 1; c <= console::screen_columns; ++c) {
      // In a text-mode attribute the high digit is the background, 1 for blue, and the low digit
      // the foreground, e for yellow. ASSERT stops at the first wrong cell instead of reporting
      // the whole screen.
      ASSERT_EQ(menu.screen.at(r, c).attribute, 0x1e) << "row " << r << " column " << c;
    }
  }
  EXPECT_EQ(menu.screen.border, 3);
  EXPECT_TRUE(menu.pointer_visible);
  EXPECT_EQ(worksheet::ws.pi, std::atan(1.0) * 4.0);
}

TEST_F(ConverterStart, EscByKeyOrClickEndsTheProgramOnACleanScreen) {
  // Cell 13,16 is the middle of the Esc label, which covers columns 12 to 14.
  for (const ScriptStep& leave : {key(k::esc), click(13, 16)}) {
    ScriptRun run = run_script(angvert::start_up, {leave});
    ASSERT_TRUE(run.program_ended);
    // No step may be left over, which shows that the program ended by taking the key or click and
    // not before it.
    EXPECT_EQ(run.backend->steps_left(), 0u);
    for (int r = 1; r <= console::screen_rows; ++r) {
      // The cleared screen is read from the live console, not from a recorded frame.
      EXPECT_EQ(trimmed_row(Frame{console::screen(), false}, r), "") << "row " << r;
    }
    EXPECT_LT(console::mouse_level(), 0);
  }
}

TEST_F(ConverterStart, KeysAndCellsThatChooseNothingLeaveTheMenuWaiting) {
  // Four typed keys ("d", "4", "0" and Enter), then F4, then a click on F3's row but to the right
  // of its label.
  ScriptRun run = run_script(angvert::start_up, {keys("d40\r"), key(k::f4), click(20, 13)});
  ASSERT_TRUE(run.script_ended);
  EXPECT_FALSE(run.program_ended);
  for (const Frame& frame : run.frames()) EXPECT_TRUE(rows_are(frame, 1, converter_menu_rows));
}

}  // namespace
