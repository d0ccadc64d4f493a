// The platform under the console: shows the screen, delivers input, runs a child, leaves.
#pragma once

#include <string_view>

#include "console/command_result.h"
#include "console/input.h"
#include "console/screen.h"

namespace console {

// What a backend may show: the screen model and whether the mouse pointer is visible.
struct Display {
  const Screen& screen;
  bool pointer_visible;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows `display`, then waits until input arrives and appends it to `queue`. A negative
  // `timeout_ms` waits without limit; otherwise the wait may end empty after that time.
  virtual void wait_for_input(const Display& display, InputQueue& queue, int timeout_ms) = 0;

  // Runs `command` through the command interpreter and returns when it has ended, whatever
  // happened, saying how it went; the caller redraws its whole screen afterwards.
  virtual CommandResult run_command(std::string_view command) = 0;

  // Leaves the program showing `display`; never returns.
  [[noreturn]] virtual void end_program(const Display& display) = 0;
};

}  // namespace console
