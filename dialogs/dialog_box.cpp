/*
 * Builds box lines as text and prints them downward from a top row. Both box shapes share the top
 * line and three inner lines, then rely on the cursor standing on the next row to add their own
 * ending.
 */
#include "dialogs/dialog_box.h"

#include "console/console.h"

namespace dialogs {
namespace {

std::string repeated(std::string_view glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

std::string line(std::string_view left, std::string_view fill, std::string_view right, int width) {
  // Each border glyph takes one column, and the fill is counted in glyphs, not UTF-8 bytes: width
  // 64 gives 62 fills.
  return std::string(left) + repeated(fill, width - 2) + std::string(right);
}

}  // namespace

std::string box_top_line(int width) {
  return line("■", "═", "╗", width);
}
std::string box_inner_line(int width) {
  return line("║", " ", "║", width);
}
std::string box_separator_line(int width) {
  return line("╠", "═", "╣", width);
}
std::string box_bottom_line(int width) {
  return line("╚", "═", "╝", width);
}

namespace {

// The top line and the three inner lines; the cursor ends on the row after them.
void draw_top_and_inner(int top_row, int width) {
  console::move_cursor(top_row, 1);
  console::print_line(box_top_line(width));
  for (int i = 0; i < 3; ++i) console::print_line(box_inner_line(width));
}

}  // namespace

void draw_box(int top_row, int width) {
  draw_top_and_inner(top_row, width);
  console::print_line(box_bottom_line(width));
}

void open_dialog(int top_row, int width, bool clear_first, std::string_view question) {
  if (clear_first) console::clear_screen();
  draw_box(top_row, width);
  // The question overwrites the blank inner line from column 1, so its text has to bring its own
  // left border.
  console::move_cursor(top_row + 1, 1);
  console::print_text(question);
}

void draw_angle_box(int top_row) {
  draw_top_and_inner(top_row, narrow_box);
  // With top_row 4 the shared rows are 4 to 7, so the separator falls on 8 and the bottom on 10.
  console::print_line(box_separator_line(narrow_box));
  console::print_line(angle_help_line);
  console::print_line(box_bottom_line(narrow_box));
}

}  // namespace dialogs
