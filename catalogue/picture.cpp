/*
 * Holds a fixed drawing of a labelled triangle, row by row, and hands it out either one row at a
 * time, set to the right of a line of text, or whole as lines of its own.
 */
#include "catalogue/picture.h"

#include <array>

#include "text/utf8.h"

namespace catalogue {
namespace {

// Each row from column 48 to its end; row 16 reaches column 80.
constexpr std::array<std::string_view, picture_rows> picture = {
    "               A        ",         "               *       ",
    "              * *      ",          "             *   *      ",
    "            *     *     ",         "           *       *      ",
    "          *         *        ",    "       x *           * y   ",
    "        *             *    ",      "       *               *     ",
    "      *                 *     ",   "     *                   *     ",
    "    *                     *    ",  "   *                       *    ",
    "  * * * * * * * * * * * * * *   ", " B            z              C   ",
};

}  // namespace

// `row` counts from 1. `left` may fill at most picture_column - 1 columns, since the padding is an
// unsigned difference. Width is counted in code points, so a two-byte "π" takes one column: with
// the picture at column 48, 40 code points get 7 spaces.
std::string with_picture(std::string_view left, int row) {
  std::string line(left);
  line.append(static_cast<std::size_t>(picture_column - 1) - text::code_point_count(left), ' ');
  return line + std::string(picture[row - 1]);
}

std::string picture_text() {
  std::string text;
  for (std::string_view row : picture) {
    // Trailing blanks are dropped. A wholly blank row would give an empty line, as npos + 1 wraps
    // to 0.
    text.append(row.substr(0, row.find_last_not_of(' ') + 1)).push_back('\n');
  }
  return text;
}

}  // namespace catalogue
