#include "console/scripted_backend.h"

#include <utility>

#include "console/cp437.h"

namespace console {

std::string Frame::row_text(int r) const {
  std::string codes;
  for (const Cell& cell : screen.cells[r - 1]) codes.push_back(static_cast<char>(cell.character));
  return from_cp437(codes);
}

ScriptedBackend::ScriptedBackend(std::vector<ScriptStep> script) : script_(std::move(script)) {}

void ScriptedBackend::wait_for_input(const Display& display, InputQueue& queue, int) {
  frames_.push_back(Frame{display.screen, display.pointer_visible});
  if (next_ == script_.size()) throw ScriptEnded{};
  for (const InputEvent& event : script_[next_]) queue.push_back(event);
  ++next_;
}

void ScriptedBackend::run_command(std::string_view command) {
  commands_.emplace_back(command);
}

void ScriptedBackend::end_program(const Display& display) {
  frames_.push_back(Frame{display.screen, display.pointer_visible});
  throw ProgramEnded{};
}

}  // namespace console
