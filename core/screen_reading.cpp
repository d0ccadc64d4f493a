/*
 * Recognises messages on the console's screen by comparing its cells with code page 437 text, and
 * turns rows into UTF-8 only for what is handed out. Rows and columns count from 1 as arguments
 * and from 0 in the cell array, hence the "- 1" at each access.
 */
#include "core/screen_reading.h"

#include <algorithm>
#include <cstring>

#include "console/cp437.h"

namespace core {
namespace {

using console::screen_columns;
using console::screen_rows;

// In code page 437, so the screen's cells compare without decoding.
struct Needles {
  std::string hit = console::to_cp437("<Hit any key to continue>");
  std::string hit_lower = console::to_cp437("<hit any key to continue>");
  std::string message_start = console::to_cp437("║ ");
  std::string error_row = console::to_cp437(" ║ Error in Data ║");
};

// Built on the first call, so the conversions to code page 437 are done once and not at each look
// at the screen.
const Needles& needles() {
  static const Needles n;
  return n;
}

bool cells_hold(const console::Screen& screen, int row, int column, std::string_view codes) {
  // Text that would run past the right edge can't match, and the test keeps the loop inside the
  // row. The row itself is not checked: callers pass 1 to screen_rows.
  if (column - 1 + static_cast<int>(codes.size()) > screen_columns) return false;
  const auto& cells = screen.cells[row - 1];
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The cast matters for codes above 127: ║ is 186, which a signed char would hold as a negative
    // number.
    if (cells[column - 1 + i].character != static_cast<unsigned char>(codes[i])) return false;
  }
  return true;
}

std::string row_codes(const console::Screen& screen, int row) {
  std::string codes;
  for (const console::Cell& cell : screen.cells[row - 1]) {
    codes.push_back(static_cast<char>(cell.character));
  }
  return codes;
}

}  // namespace

bool row_begins_with(const console::Screen& screen, int row, std::string_view codes) {
  return cells_hold(screen, row, 1, codes);
}

bool find_refusal(const console::Screen& screen, std::string& message) {
  const Needles& n = needles();
  // The cells lie in one block, a character and an attribute each: search it for '<' at once
  // and look closer only where one stands in a character.
  static_assert(sizeof(console::Cell) == 2 &&
                sizeof(screen.cells) == 2 * screen_rows * screen_columns);
  const auto* first = reinterpret_cast<const unsigned char*>(screen.cells.data());
  const unsigned char* end = first + sizeof(screen.cells);
  for (const unsigned char* at = first;
       (at = static_cast<const unsigned char*>(std::memchr(at, '<', end - at))) != nullptr; ++at) {
    // A byte offset, two per cell: on an 80-column screen offset 330 is cell 165, so row 3, column
    // 6.
    const auto offset = static_cast<int>(at - first);
    if (offset % 2 != 0) continue;  // an attribute
    const int row = offset / 2 / screen_columns + 1;
    const int column = offset / 2 % screen_columns + 1;
    if (!cells_hold(screen, row, column, n.hit) && !cells_hold(screen, row, column, n.hit_lower))
      continue;
    const std::string codes = row_codes(screen, row);
    const auto stop = static_cast<std::size_t>(column - 1);
    const std::size_t start = codes.find(n.message_start);
    // With no "║ " before the '<' the message starts at column 1. `from` can't pass `stop`, since
    // the match ends in a blank and `stop` is the '<', so the length below never wraps.
    const std::size_t from = start < stop ? start + n.message_start.size() : 0;
    std::string text = console::from_cp437(codes.substr(from, stop - from));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    message = text;
    return true;
  }
  return false;
}

bool shows_data_error(const console::Screen& screen) {
  return row_begins_with(screen, 2, needles().error_row);
}

void append_screen_text(const console::Screen& screen, std::string& out) {
  int last = screen_rows;
  const auto blank = [&](int row) {
    return std::all_of(screen.cells[row - 1].begin(), screen.cells[row - 1].end(),
                       [](const console::Cell& cell) { return cell.character == ' '; });
  };
  while (last > 0 && blank(last)) --last;
  for (int row = 1; row <= last; ++row) {
    std::string codes = row_codes(screen, row);
    // For an all-blank row the search gives npos, and npos + 1 is 0, so the row is emptied and
    // still adds its line break.
    codes.erase(codes.find_last_not_of(' ') + 1);
    out += console::from_cp437(codes);
    out += '\n';
  }
}

}  // namespace core
