/*
 * Builds the failure sentence for a command from its outcome, which decides whether `code` is read
 * as an errno, an exit status or a signal number.
 */
#include "console/command_result.h"

#include <cstring>

namespace console {

std::string describe_failure(const CommandResult& result) {
  using Outcome = CommandResult::Outcome;
  switch (result.outcome) {
    case Outcome::ran:
      return "";
    case Outcome::not_found:
      if (result.place.empty()) return result.program + " cannot be run";
      return result.program + " was not found " + result.place;
    case Outcome::not_started:
      return result.program + " could not be started: " + std::strerror(result.code);
    case Outcome::failed:
      return result.program + " ended with status " + std::to_string(result.code);
    case Outcome::signalled: {
      std::string text = result.program + " ended by signal " + std::to_string(result.code);
      // strsignal may return null; the message then keeps the number alone.
      if (const char* name = strsignal(result.code); name != nullptr) {
        text += std::string(" (") + name + ")";
      }
      return text;
    }
  }
  // Reached only when the outcome holds none of the enumerators.
  return "";
}

}  // namespace console
