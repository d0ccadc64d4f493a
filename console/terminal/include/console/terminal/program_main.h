// The whole of a full-screen program's main(): its command line, taking over the terminal, and
// the program itself.
#pragma once

#include "text/arguments.h"

namespace console::terminal {

// Answers the arguments; otherwise takes over the terminal and runs `start`, which never returns.
// The result is the exit status when the program does not start.
int program_main(const text::ProgramInfo& program, int argc, char** argv, void (*start)());

}  // namespace console::terminal
