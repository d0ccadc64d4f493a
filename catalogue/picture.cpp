/*
 * Serves the triangle picture from one constant table, either a row at a time beside the caller's
 * text or whole as plain text.
 */
#include "catalogue/picture.h"

#include <array>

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

// Characters, not bytes: the labels are drawn with box glyphs.
std::size_t glyph_count(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so a three-byte box glyph counts as one
  // column.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return count;
}

}  // namespace

std::string with_picture(std::string_view left, int row) {
  std::string text(left);
  // `left` may hold at most 47 glyphs, since the unsigned difference would wrap below zero; 20
  // glyphs get 27 blanks.
  text.append(static_cast<std::size_t>(picture_column - 1) - glyph_count(left), ' ');
  return text + std::string(picture[row - 1]);
}

std::string picture_text() {
  std::string text;
  for (std::string_view row : picture) {
    // For an all-blank row, npos + 1 wraps to 0 and leaves just the newline.
    text.append(row.substr(0, row.find_last_not_of(' ') + 1)).push_back('\n');
  }
  return text;
}

}  // namespace catalogue
