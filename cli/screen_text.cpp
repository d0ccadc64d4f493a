/*
 * Turns a screen's cells into UTF-8 lines, gathering each row as CP437 codes before converting it.
 */
#include "cli/screen_text.h"

#include <algorithm>

#include "console/cp437.h"

namespace cli {

void append_screen_text(const console::Screen& screen, std::string& out) {
  using console::screen_rows;
  const auto blank = [&](int row) {
    return std::all_of(screen.cells[row - 1].begin(), screen.cells[row - 1].end(),
                       [](const console::Cell& cell) { return cell.character == ' '; });
  };
  int last = screen_rows;
  while (last > 0 && blank(last)) --last;
  std::string codes;
  for (int row = 1; row <= last; ++row) {
    codes.clear();
    for (const console::Cell& cell : screen.cells[row - 1]) {
      codes.push_back(static_cast<char>(cell.character));
    }
    // In a blank row above the last filled one, find_last_not_of gives npos and npos + 1 wraps to
    // 0, so an empty line remains.
    codes.erase(codes.find_last_not_of(' ') + 1);
    out += console::from_cp437(codes);
    out += '\n';
  }
}

}  // namespace cli
