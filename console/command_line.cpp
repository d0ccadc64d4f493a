/*
 * Answers --help and --version, refuses other arguments and writes one-line error messages.
 * answer_arguments yields nothing when there are no arguments, 0 for text printed, 1 for a failed
 * write and 2 for a refusal. A refused argument is first shortened by quoted, then report_error
 * replaces its control characters and malformed bytes before writing.
 */
#include "console/command_line.h"

#include <cerrno>
#include <cstring>

#include "console/utf8.h"

namespace console {
namespace {

// C0 and C1 control characters.
bool is_control(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7f && code_point <= 0x9f);
}

// The length of the character at `at`: its UTF-8 sequence, or the one byte that begins none
// (`valid` false then).
std::size_t character_at(std::string_view text, std::size_t at, char32_t& code_point, bool& valid) {
  const std::size_t length = utf8_sequence(text, at, code_point);
  valid = length != 0;
  // A malformed byte counts as length 1, so loops that add this length always move on.
  return valid ? length : 1;
}

// U+0085, two bytes long, gives one '?'; a lone byte 0xff also gives one.
std::string shown_safely(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    char32_t code_point = 0;
    bool valid = false;
    const std::size_t length = character_at(text, at, code_point, valid);
    if (valid && !is_control(code_point)) {
      shown.append(text.substr(at, length));
    } else {
      shown += '?';
    }
    at += length;
  }
  return shown;
}

// Writes `text` and flushes it; false when it could not all be written.
bool write_all(std::string_view text, std::FILE* out) {
  // The flush runs even after a short write, and its result counts because buffered text may fail
  // only then.
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written && std::ferror(out) == 0;
}

}  // namespace

void report_error(std::string_view name, const std::string& message, std::FILE* err) {
  // The line end is added after the replacement, which would turn it into '?' too.
  const std::string line = shown_safely(std::string(name) + ": " + message) + "\n";
  write_all(line, err);
}

std::string quoted(std::string_view argument) {
  std::size_t end = 0;
  // Counts characters, not bytes, so the cut never splits a UTF-8 sequence.
  for (std::size_t characters = 0; end < argument.size() && characters < quoted_characters;
       ++characters) {
    char32_t code_point = 0;
    bool valid = false;
    end += character_at(argument, end, code_point, valid);
  }
  const std::string_view more = end < argument.size() ? "..." : "";
  return "'" + std::string(argument.substr(0, end)) + std::string(more) + "'";
}

std::optional<int> answer_arguments(const ProgramInfo& program, std::span<char* const> args,
                                    std::FILE* out, std::FILE* err) {
  if (args.empty()) return std::nullopt;
  const std::string_view first = args[0];
  const bool help = first == "--help" || first == "-h";
  const bool version = first == "--version";
  if (args.size() == 1 && (help || version)) {
    const std::string text =
        help ? std::string(program.usage)
             : std::string(program.name) + " " + std::string(program.version) + "\n";
    // Cleared so that a non-zero value afterwards does not come from an earlier call.
    errno = 0;
    if (write_all(text, out)) return 0;
    const int error = errno;
    report_error(program.name,
                 std::string("cannot write the output") +
                     (error != 0 ? std::string(": ") + std::strerror(error) : std::string()),
                 err);
    return 1;
  }
  // Name the first argument that cannot be taken: an option must stand alone.
  const std::string_view refused = (help || version) ? args[1] : args[0];
  report_error(program.name,
               "unexpected argument " + quoted(refused) + " (try '" + std::string(program.name) +
                   " --help')",
               err);
  return 2;
}

}  // namespace console
