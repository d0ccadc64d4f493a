// How a cell of the screen model looks on a curses terminal: its colours in curses' numbering
// and the line-drawing stand-ins for glyphs a non-UTF-8 locale cannot show. Pure.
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

// The letter of the VT100 line-drawing set (curses' alternate character set) that stands in
// for `glyph`, or 0 when it has none. Double lines become single ones.
char line_drawing_letter(char32_t glyph);

}  // namespace console::terminal
