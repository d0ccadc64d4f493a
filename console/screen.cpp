/*
 * Keeps a grid of coloured character cells and a cursor counted from 1. Filling a row's last
 * column parks the cursor at past_the_end, and the wrap, with any scroll, happens only when more
 * is written or the line is ended.
 */
#include "console/screen.h"

#include <algorithm>

namespace console {

void Screen::clear() {
  for (auto& line : cells) line.fill(Cell{' ', attribute});
  row = 1;
  column = 1;
}

void Screen::set_colours(int foreground, int background, int border_colour) {
  attribute = static_cast<std::uint8_t>((background % 8) * 16 + (foreground & 0x0f));
  border = border_colour;
}

void Screen::move_cursor(int r, int c) {
  row = std::clamp(r, 1, screen_rows);
  column = std::clamp(c, 1, screen_columns);
}

// Reports where the next character would land without wrapping yet: parked on row 24 or 25 it
// gives 24, because line_advance would scroll and stay there.
int Screen::cursor_row() const {
  if (column != past_the_end) return row;
  return row >= screen_rows - 1 ? screen_rows - 1 : row + 1;
}

int Screen::cursor_column() const {
  return column == past_the_end ? 1 : column;
}

void Screen::write_char(std::uint8_t code) {
  if (column == past_the_end) line_advance();
  cells[row - 1][column - 1] = Cell{code, attribute};
  ++column;
}

void Screen::line_advance() {
  column = 1;
  if (row < screen_rows - 1) {
    ++row;
    return;
  }
  scroll_up();
  row = screen_rows - 1;
}

void Screen::scroll_up() {
  // Rows 1 to 24 scroll; row 25 stays as it is.
  constexpr int last = screen_rows - 1;
  // Copying forwards is sound here because each row moves to a lower index, so no source row is
  // overwritten before it is read.
  std::copy(cells.begin() + 1, cells.begin() + last, cells.begin());
  cells[last - 1].fill(Cell{' ', attribute});
}

void Screen::print_text(std::string_view codes) {
  const int room = past_the_end - column;
  // Text too long for the rest of the row starts on a fresh one; at column 1 that would only leave
  // a blank row.
  if (static_cast<int>(codes.size()) > room && column != 1) line_advance();
  // write_char for each code, a row's worth at a time.
  while (!codes.empty()) {
    if (column == past_the_end) line_advance();
    const auto n = std::min(codes.size(), static_cast<std::size_t>(past_the_end - column));
    Cell* cell = &cells[row - 1][column - 1];
    for (std::size_t i = 0; i < n; ++i) {
      cell[i] = Cell{static_cast<std::uint8_t>(codes[i]), attribute};
    }
    column += static_cast<int>(n);
    codes.remove_prefix(n);
  }
}

// After text that exactly fills a row, the parked cursor advances once, so no empty row follows.
void Screen::print_line(std::string_view codes) {
  print_text(codes);
  line_advance();
}

}  // namespace console
