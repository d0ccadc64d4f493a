// The 80x25 text screen as an old PC text mode keeps it: cells of a code page 437 character and
// an attribute byte, a cursor with a past-the-end column (deferred wrap), scrolling of rows 1 to
// 24 and a fixed row 25. Pure state, no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace console {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
// The cursor column after a character was written in column 80.
inline constexpr int past_the_end = screen_columns + 1;
// Light grey on black: the platform's colours before the program sets its own.
inline constexpr std::uint8_t default_attribute = 0x07;

struct Cell {
  std::uint8_t character = ' ';  // code page 437 code
  std::uint8_t attribute = default_attribute;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  std::array<std::array<Cell, screen_columns>, screen_rows> cells{};  // [row - 1][column - 1]
  int row = 1;
  int column = 1;  // 1 to 81
  std::uint8_t attribute = default_attribute;
  int border = 0;

  const Cell& at(int r, int c) const { return cells[r - 1][c - 1]; }

  // Every cell blank in the current attribute, cursor home.
  void clear();
  // Attribute (background modulo 8) * 16 + foreground, and the border colour.
  void set_colours(int foreground, int background, int border_colour);
  void move_cursor(int r, int c);
  // Where the next character goes: in the past-the-end state, the next row (24 at the bottom).
  int cursor_row() const;
  int cursor_column() const;
  // Where a terminal shows the cursor: column 80 in the past-the-end state.
  int visible_column() const { return column == past_the_end ? screen_columns : column; }

  void write_char(std::uint8_t code);
  void line_advance();
  // Texts are code page 437 codes; a text that fits on a row is never split.
  void print_text(std::string_view codes);
  void print_line(std::string_view codes);

 private:
  void scroll_up();
};

}  // namespace console
