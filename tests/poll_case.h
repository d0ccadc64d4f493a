// The cases every choice table is written in: one poll pass's sample and the choice it should
// take, and one scripted input with whether the pointer is shown once a choice is taken on it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "console/console.h"
#include "dialogs/choices.h"
#include "screen_harness.h"

namespace testing_support {

// One pass's key and mouse sample, and the name of the choice it should take ("none": none).
// How a choice is named is up to the table: its action, its label, its place in a fixture.
struct PollCase {
  const char* name;
  std::string key;  // "" when no key was waiting
  int buttons = 0, column = 0, row = 0;
  std::string expected;

  dialogs::PollSample sample() const { return {key, buttons, column, row}; }
};

inline void PrintTo(const PollCase& c, std::ostream* os) {
  *os << c.name;
}

// A key read with the mouse untouched, and the left button alone on a cell with no key.
inline PollCase key_poll(const char* name, const std::string& key, const std::string& expected) {
  return {name, key, 0, 1, 1, expected};
}
inline PollCase cell_poll(const char* name, int column, int row, const std::string& expected) {
  return {name, "", 1, column, row, expected};
}

// Polls `choices` with `step` as the only input, then waits once more: the frame of that wait
// shows the pointer as the taken choice left it, before whatever screen comes next shows or
// hides it itself. Nothing when no choice was taken.
inline std::optional<bool> pointer_shown_after_choice(std::span<const dialogs::Choice> choices,
                                                      const ScriptStep& step) {
  bool chosen = false;
  const ScriptRun run = run_script(
      [&] {
        dialogs::poll_for_choice(choices);
        chosen = true;
        for (;;) {
          console::read_key();
          int buttons = 0, column = 0, row = 0;
          console::mouse_status(buttons, column, row);
        }
      },
      {step});
  if (!chosen || run.frames().size() < 2) return std::nullopt;
  return run.frame(1).pointer_visible;
}

// One input to a choice table and whether the pointer is shown after the choice it takes.
struct PointerCase {
  const char* name;
  const dialogs::ChoiceScreen& (*screen)();
  ScriptStep step;
  bool shown;
};

inline void PrintTo(const PointerCase& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace testing_support
