#include "text/arguments.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "text/messages.h"

namespace text {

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
