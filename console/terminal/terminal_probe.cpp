// The terminal database's header defines a macro for every capability name, so it is included
// here alone, away from the console's names.
#include "console/terminal/terminal_probe.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <string_view>

namespace console::terminal {
namespace {

// A string capability, or nothing when the terminal lacks it.
std::string_view capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// Drops the "$<5>" padding delays, which curses would turn into waits: raw bytes have no use for
// them.
std::string without_padding(std::string_view sequence) {
  std::string out;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    if (sequence.compare(i, 2, "$<") == 0) {
      const std::size_t close = sequence.find('>', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    out.push_back(sequence[i]);
  }
  return out;
}

}  // namespace

TerminalFacts probe_terminal(int fd) {
  TerminalFacts facts;
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    facts.error = "TERM is not set, so the terminal type is unknown";
    return facts;
  }
  int status = 0;
  if (setupterm(name, fd, &status) != OK) {
    facts.error = status == 0
                      ? "unknown terminal type '" + std::string(name) + "'"
                      : "no terminal database entry can be read for '" + std::string(name) + "'";
    return facts;
  }
  if (capability("cup").empty()) {
    facts.error = "terminal type '" + std::string(name) + "' cannot place the cursor";
  } else {
    for (const char* leave : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
      facts.leave_sequence += without_padding(capability(leave));
    }
  }
  del_curterm(set_curterm(nullptr));
  return facts;
}

}  // namespace console::terminal
