#include "console/scripted_backend.h"

#include <utility>

#include "console/console.h"
#include "console/cp437.h"

namespace console {

std::string Frame::row_text(int r) const {
  std::string codes;
  for (const Cell& cell : screen.cells[r - 1]) codes.push_back(static_cast<char>(cell.character));
  return from_cp437(codes);
}

ScriptedBackend::ScriptedBackend(std::vector<ScriptStep> script) : script_(std::move(script)) {}

void ScriptedBackend::wait_for_input(const Display& display, InputQueue& queue, int timeout_ms) {
  frames_.push_back(Frame{display.screen, display.pointer_visible, timeout_ms});
  const bool limited = timeout_ms >= 0;
  const auto pause_next = [&] { return next_ < script_.size() && script_[next_].empty(); };
  if (limited && pause_next()) {
    ++next_;  // the wait runs out during the pause
    timed_out_ = true;
    return;
  }
  while (pause_next()) ++next_;  // a wait without limit outlasts pauses
  // A wait with a time limit first runs out empty, as it would while the user holds the
  // button still; the next one brings the next step.
  timed_out_ = limited && !timed_out_;
  if (timed_out_) return;
  if (next_ == script_.size()) throw ScriptEnded{};
  for (const InputEvent& event : script_[next_]) queue.push_back(event);
  ++next_;
}

CommandResult ScriptedBackend::run_command(std::string_view command) {
  commands_.push_back(CommandRun{std::string(command), mouse_level() == 0});
  return command_result_;
}

void ScriptedBackend::end_program(const Display& display) {
  frames_.push_back(Frame{display.screen, display.pointer_visible});
  throw ProgramEnded{};
}

}  // namespace console
