/*
 * Fills a fixed character grid through a cursor counted from 1 and turns it into text. Both print
 * calls write through write_char and end with line_advance, the one place that scrolls. move_to
 * takes its position as given, so callers must keep it on the page.
 */
#include "text_grid.h"

#include <algorithm>

namespace cli {

void TextGrid::clear() {
  for (auto& cells_of_row : cells) cells_of_row.fill(' ');
  row = column = 1;
}

void TextGrid::move_to(int to_row, int to_column) {
  row = to_row;
  column = to_column;
}

void TextGrid::line_advance() {
  column = 1;
  if (row < rows) {
    ++row;
    return;
  }
  std::copy(cells.begin() + 1, cells.end(), cells.begin());
  cells.back().fill(' ');
}

void TextGrid::write_char(char c) {
  // Wrapping before the next character, not right after column 80, lets a text of exactly 80 end
  // with one advance, so no blank row follows it.
  if (column > columns) line_advance();
  cells[row - 1][column - 1] = c;
  ++column;
}

void TextGrid::print_line(std::string_view text) {
  // At column 61 there is room for 81 - 61 = 20 characters.
  if (static_cast<int>(text.size()) > columns + 1 - column && column != 1) line_advance();
  for (char c : text) write_char(c);
  line_advance();
}

void TextGrid::print_filled(std::string_view text) {
  for (char c : text) write_char(c);
  line_advance();
}

void TextGrid::append_to(std::string& out) const {
  int last = rows;
  const auto blank = [](const std::array<char, columns>& r) {
    return std::all_of(r.begin(), r.end(), [](char c) { return c == ' '; });
  };
  while (last > 0 && blank(cells[last - 1])) --last;
  for (int r = 0; r < last; ++r) {
    std::string_view text(cells[r].data(), columns);
    out.append(text.substr(0, text.find_last_not_of(' ') + 1));
    out += '\n';
  }
}

}  // namespace cli
