// How a cell of the screen model looks on a curses terminal: its colours in curses' numbering,
// or its attributes alone when colour is refused, and the line-drawing stand-ins for glyphs a
// non-UTF-8 locale cannot show. Pure.
#pragma once

#include <cstdint>

namespace console::terminal {

// The curses colour number for PC colour `pc_colour` (0 to 15) on a terminal with `colours`
// colours; on one with fewer than 16 the bright colours lose their brightness.
int curses_colour(int pc_colour, int colours);

struct CellStyle {
  int foreground = 7;
  int background = 0;
  bool bold = false;  // the bright foreground of an 8-colour terminal
  bool operator==(const CellStyle&) const = default;
};

// The style of a cell with attribute byte `attribute` (background * 16 + foreground).
CellStyle cell_style(std::uint8_t attribute, int colours);

// NO_COLOR's value (null when unset): set and not empty, it asks for no colour at all.
bool colour_refused(const char* no_color);

// A cell in the terminal's own colours, for NO_COLOR.
struct MonochromeStyle {
  bool bold = false;
  bool reverse = false;
  bool operator==(const MonochromeStyle&) const = default;
};

// A bright foreground stays bold; a cell whose background is lighter than its foreground (dark
// on light, what a colour screen shows as a highlight) is shown in reverse video.
MonochromeStyle monochrome_style(std::uint8_t attribute);

// Whether the margin around the 80x25 screen, in border colour `border`, shows as reverse-video
// blanks: any border but black, so the screen's edge stays where the colours put it.
bool monochrome_border_reversed(int border);

// The letter of the VT100 line-drawing set (curses' alternate character set) that stands in
// for `glyph`, or 0 when it has none. Double lines become single ones.
char line_drawing_letter(char32_t glyph);

}  // namespace console::terminal
