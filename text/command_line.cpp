#include "text/command_line.h"

#include <cerrno>
#include <cstring>

#include "text/utf8.h"

namespace text {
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
  return valid ? length : 1;
}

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
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written && std::ferror(out) == 0;
}

constexpr char32_t zero_width_joiner = 0x200d;

// Marks that belong to the character before them, so a cut is never put before one: combining
// marks, variation selectors, emoji skin tones, tag characters, and the joiners (ZWJ also joins
// the character after it).
bool extends_the_last(char32_t c) {
  return (c >= 0x0300 && c <= 0x036f) || (c >= 0x1ab0 && c <= 0x1aff) ||
         (c >= 0x1dc0 && c <= 0x1dff) || (c >= 0x20d0 && c <= 0x20ff) ||
         (c >= 0xfe20 && c <= 0xfe2f) || (c >= 0xfe00 && c <= 0xfe0f) ||
         (c >= 0xe0100 && c <= 0xe01ef) || (c >= 0x1f3fb && c <= 0x1f3ff) ||
         (c >= 0xe0020 && c <= 0xe007f) || c == 0x200c || c == zero_width_joiner;
}

}  // namespace

void report_error(std::string_view name, const std::string& message, std::FILE* err) {
  const std::string line = shown_safely(std::string(name) + ": " + message) + "\n";
  write_all(line, err);
}

std::string quoted(std::string_view argument) {
  // Past the cap a character's marks are kept with it, up to more than any real text carries
  // (Unicode's stream-safe form allows 30 in a row); past those the character and all its marks
  // are left out, so a run of marks cannot flood the message and none is shown without its base.
  constexpr std::size_t most_extending = 30;
  std::size_t end = 0;
  std::size_t characters = 0;
  std::size_t base = 0;       // where the character the current marks belong to begins
  std::size_t extending = 0;  // its marks so far
  bool joined = false;        // the last one was a ZWJ: the next character belongs with it
  while (end < argument.size()) {
    char32_t code_point = 0;
    bool valid = false;
    const std::size_t length = character_at(argument, end, code_point, valid);
    const bool extends = valid && (joined || extends_the_last(code_point));
    if (!extends) {
      if (characters >= quoted_characters) break;
      base = end;
      extending = 0;
    } else if (++extending > most_extending && characters >= quoted_characters) {
      end = base;
      break;
    }
    joined = valid && code_point == zero_width_joiner;
    end += length;
    ++characters;
  }
  const std::string_view more = end < argument.size() ? "..." : "";
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::string in Release.
  std::string text = "'";
  text.append(argument.substr(0, end)).append(more) += '\'';
  return text;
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
    errno = 0;
    if (write_all(text, out)) return 0;
    const int error = errno;
    // A reader that went away (EPIPE where SIGPIPE is ignored) wants nothing more, not even why.
    if (error == EPIPE) return 1;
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

}  // namespace text
