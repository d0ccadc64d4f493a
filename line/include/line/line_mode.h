// The line mode on standard input and output: line editing and history (libedit) when both are
// terminals, plain lines otherwise, so that the conversation can be typed, read aloud, or
// scripted through a pipe.
#pragma once

#include <string_view>

namespace line {

// Runs the conversation after `note` (a line saying why line mode runs, or empty). Ctrl-C and
// the other ending signals restore the terminal, end the open line and end the program as the
// signal does. Returns the exit status: 0, or 1 when the output cannot be written.
int run_line_mode(std::string_view note);

}  // namespace line
