// Whole sessions of random keys and clicks from the main menu: whatever the user does, the
// program keeps running, the cursor stays on the screen and no sheet shows a broken number.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/keys.h"
#include "core/startup.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;

// Keys that some screen reacts to, and a few that none does.
const std::vector<std::string> alphabet = {"0",
                                           "1",
                                           "2",
                                           "3",
                                           "4",
                                           "5",
                                           "6",
                                           "7",
                                           "8",
                                           "9",
                                           ".",
                                           "d",
                                           "R",
                                           "x",
                                           "q",
                                           console::keys::enter,
                                           console::keys::enter,
                                           console::keys::backspace,
                                           console::keys::right,
                                           console::keys::esc,
                                           console::keys::f1,
                                           console::keys::f2,
                                           console::keys::f3,
                                           console::keys::f4,
                                           console::keys::f5,
                                           console::keys::f6,
                                           console::keys::extended(72)};

// Cells with meaning somewhere: main menu boxes, figure labels, the close boxes.
const std::vector<std::pair<int, int>> hot_cells = {
    {7, 6},   {7, 8},   {7, 10},  {7, 12}, {7, 14}, {7, 16},  {7, 18},  {44, 6},
    {44, 8},  {44, 10}, {44, 17}, {12, 7}, {41, 7}, {12, 10}, {41, 10}, {12, 13},
    {41, 13}, {13, 16}, {1, 4},   {1, 17}, {1, 19}, {5, 22}};

std::vector<ScriptStep> random_script(unsigned seed, int steps) {
  std::mt19937 random(seed);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  std::vector<ScriptStep> script;
  for (int i = 0; i < steps; ++i) {
    switch (pick(10)) {
      case 0: {
        const auto [column, row] = hot_cells[pick(hot_cells.size())];
        script.push_back(click(column, row));
        break;
      }
      case 1:
        script.push_back(mouse(static_cast<int>(pick(4)), static_cast<int>(pick(80)) + 1,
                               static_cast<int>(pick(25)) + 1));
        break;
      case 2: {
        // A burst typed ahead, as a paste would arrive.
        ScriptStep burst;
        for (std::size_t k = pick(40) + 1; k > 0; --k) {
          burst.push_back(console::KeyEvent{alphabet[pick(alphabet.size())]});
        }
        script.push_back(burst);
        break;
      }
      default:
        script.push_back(key(alphabet[pick(alphabet.size())]));
    }
  }
  return script;
}

bool shows_broken_number(const Frame& frame) {
  for (int r = 1; r <= console::screen_rows; ++r) {
    const std::string row = frame.row_text(r);
    // A value that is not finite prints as "%" and asterisks.
    if (row.find("%*") != std::string::npos) return true;
  }
  return false;
}

TEST(RandomSessions, KeepRunningWithTheCursorOnScreenAndNumbersWhole) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    worksheet::ws = worksheet::Worksheet{};
    // Quitting starts the program afresh, so every session uses all of its input.
    const ScriptRun run = run_script(
        [] {
          for (;;) {
            try {
              core::start_up();
            } catch (const console::ProgramEnded&) {
            }
          }
        },
        random_script(seed, 400));
    // The only way out is running out of input: nothing else unwinds the program.
    ASSERT_TRUE(run.script_ended);
    ASSERT_EQ(run.backend->steps_left(), 0u);
    for (const Frame& frame : run.frames()) {
      ASSERT_GE(frame.screen.row, 1);
      ASSERT_LE(frame.screen.row, console::screen_rows);
      ASSERT_GE(frame.screen.column, 1);
      ASSERT_LE(frame.screen.column, console::past_the_end);
      ASSERT_FALSE(shows_broken_number(frame));
    }
  }
}

}  // namespace
