#include "console/console.h"
#include "console/terminal/terminal_backend.h"
#include "core/startup.h"

int main() {
  static console::TerminalBackend terminal;
  console::install_backend(terminal);
  core::start_up();
}
