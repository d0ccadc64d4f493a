/*
 * Runs a procedure against a scripted console and turns what it showed into something a test can
 * compare. The step builders assemble a script as vectors of input events, run_script hands that
 * script to a newly made backend and installs it before calling the procedure, and the row helpers
 * read the captured frames back. The installed console and the worksheet are shared global state,
 * so a test that depends on the worksheet's values resets it before the run.
 */
#include "screen_harness.h"

#include <cmath>

#include "console/console.h"
#include "console/input.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace testing_support {

ScriptRun run_script(const std::function<void()>& procedure, std::vector<ScriptStep> script,
                     console::CommandResult commands_go) {
  ScriptRun run;
  run.backend = std::make_unique<console::ScriptedBackend>(std::move(script));
  run.backend->answer_commands(std::move(commands_go));
  // The backend lives on the heap, so returning or moving the ScriptRun leaves the installed
  // object at the same address.
  console::install_backend(*run.backend);
  try {
    procedure();
  } catch (const console::ProgramEnded&) {
    run.program_ended = true;
  } catch (const console::ScriptEnded&) {
    run.script_ended = true;
  }
  return run;
}

ScriptStep key(const std::string& text) {
  return {console::KeyEvent{text}};
}

ScriptStep keys(std::string_view typed) {
  ScriptStep step;
  for (char c : typed) step.push_back(console::KeyEvent{std::string(1, c)});
  return step;
}

ScriptStep mouse(int buttons, int column, int row) {
  return {console::MouseState{buttons, column, row}};
}

ScriptStep press(int column, int row) {
  return mouse(1, column, row);
}
ScriptStep release(int column, int row) {
  return mouse(0, column, row);
}
ScriptStep click(int column, int row) {
  return both(press(column, row), release(column, row));
}

ScriptStep both(ScriptStep first, const ScriptStep& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

ScriptStep idle() {
  return {};
}

std::vector<ScriptStep> held_click(int column, int row, int ms) {
  if (ms == 0) return {click(column, row)};
  std::vector<ScriptStep> steps = {press(column, row)};
  // Whole tens only: 25 ms gives two idle steps, and 1 to 9 ms give none, though press and release
  // still arrive in separate steps.
  steps.insert(steps.end(), static_cast<std::size_t>(ms / 10), idle());
  steps.push_back(release(column, row));
  return steps;
}

std::vector<ScriptStep> joined(std::initializer_list<std::vector<ScriptStep>> parts) {
  std::vector<ScriptStep> script;
  for (const std::vector<ScriptStep>& part : parts)
    script.insert(script.end(), part.begin(), part.end());
  return script;
}

void fresh_worksheet() {
  worksheet::ws = worksheet::Worksheet{};
  worksheet::ws.pi = worksheet::circle_constant();
}

std::size_t glyphs(const std::string& text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three-byte ║ counts
  // once.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string box_inner_row(const std::string& left, std::size_t width) {
  // `left` may fill at most width - 1 columns, as the unsigned subtraction would wrap below zero.
  return left + std::string(width - 1 - glyphs(left), ' ') + "║";
}

std::string trimmed_row(const Frame& frame, int r) {
  std::string text = frame.row_text(r);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

::testing::AssertionResult rows_are(const Frame& frame, int first_row,
                                    const std::vector<std::string>& expected) {
  std::string diff;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int r = first_row + static_cast<int>(i);
    std::string want = expected[i];
    while (!want.empty() && want.back() == ' ') want.pop_back();
    // A row past the bottom gets a text of its own, so even a blank expected row fails there.
    const std::string got = r <= console::screen_rows ? trimmed_row(frame, r) : "<off screen>";
    if (got != want) {
      diff +=
          "row " + std::to_string(r) + "\n  expected: |" + want + "|\n  actual:   |" + got + "|\n";
    }
  }
  if (diff.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen rows differ:\n" << diff;
}

}  // namespace testing_support
