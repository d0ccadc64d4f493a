// `figurometer solve`: a figure solved from the command line, or a batch of questions from
// standard input, without a terminal.
#pragma once

#include <cstdio>
#include <span>

namespace cli {

// `args` are the arguments after "solve". Questions in a batch are read from `input_fd`. The
// result is the exit status: 0 solved, 1 refused or unsolvable data or unwritable output, 2 a
// bad command line.
int solve_command(std::span<char* const> args, int input_fd, std::FILE* out, std::FILE* err);

}  // namespace cli
