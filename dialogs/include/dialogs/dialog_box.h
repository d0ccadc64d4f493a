// The double-line dialog box drawn from column 1 around every prompt and angle entry. The "■"
// at its top-left corner is the close box that the number editors watch.
#pragma once

#include <string>
#include <string_view>

namespace dialogs {

// The full-screen prompts and the central-angle entry draw their box with its top line on this
// row; its close box, column 1 of this row, cancels either editor.
inline constexpr int dialog_top_row = 4;

inline constexpr int narrow_box = 64;
inline constexpr int wide_box = 76;

// The help line under the separator of an angle dialog (as wide as the narrow box).
inline constexpr std::string_view angle_help_line =
    "║ Degree <enter>   Minute <enter>    Second <enter>            ║";

// The box's lines for a width of `width` columns.
std::string box_top_line(int width);
std::string box_inner_line(int width);
std::string box_separator_line(int width);
std::string box_bottom_line(int width);

// Top line at `top_row`, three inner lines, bottom line: rows top_row to top_row + 4.
void draw_box(int top_row, int width);

// Draws the box (on a cleared screen when `clear_first`) and prints `question` on the row under
// its top line from column 1, leaving the cursor after it, where typing starts.
void open_dialog(int top_row, int width, bool clear_first, std::string_view question);

// The narrow box with a separator and the help line: rows top_row to top_row + 6.
void draw_angle_box(int top_row);

}  // namespace dialogs
