#include "entry/acknowledge.h"

#include <string_view>

#include "console/console.h"

namespace entry {
namespace {

constexpr std::string_view error_box[] = {
    " ╔═══════════════╗",
    " ║ Error in Data ║",
    " ╚═══════════════╝",
};

}  // namespace

void wait_for_acknowledge() {
  for (;;) {
    int buttons = 0;
    int column = 0;
    int row = 0;
    // The held state counts, not a new press: a button held down that has not acted yet ends
    // the wait at once. The press is then used up, so the screen that follows does not act on it.
    console::mouse_status(buttons, column, row);
    if (buttons == 1) {
      console::mouse_press_used();
      return;
    }
    if (!console::read_key().empty()) return;
  }
}

void show_data_error() {
  console::clear_screen();
  for (std::string_view line : error_box) console::print_line(line);
  wait_for_acknowledge();
}

}  // namespace entry
