// The calculator's entry: answers --help and --version, refuses any other argument, takes over
// the terminal and starts the program.
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/terminal/terminal_backend.h"
#include "core/startup.h"

namespace {

constexpr const char* usage =
    "Usage: figurometer [--help | --version]\n"
    "An interactive geometry calculator for the terminal: lengths, areas, volumes and angles\n"
    "of plane figures and solids. It needs a terminal of at least 80 x 24.\n"
    "Choose with the keys shown or the left mouse button; Esc quits.\n";

// Prints one error line. Control characters from outside (an argument, TERM) are shown as '?',
// so a message can never send escape sequences to the user's terminal.
void report(const std::string& message) {
  std::string shown = "figurometer: " + message;
  for (char& c : shown) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f) c = '?';
  }
  std::fprintf(stderr, "%s\n", shown.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    if (argc == 2 && help) {
      std::fputs(usage, stdout);
      return 0;
    }
    if (argc == 2 && version) {
      std::puts("figurometer " FIGUROMETER_VERSION);
      return 0;
    }
    // Name the first argument that cannot be taken: an option must stand alone.
    const char* refused = (help || version) ? argv[2] : argv[1];
    report("unexpected argument '" + std::string(refused) + "' (try 'figurometer --help')");
    return 2;
  }
  static console::TerminalBackend terminal;
  if (const std::string error = terminal.start(); !error.empty()) {
    report(error);
    return 1;
  }
  console::install_backend(terminal);
  core::start_up();
}
