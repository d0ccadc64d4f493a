/*
 * Translates PC attribute bytes and glyphs into what a terminal can show, keeping no state. Both
 * style functions split the byte the same way; cell_style renumbers the two colours, while
 * monochrome_style compares their brightness.
 */
#include "console/terminal/cell_style.h"

#include <array>
#include <utility>

namespace console::terminal {

int curses_colour(int pc_colour, int colours) {
  // The PC numbers blue 1 and red 4, curses the other way round; likewise cyan and yellow.
  constexpr std::array<int, 8> order = {0, 4, 2, 6, 1, 5, 3, 7};
  const int base = order[static_cast<std::size_t>(pc_colour & 7)];
  // PC colour 9 has base 4, giving 12 with 16 colours and plain 4 with 8.
  return (pc_colour & 8) != 0 && colours >= 16 ? base + 8 : base;
}

CellStyle cell_style(std::uint8_t attribute, int colours) {
  const int foreground = attribute & 0x0f;
  // The mask drops the top bit, so a background is 0 to 7 and never becomes a bright colour.
  const int background = (attribute >> 4) & 0x07;
  // With 8 colours, 0x1E becomes foreground 3 on background 4, and bold carries the brightness
  // that curses_colour dropped.
  return CellStyle{curses_colour(foreground, colours), curses_colour(background, colours),
                   foreground >= 8 && colours < 16};
}

bool colour_refused(const char* no_color) {
  return no_color != nullptr && *no_color != '\0';
}

namespace {

// How light PC colour `pc_colour` (0 to 15) looks: the Rec. 601 luma of the PC palette's RGB
// (brown is dark yellow with half its green), times 1000 to stay in integers.
int luma(int pc_colour) {
  struct Rgb {
    int red, green, blue;
  };
  static constexpr Rgb palette[16] = {
      {0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
      {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
      {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
      {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
  };
  const Rgb& c = palette[pc_colour & 0x0f];
  return 299 * c.red + 587 * c.green + 114 * c.blue;
}

}  // namespace

MonochromeStyle monochrome_style(std::uint8_t attribute) {
  const int foreground = attribute & 0x0f;
  const int background = (attribute >> 4) & 0x07;
  // The comparison is strict, so equal colours are not reversed. For 0x70 the background's 170000
  // exceeds the foreground's 0, giving reverse; 0x07 stays normal.
  return MonochromeStyle{foreground >= 8, luma(background) > luma(foreground)};
}

// Only the low four bits count, so a border of 16 is treated as black.
bool monochrome_border_reversed(int border) {
  return (border & 0x0f) != 0;
}

char line_drawing_letter(char32_t glyph) {
  static constexpr std::pair<char32_t, char> letters[] = {
      {U'─', 'q'}, {U'═', 'q'}, {U'│', 'x'}, {U'║', 'x'}, {U'┌', 'l'}, {U'╔', 'l'}, {U'╒', 'l'},
      {U'╓', 'l'}, {U'┐', 'k'}, {U'╗', 'k'}, {U'╕', 'k'}, {U'╖', 'k'}, {U'└', 'm'}, {U'╚', 'm'},
      {U'╘', 'm'}, {U'╙', 'm'}, {U'┘', 'j'}, {U'╝', 'j'}, {U'╛', 'j'}, {U'╜', 'j'}, {U'├', 't'},
      {U'╠', 't'}, {U'╞', 't'}, {U'╟', 't'}, {U'┤', 'u'}, {U'╣', 'u'}, {U'╡', 'u'}, {U'╢', 'u'},
      {U'┬', 'w'}, {U'╦', 'w'}, {U'╤', 'w'}, {U'╥', 'w'}, {U'┴', 'v'}, {U'╩', 'v'}, {U'╧', 'v'},
      {U'╨', 'v'}, {U'┼', 'n'}, {U'╬', 'n'}, {U'╪', 'n'}, {U'╫', 'n'}, {U'░', 'a'}, {U'▒', 'a'},
      {U'▓', 'a'}, {U'█', '0'}, {U'■', '0'}, {U'°', 'f'}, {U'±', 'g'}, {U'·', '~'}, {U'∙', '~'},
      {U'≤', 'y'}, {U'≥', 'z'}, {U'π', '{'},
  };
  for (const auto& [from, letter] : letters) {
    if (from == glyph) return letter;
  }
  return 0;
}

}  // namespace console::terminal
