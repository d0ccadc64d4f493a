#include "dialogs/acknowledge.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"

namespace dialogs {
namespace {

constexpr std::string_view error_box[] = {
    " ╔═══════════════╗",
    " ║ Error in Data ║",
    " ╚═══════════════╝",
};

constexpr std::string_view notice_prompt = "<hit any key to continue>";
// The most characters of a notice on one row: the box's row, with a blank either side of the
// frame, fills the 80 columns.
constexpr std::size_t notice_width = 74;

// `codes` (one code page 437 code per character) in rows of at most `width`, each broken after
// its last blank that fits, or at `width` when there is none.
std::vector<std::string> broken_into_rows(std::string_view codes, std::size_t width) {
  std::vector<std::string> rows;
  while (codes.size() > width) {
    const std::size_t blank = codes.rfind(' ', width);
    const std::size_t end = blank == std::string_view::npos || blank == 0 ? width : blank;
    rows.emplace_back(codes.substr(0, end));
    codes.remove_prefix(end == blank ? end + 1 : end);
  }
  rows.emplace_back(codes);
  return rows;
}

std::string repeated(std::string_view glyph, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += glyph;
  return text;
}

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

void show_data_errors(int boxes) {
  for (int box = 0; box < boxes; ++box) show_data_error();
}

void show_notice(std::string_view text) {
  std::vector<std::string> rows = broken_into_rows(console::to_cp437(text), notice_width);
  rows.emplace_back(notice_prompt);
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  console::clear_screen();
  console::print_line(" ╔" + repeated("═", width + 2) + "╗");
  for (const std::string& row : rows) {
    console::print_line(" ║ " + console::from_cp437(row) + std::string(width - row.size(), ' ') +
                        " ║");
  }
  console::print_line(" ╚" + repeated("═", width + 2) + "╝");
  wait_for_acknowledge();
}

}  // namespace dialogs
