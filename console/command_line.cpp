#include "console/command_line.h"

#include <cerrno>
#include <cstring>

namespace console {
namespace {

// C0 and C1 control characters, as UTF-8 code points or as single bytes of another encoding.
bool is_control(unsigned char byte) {
  return byte < 0x20 || (byte >= 0x7f && byte <= 0x9f);
}

std::string shown_safely(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // U+0080 to U+009F are encoded as C2 80 to C2 9F.
    const bool utf8_c1 = byte == 0xc2 && i + 1 < text.size() &&
                         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                         static_cast<unsigned char>(text[i + 1]) <= 0x9f;
    if (utf8_c1) {
      shown += '?';
      ++i;
    } else {
      shown += is_control(byte) ? '?' : text[i];
    }
  }
  return shown;
}

// Writes `text` and flushes it; false when it could not all be written.
bool write_all(std::string_view text, std::FILE* out) {
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written && std::ferror(out) == 0;
}

}  // namespace

void report_error(std::string_view name, const std::string& message, std::FILE* err) {
  const std::string line = shown_safely(std::string(name) + ": " + message) + "\n";
  write_all(line, err);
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
    report_error(program.name,
                 std::string("cannot write the output") +
                     (error != 0 ? std::string(": ") + std::strerror(error) : std::string()),
                 err);
    return 1;
  }
  // Name the first argument that cannot be taken: an option must stand alone.
  const std::string refused = (help || version) ? args[1] : args[0];
  report_error(
      program.name,
      "unexpected argument '" + refused + "' (try '" + std::string(program.name) + " --help')",
      err);
  return 2;
}

}  // namespace console
