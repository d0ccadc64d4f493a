// The mouse as the console reports it: a press that has acted reads as up until it is released
// and pressed again, and the wait while it is still held has no limit.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "console/console.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;

int buttons_now() {
  int buttons = 0;
  int column = 0;
  int row = 0;
  console::mouse_status(buttons, column, row);
  return buttons;
}

// Waits for the next input and reports the buttons after it.
int buttons_after_wait() {
  console::read_key();
  return buttons_now();
}

TEST(UsedPress, ReadsAsUpUntilReleasedAndPressedAgain) {
  std::vector<int> seen;
  ScriptRun run = run_script(
      [&] {
        seen.push_back(buttons_after_wait());  // the press
        console::mouse_press_used();
        seen.push_back(buttons_now());
        seen.push_back(buttons_after_wait());  // the right button joins: only it shows
        seen.push_back(buttons_after_wait());  // the right button lets go
        seen.push_back(buttons_after_wait());  // the left lets go
        seen.push_back(buttons_after_wait());  // a new press
      },
      {press(5, 5), idle(), mouse(3, 5, 5), mouse(1, 5, 5), release(5, 5), press(6, 6)});
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, 0, 0, 1}));
  // No wait while the used press is held is a short one: nothing could act on it.
  for (const Frame& f : run.frames()) EXPECT_EQ(f.timeout_ms, -1);
  EXPECT_EQ(run.backend->steps_left(), 0u);
}

TEST(UsedPress, AClickTypedAheadAfterTheReleaseCountsAtOnce) {
  std::vector<int> seen;
  run_script(
      [&] {
        seen.push_back(buttons_after_wait());
        console::mouse_press_used();
        seen.push_back(buttons_now());  // the release
        seen.push_back(buttons_now());  // the second press, already queued
      },
      {both(click(5, 5), press(5, 5))});
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

TEST(UsedPress, WithoutALeftPressDownNothingIsUsed) {
  std::vector<int> seen;
  run_script(
      [&] {
        seen.push_back(buttons_after_wait());  // the right button alone
        console::mouse_press_used();
        seen.push_back(buttons_after_wait());  // the left joins it
      },
      {mouse(2, 5, 5), mouse(3, 5, 5)});
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST(UsedPress, ANewBackendStartsWithNothingUsed) {
  run_script(
      [] {
        buttons_after_wait();
        console::mouse_press_used();
      },
      {press(5, 5)});
  int seen = -1;
  run_script([&] { seen = buttons_after_wait(); }, {press(5, 5)});
  EXPECT_EQ(seen, 1);
}

}  // namespace

// A pointer reported off the screen, however far, reads as on the screen's nearest edge, as
// the mouse driver keeps its pointer inside the screen. A position far off must not come back
// round onto a cell (a close box at column 1) through the driver's 16-bit registers.
struct FarPointer {
  int column, row;  // as reported
  int seen_column, seen_row;
};

class FarPointerTable : public ::testing::TestWithParam<FarPointer> {};

TEST_P(FarPointerTable, ReadsAsOnTheNearestEdge) {
  const FarPointer p = GetParam();
  int buttons = -1, column = 0, row = 0;
  run_script(
      [&] {
        console::read_key();
        console::mouse_status(buttons, column, row);
      },
      {mouse(1, p.column, p.row)});
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(column, p.seen_column);
  EXPECT_EQ(row, p.seen_row);
}

INSTANTIATE_TEST_SUITE_P(Console, FarPointerTable,
                         ::testing::Values(FarPointer{81, 26, 80, 25}, FarPointer{0, 0, 1, 1},
                                           FarPointer{-1, 5, 1, 5}, FarPointer{8193, 1, 80, 1},
                                           FarPointer{4097, 8193, 80, 25},
                                           FarPointer{40, -8191, 40, 1},
                                           FarPointer{INT_MAX, INT_MAX, 80, 25},
                                           FarPointer{INT_MIN, INT_MIN, 1, 1}));
