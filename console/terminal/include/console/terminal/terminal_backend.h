// The real terminal, through curses: shows the screen model, turns keys and mouse reports into
// the console's input, runs child programs, and leaves the terminal as it was found.
#pragma once

#include <memory>
#include <string>

#include "console/backend.h"

namespace console::terminal {

class TerminalBackend final : public Backend {
 public:
  TerminalBackend();
  ~TerminalBackend() override;

  // Takes over the terminal on standard input and output. On failure returns a one-line reason
  // and has written nothing to the terminal.
  std::string start();

  void wait_for_input(const Display& display, InputQueue& queue, int timeout_ms) override;
  CommandResult run_command(std::string_view command) override;
  [[noreturn]] void end_program(const Display& display) override;

  struct State;  // what the terminal shows and how it is set up; curses' types stay inside

 private:
  std::unique_ptr<State> state_;
};

}  // namespace console::terminal
