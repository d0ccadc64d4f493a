// The screen model's cursor rules: deferred wrap, the fits-on-row rule, scrolling, clearing.
#include "console/screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using console::Screen;

std::string row_text(const Screen& s, int r) {
  std::string text;
  // Rows and columns count from 1, and the full width is kept, so a blank row compares equal to 80
  // spaces.
  for (int c = 1; c <= console::screen_columns; ++c)
    text.push_back(static_cast<char>(s.at(r, c).character));
  return text;
}

struct CursorCase {
  const char* name;
  int start_row, start_column;
  int length;                   // characters printed with print_text
  bool line_end;                // print_line instead
  int row, column;              // cursor_row(), cursor_column() afterwards
  int first_row, first_column;  // where the first character landed
};

void PrintTo(const CursorCase& c, std::ostream* os) {
  *os << c.name;
}

class CursorRules : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorRules, PrintLeavesCursorAndPlacesText) {
  const CursorCase& c = GetParam();
  Screen s;
  s.move_cursor(c.start_row, c.start_column);
  const std::string text(static_cast<std::size_t>(c.length), 'x');
  if (c.line_end) {
    s.print_line(text);
  } else {
    s.print_text(text);
  }
  EXPECT_EQ(s.cursor_row(), c.row);
  EXPECT_EQ(s.cursor_column(), c.column);
  EXPECT_EQ(s.at(c.first_row, c.first_column).character, 'x');
  // A blank to the left shows that the text began here and not earlier; column 1 has no left
  // neighbour to look at.
  if (c.first_column > 1) {
    EXPECT_EQ(s.at(c.first_row, c.first_column - 1).character, ' ');
  }
}

// Five characters from column 76 end at 76 + 5 - 1 = 80, so they stay on row 10 and the cursor is
// already reported as row 11, column 1. From 77 they would need column 81, so they start on row 11
// and leave the cursor at column 6. On row 24 the scroll is still pending, so the reported row
// stays 24.
INSTANTIATE_TEST_SUITE_P(
    Screen, CursorRules,
    ::testing::Values(CursorCase{"full_row_line_ends_on_next_row", 5, 1, 80, true, 6, 1, 5, 1},
                      CursorCase{"five_from_76_is_past_the_end", 10, 76, 5, false, 11, 1, 10, 76},
                      CursorCase{"five_from_77_moves_to_next_row", 10, 77, 5, false, 11, 6, 11, 1},
                      CursorCase{"long_text_from_column_1_wraps", 3, 1, 85, false, 4, 6, 3, 1},
                      CursorCase{"past_the_end_on_row_24_reports_24", 24, 76, 5, false, 24, 1, 24,
                                 76},
                      CursorCase{"fits_exactly_not_moved", 7, 71, 10, false, 8, 1, 7, 71}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Screen, LongTextLandsAsCharacterByCharacterAcrossRowsAndScrolling) {
  std::string text;
  // No character is a blank and the cycle of 90 differs from the row width of 80, so a lost,
  // shifted or repeated row changes the cells.
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<char>('!' + i % 90));
  // From row 23 the 300 characters need more rows than are left, so the text scrolls; from row 1
  // it stays clear of the bottom; column 81 starts with a wrap still pending.
  for (const auto& [row, column] : {std::pair{23, 40}, std::pair{1, 1}, std::pair{24, 81}}) {
    Screen printed;
    printed.move_cursor(row, 80);
    printed.column = column;  // 81: past the end
    // Copied before printing, so both screens start from the same cursor state.
    Screen written = printed;
    printed.print_text(text);
    // The fits-on-row rule moves a text too long for the rest of its row to the next one.
    if (written.column != 1) written.line_advance();
    for (char c : text) written.write_char(static_cast<std::uint8_t>(c));
    EXPECT_EQ(printed.cells, written.cells) << row << "," << column;
    EXPECT_EQ(printed.row, written.row);
    EXPECT_EQ(printed.column, written.column);
  }
}

TEST(Screen, PastTheEndShowsCursorOnColumn80AndWrapsOnNextCharacter) {
  Screen s;
  s.move_cursor(10, 76);
  s.print_text("_    ");
  EXPECT_EQ(s.visible_column(), 80);
  EXPECT_EQ(s.row, 10);
  s.write_char('y');
  EXPECT_EQ(s.at(11, 1).character, 'y');
  EXPECT_EQ(s.cursor_row(), 11);
  EXPECT_EQ(s.cursor_column(), 2);
}

TEST(Screen, LineEndOnRow24ScrollsRows1To24AndKeepsRow25) {
  Screen s;
  s.set_colours(14, 1, 3);
  s.clear();
  s.move_cursor(1, 1);
  s.print_text("top");
  s.move_cursor(2, 1);
  s.print_text("second");
  s.move_cursor(25, 1);
  s.print_text("bottom");
  s.move_cursor(24, 1);
  // The line end on row 24 moves rows 1 to 24 up by one: "top" is lost, "second" reaches row 1 and
  // "last" ends on row 23.
  s.print_line("last");
  EXPECT_EQ(row_text(s, 1).substr(0, 6), "second");
  EXPECT_EQ(row_text(s, 23).substr(0, 4), "last");
  EXPECT_EQ(row_text(s, 24), std::string(80, ' '));
  // The row scrolled in takes the current colours: background 1 times 16 plus foreground 14 is
  // 0x1e.
  EXPECT_EQ(s.at(24, 1).attribute, 0x1e);
  EXPECT_EQ(row_text(s, 25).substr(0, 6), "bottom");
  EXPECT_EQ(s.cursor_row(), 24);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(Screen, EmptyPrintLineOnlyAdvances) {
  Screen s;
  s.move_cursor(4, 30);
  s.print_line("");
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_column(), 1);
  EXPECT_EQ(row_text(s, 4), std::string(80, ' '));
}

TEST(Screen, ColoursKeepOnlyTheLowBackgroundsAndClearUsesThem) {
  Screen s;
  // Written before the colours change, so this cell can show that set_colours leaves existing
  // cells alone.
  s.write_char('a');
  s.set_colours(14, 9, 3);
  EXPECT_EQ(s.attribute, 0x1e);  // background 9 keeps 1: yellow on blue
  EXPECT_EQ(s.border, 3);
  EXPECT_EQ(s.at(1, 1).attribute, console::default_attribute);  // cells keep their colours
  s.move_cursor(9, 9);
  s.clear();
  EXPECT_EQ(s.at(25, 80), (console::Cell{' ', 0x1e}));
  EXPECT_EQ(s.at(1, 1), (console::Cell{' ', 0x1e}));
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(Screen, MoveCursorLeavesPastTheEndState) {
  Screen s;
  s.move_cursor(3, 80);
  // Filling column 80 leaves the wrap pending; the move below must cancel it, or the cursor would
  // be reported on row 4.
  s.write_char('z');
  EXPECT_EQ(s.cursor_column(), 1);
  s.move_cursor(3, 75);
  EXPECT_EQ(s.cursor_column(), 75);
  EXPECT_EQ(s.cursor_row(), 3);
}

}  // namespace
