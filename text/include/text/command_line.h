// What a full-screen program of this package does with its command line before it takes over
// the terminal: --help (or -h) and --version print and end, anything else is refused.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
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

// Writes "name: message" as one line on `err`. Control characters (C0 and C1, as code points)
// and bytes that are not UTF-8, as text from outside may hold (an argument, TERM), are each shown
// as '?', so a message can never send a control sequence to the terminal; every other character
// is shown as it is.
void report_error(std::string_view name, const std::string& message, std::FILE* err);

// How many characters of an argument a message quotes.
inline constexpr std::size_t quoted_characters = 60;

// `argument` in single quotes for a message: its first `quoted_characters` characters (code
// points; a byte that is not UTF-8 counts as one), then "..." when there are more, so a runaway
// argument cannot flood the message. No character is cut in two, and none is parted from the
// marks that belong to it: combining accents, variation selectors, skin tones and what a
// zero-width joiner joins stay with it past the cap (a character with more than 30 such marks
// that reaches past the cap is left out whole).
std::string quoted(std::string_view argument);

}  // namespace text
