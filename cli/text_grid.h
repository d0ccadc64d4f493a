// `solve`'s own 80-column page, on which a sheet's rows are composed as text the way the screen
// prints them: a line longer than the rest of its row wraps at column 80 (the wrap deferred
// until the next character), and rows 1 to 24 scroll up when a line ends on row 24.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cli {

struct TextGrid {
  static constexpr int rows = 24, columns = 80;
  std::array<std::array<char, columns>, rows> cells;
  int row = 1, column = 1;  // column 81 is past the end of the row

  TextGrid() { clear(); }
  void clear();
  void move_to(int to_row, int to_column);
  // As the screen prints a line: text that does not fit the rest of the row starts a new one
  // (unless the row is empty), then the line ends.
  void print_line(std::string_view text);
  // As the screen prints a filled template: character by character, then the line ends.
  void print_filled(std::string_view text);
  // The rows up to the last one not blank, each without its trailing blanks, one a line.
  void append_to(std::string& out) const;

 private:
  void write_char(char c);
  void line_advance();
};

}  // namespace cli
