// The terminal database's header defines a macro for every capability name, so it is included
// here alone, away from the console's names.
#include "console/terminal/terminal_probe.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/messages.h"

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

// The keys the PC keyboard has a code for, by their capability names.
std::vector<DatabaseKey> database_keys() {
  struct Named {
    const char* name;
    int code;
  };
  constexpr Named named[] = {{"kcud1", KEY_DOWN},    {"kcuu1", KEY_UP},   {"kcub1", KEY_LEFT},
                             {"kcuf1", KEY_RIGHT},   {"khome", KEY_HOME}, {"kend", KEY_END},
                             {"kbs", KEY_BACKSPACE}, {"kdch1", KEY_DC},   {"kich1", KEY_IC},
                             {"knp", KEY_NPAGE},     {"kpp", KEY_PPAGE},  {"kent", KEY_ENTER},
                             {"ka1", KEY_A1},        {"ka3", KEY_A3},     {"kb2", KEY_B2},
                             {"kc1", KEY_C1},        {"kc3", KEY_C3},     {"kcbt", KEY_BTAB}};
  std::vector<DatabaseKey> keys;
  for (const Named& key : named) {
    if (const std::string_view sequence = capability(key.name); !sequence.empty()) {
      keys.push_back(DatabaseKey{std::string(sequence), key.code});
    }
  }
  for (int n = 0; n < 64; ++n) {
    const std::string name = "kf" + std::to_string(n);
    if (const std::string_view sequence = capability(name.c_str()); !sequence.empty()) {
      keys.push_back(DatabaseKey{std::string(sequence), KEY_F(n)});
    }
  }
  return keys;
}

// A number capability, or 0 when the terminal lacks it.
int number(const char* name) {
  return std::max(tigetnum(name), 0);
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
    // The name is quoted in part: TERM may hold anything, of any length.
    facts.error = status == 0 ? "unknown terminal type " + text::quoted(name)
                              : "no terminal database entry can be read for " + text::quoted(name);
    return facts;
  }
  if (capability("cup").empty()) {
    facts.error = "terminal type " + text::quoted(name) + " cannot place the cursor";
  } else {
    facts.database_rows = number("lines");
    facts.database_columns = number("cols");
    for (const char* leave : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
      facts.leave_sequence += without_padding(capability(leave));
    }
    facts.keys = database_keys();
  }
  del_curterm(set_curterm(nullptr));
  return facts;
}

}  // namespace console::terminal
