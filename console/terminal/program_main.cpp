/*
 * Arguments that text::answer_arguments settles end the run with its status; otherwise the
 * terminal must start before it is installed as backend and the program runs.
 */
#include "console/terminal/program_main.h"

#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "console/terminal/terminal_backend.h"
#include "text/messages.h"

namespace console::terminal {

int program_main(const text::ProgramInfo& program, int argc, char** argv, void (*start)()) {
  // An argc of 0 gives an empty span, not -1 turned into a huge size.
  const std::span<char* const> args(argv + 1, argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
  if (const std::optional<int> status = text::answer_arguments(program, args, stdout, stderr)) {
    return *status;
  }
  static TerminalBackend terminal;
  if (const std::string error = terminal.start(); !error.empty()) {
    text::report_error(program.name, error, stderr);
    return 1;
  }
  install_backend(terminal);
  start();
  std::abort();  // the program ends through end_program
}

}  // namespace console::terminal
