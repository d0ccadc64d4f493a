// A backend for tests: input comes from a script, and what the user would have seen is recorded
// as a frame each time the program waits for input. A wait with a time limit (the left button
// is held) runs out once without input before the next step arrives. An empty step is a pause,
// a while in which nothing happens: a wait with a time limit runs out on it, a wait without
// limit lets it go by. When the script runs out, the program is unwound with ScriptEnded;
// end_program unwinds it with ProgramEnded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/backend.h"

namespace console {

// A copy of what was on show when the program waited.
struct Frame {
  Screen screen;
  bool pointer_visible = false;
  int timeout_ms = -1;  // how long the program was willing to wait (-1: without limit)
  // Row r (1 to 25) as UTF-8 text, trailing blanks kept.
  std::string row_text(int r) const;
};

// One step of a script: the input that arrives during one wait (several events model input
// typed ahead, or a press and a release arriving together), or none for a pause.
using ScriptStep = std::vector<InputEvent>;

// A command the program ran, and whether the mouse pointer was shown meanwhile.
struct CommandRun {
  std::string command;
  bool pointer_visible = false;
  bool operator==(const CommandRun&) const = default;
};

struct ScriptEnded {};
struct ProgramEnded {};

class ScriptedBackend final : public Backend {
 public:
  explicit ScriptedBackend(std::vector<ScriptStep> script);

  void wait_for_input(const Display& display, InputQueue& queue, int timeout_ms) override;
  // Records the command; it went as answer_commands said (it ran, unless told otherwise).
  CommandResult run_command(std::string_view command) override;
  void answer_commands(CommandResult result) { command_result_ = std::move(result); }
  [[noreturn]] void end_program(const Display& display) override;

  const std::vector<Frame>& frames() const { return frames_; }
  const std::vector<CommandRun>& commands() const { return commands_; }
  // The number of script steps not yet delivered.
  std::size_t steps_left() const { return script_.size() - next_; }

 private:
  std::vector<ScriptStep> script_;
  std::size_t next_ = 0;
  bool timed_out_ = false;  // the last wait ran out without input
  std::vector<Frame> frames_;
  std::vector<CommandRun> commands_;
  CommandResult command_result_;
};

}  // namespace console
