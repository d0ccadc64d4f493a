#include "console/terminal/terminal_backend.h"

#include <cstdlib>

namespace console {

void TerminalBackend::wait_for_input(const Display&, InputQueue&, int) {
  std::exit(1);
}
void TerminalBackend::end_program(const Display&) {
  std::exit(0);
}

}  // namespace console
