#pragma once

#include "console/backend.h"

namespace console {

// Placeholder until the curses backend lands.
class TerminalBackend final : public Backend {
 public:
  void wait_for_input(const Display&, InputQueue&, int) override;
  void run_command(std::string_view) override {}
  [[noreturn]] void end_program(const Display&) override;
};

}  // namespace console
