// Drives a procedure through the scripted backend and compares what it showed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/scripted_backend.h"

namespace testing_support {

using console::Frame;
using console::ScriptStep;

// The outcome of one scripted run.
struct ScriptRun {
  std::unique_ptr<console::ScriptedBackend> backend;
  bool program_ended = false;  // end_program was called
  bool script_ended = false;   // the program waited once more after the last step

  const std::vector<Frame>& frames() const { return backend->frames(); }
  const Frame& last() const { return frames().back(); }
  // The frame shown while the program waited for step `step` (0 for the first wait).
  const Frame& frame(std::size_t step) const { return frames().at(step); }
};

// Installs a fresh scripted console and runs `procedure` until it returns, ends the program or
// runs out of script. Every command the program runs goes as `commands_go`.
ScriptRun run_script(const std::function<void()>& procedure, std::vector<ScriptStep> script,
                     console::CommandResult commands_go = {});

// Script steps.
ScriptStep key(const std::string& text);  // one keystroke text, e.g. console::keys::f1
ScriptStep keys(std::string_view typed);  // each character a key, all typed ahead at once
ScriptStep mouse(int buttons, int column, int row);
ScriptStep press(int column, int row);  // left button down, held
ScriptStep release(int column, int row);
ScriptStep click(int column, int row);                        // press and release arriving together
ScriptStep both(ScriptStep first, const ScriptStep& second);  // two inputs in one step
// A pause: a wait with a time limit runs out during it, one without a limit outlasts it.
ScriptStep idle();

// A left click held `ms` milliseconds: for 0 the press and release arrive together; otherwise
// the press, an idle step for every 10 ms, and the release.
std::vector<ScriptStep> held_click(int column, int row, int ms);

// The scripts one after another.
std::vector<ScriptStep> joined(std::initializer_list<std::vector<ScriptStep>> parts);

// Compares rows `first_row` onward of `frame` with `expected`, trailing blanks ignored, and
// prints a row-by-row diff when they differ.
::testing::AssertionResult rows_are(const Frame& frame, int first_row,
                                    const std::vector<std::string>& expected);

// A worksheet as start-up leaves it: every quantity 0, both flags at rest, pi computed.
void fresh_worksheet();

// Tests that start from a fresh worksheet, alone or as a table of cases.
class FreshWorksheet : public ::testing::Test {
 protected:
  void SetUp() override { fresh_worksheet(); }
};
template <class Case>
class FreshWorksheetTable : public FreshWorksheet, public ::testing::WithParamInterface<Case> {};

// The number of characters (not bytes) of UTF-8 text.
std::size_t glyphs(const std::string& text);

// An inner row of a dialog box `width` columns wide with its left part overwritten by `left`.
std::string box_inner_row(const std::string& left, std::size_t width);

// Row `r` without trailing blanks.
std::string trimmed_row(const Frame& frame, int r);

}  // namespace testing_support
