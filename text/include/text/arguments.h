// What a full-screen program of this package does with its command line before it takes over
// the terminal: --help (or -h) and --version print and end, anything else is refused.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

namespace text {

struct ProgramInfo {
  std::string_view name;     // as the user types it
  std::string_view version;  // printed after the name by --version
  std::string_view usage;    // the --help text, ending with a line end
};

// The exit status to end with at once, or nothing when the program should start. `args` are the
// arguments after the program name. Help and version go to `out`, errors to `err`; output that
// cannot be written is an error (status 1), said on `err` unless its reader went away (EPIPE).
std::optional<int> answer_arguments(const ProgramInfo& program, std::span<char* const> args,
                                    std::FILE* out, std::FILE* err);

}  // namespace text
