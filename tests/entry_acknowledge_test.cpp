// The acknowledgement wait (what ends it, what it consumes) and the "Error in Data" box.
#include "dialogs/acknowledge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;

// One row of the table: each element of script answers one wait for input, so a row with two steps
// describes a wait that ignored the first and went on waiting.
struct WaitCase {
  const char* name;
  std::vector<ScriptStep> script;
  bool ends;  // the wait returns at the last step (otherwise it outlasts the script)
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct; without it a failing case would be printed as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.name;
}

class AcknowledgeWait : public ::testing::TestWithParam<WaitCase> {};

// The flag is set only after the wait returns, so it stays false when the script runs out first.
// For right_button that gives one frame answered by the step and a second one left unanswered, two
// in all; right_then_left gives two frames for its two steps and returns.
TEST_P(AcknowledgeWait, EndsOnAnyKeyOrTheLeftButtonAlone) {
  const WaitCase& c = GetParam();
  bool returned = false;
  ScriptRun run = run_script(
      [&] {
        dialogs::wait_for_acknowledge();
        returned = true;
      },
      c.script);
  EXPECT_EQ(returned, c.ends);
  // One wait per step: the wait neither returned early nor needed more input.
  EXPECT_EQ(run.frames().size(), c.script.size() + (c.ends ? 0 : 1));
}

// The first argument of mouse is a button mask: 2 is the right button, 3 adds the left, and 5 is
// left with middle. The masks 3 and 5 contain the left bit and still must not end the wait, so
// testing that bit alone would be too loose.
INSTANTIATE_TEST_SUITE_P(
    Entry, AcknowledgeWait,
    ::testing::Values(WaitCase{"letter", {keys("x")}, true}, WaitCase{"enter", {keys("\r")}, true},
                      WaitCase{"esc", {key(console::keys::esc)}, true},
                      WaitCase{"function_key", {key(console::keys::f6)}, true},
                      WaitCase{"right_arrow", {key(console::keys::right)}, true},
                      WaitCase{"left_press_anywhere", {press(40, 12)}, true},
                      WaitCase{"left_click", {click(1, 1)}, true},
                      WaitCase{"right_button", {mouse(2, 40, 12)}, false},
                      WaitCase{"both_buttons", {mouse(3, 40, 12)}, false},
                      WaitCase{"left_with_middle", {mouse(5, 40, 12)}, false},
                      WaitCase{"release_only", {release(40, 12)}, false},
                      WaitCase{"right_then_left", {mouse(2, 3, 3), press(3, 3)}, true},
                      WaitCase{"right_button_then_key", {mouse(2, 1, 1), keys("k")}, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Both keystrokes arrive in one step and are queued together. Taking just the first code of F1
// would leave its second code for read_key, and emptying the queue would lose the "y".
TEST(AcknowledgeWait, ConsumesExactlyOneKeystroke) {
  // An extended key's two codes are one keystroke; the key typed after it stays queued.
  std::string after;
  ScriptRun run = run_script(
      [&] {
        dialogs::wait_for_acknowledge();
        after = console::read_key();
      },
      {both(key(console::keys::f1), keys("y"))});
  EXPECT_EQ(after, "y");
  EXPECT_EQ(run.frames().size(), 1u);
}

// read_key has already taken "a" from the only step, so the single frame was spent before the wait
// began and "b" had to come from the queue.
TEST(AcknowledgeWait, KeyQueuedBeforeTheWaitEndsItWithoutWaiting) {
  std::string first;
  bool returned = false;
  ScriptRun run = run_script(
      [&] {
        first = console::read_key();
        dialogs::wait_for_acknowledge();
        returned = true;
      },
      {keys("ab")});
  EXPECT_EQ(first, "a");
  EXPECT_TRUE(returned);
  EXPECT_EQ(run.frames().size(), 1u);
}

// However long the acknowledging press is held, it ends one wait; the next needs a new press.
class HeldAcknowledgement : public ::testing::TestWithParam<int> {};

// Three waits face one held click and one later press. The click ends the first, the press at
// 20,20 the second, and the third outlasts the script; if the held click counted twice, all three
// would return.
TEST_P(HeldAcknowledgement, EndsOneWaitOnly) {
  int returned = 0;
  ScriptRun run = run_script(
      [&] {
        for (int i = 0; i < 3; ++i) {
          dialogs::wait_for_acknowledge();
          ++returned;
        }
      },
      joined({held_click(10, 10, GetParam()), {press(20, 20)}}));
  EXPECT_EQ(returned, 2);
  EXPECT_TRUE(run.script_ended);
  // While the used press is held nothing can end the wait but new input: no short waits.
  for (const Frame& f : run.frames()) EXPECT_EQ(f.timeout_ms, -1);
}

INSTANTIATE_TEST_SUITE_P(Entry, HeldAcknowledgement, ::testing::Values(0, 50, 200),
                         [](const auto& p) { return std::to_string(p.param) + "_ms"; });

// The counterpart of the held acknowledgement: a press that has already ended a wait is spent, but
// one that was merely sampled can still end the next wait.
TEST(AcknowledgeWait, PressHeldFromBeforeThatHasNotActedEndsItAtOnce) {
  bool returned = false;
  ScriptRun run = run_script(
      [&] {
        // A screen sampled the press and did nothing with it.
        int buttons = 0, column = 0, row = 0;
        console::read_key();
        console::mouse_status(buttons, column, row);
        dialogs::wait_for_acknowledge();
        returned = true;
      },
      {press(30, 3)});
  EXPECT_TRUE(returned);
  EXPECT_EQ(run.frames().size(), 1u);
}

TEST(DataErrorBox, ShowsOnlyTheBoxAndLeavesFlagsAndPointerAlone) {
  // With both values tried, a box that sets or clears the flag fails in one of the two rounds.
  for (const worksheet::DataError flag : {worksheet::DataError::no, worksheet::DataError::yes}) {
    worksheet::ws.data_error = flag;
    int level_before = 0;
    ScriptRun run = run_script(
        [&] {
          // Stale text on the screen lets the row check below show that the box clears it.
          console::print_line("left over from the screen before");
          console::mouse_show();
          // Read after mouse_show, so that an unbalanced hide or show inside the box changes the
          // level compared at the end.
          level_before = console::mouse_level();
          dialogs::show_data_error();
        },
        {keys("x")});
    ASSERT_FALSE(run.script_ended);
    ASSERT_EQ(run.frames().size(), 1u);
    const Frame& shown = run.frame(0);
    // The list spans all 25 rows, the box and 22 empty ones, so anything drawn elsewhere fails
    // too.
    EXPECT_TRUE(rows_are(shown, 1,
                         {" ╔═══════════════╗",
                          " ║ Error in Data ║",
                          " ╚═══════════════╝",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          ""}));
    // The cursor waits at the start of the row just below the box.
    EXPECT_EQ(shown.screen.row, 4);
    EXPECT_EQ(shown.screen.column, 1);
    EXPECT_EQ(console::mouse_level(), level_before);
    EXPECT_EQ(worksheet::ws.data_error, flag);
  }
}

}  // namespace
