// PC colours and attributes on curses terminals of 8, 16 and 256 colours.
#include "console/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using console::terminal::cell_style;
using console::terminal::CellStyle;

// One table row: an attribute byte, the number of colours the terminal has, and the style
// expected. The low four bits are the foreground, with 8 as brightness, and the next three the
// background. Both count blue as 1 and red as 4, the reverse of curses. So 0x1e is foreground 14
// on background 1: 6 becomes 3, plus 8 gives 11, and 1 becomes 4. With 8 colours there is no 11,
// so it is 3 with bold.
struct StyleCase {
  const char* name;
  std::uint8_t attribute;
  int colours;
  CellStyle style;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// struct. It makes a failure show the row's name instead of raw bytes.
void PrintTo(const StyleCase& c, std::ostream* os) {
  *os << c.name;
}

class CellStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(CellStyles, MapsForegroundBackgroundAndBrightness) {
  EXPECT_EQ(cell_style(GetParam().attribute, GetParam().colours), GetParam().style);
}

// Curses numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
INSTANTIATE_TEST_SUITE_P(
    Attributes, CellStyles,
    ::testing::Values(StyleCase{"yellow_on_blue_256", 0x1e, 256, {11, 4, false}},
                      StyleCase{"yellow_on_blue_16", 0x1e, 16, {11, 4, false}},
                      StyleCase{"yellow_on_blue_8_is_bold", 0x1e, 8, {3, 4, true}},
                      StyleCase{"grey_on_black", 0x07, 8, {7, 0, false}},
                      StyleCase{"red_on_cyan", 0x34, 256, {1, 6, false}},
                      StyleCase{"white_on_red", 0x4f, 256, {15, 1, false}},
                      StyleCase{"blink_bit_is_not_a_background", 0x9e, 256, {11, 4, false}},
                      StyleCase{"bright_cyan_on_magenta_8", 0x5b, 8, {6, 5, true}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(BorderColour, BrightOnlyWhereTheTerminalHasIt) {
  // Colour 3 has no brightness bit and becomes 6 on any count. Colour 11 is 8 + 3, so it is 6 + 8
  // = 14 with 16 colours. With 8 the brightness is dropped, as a bare colour number cannot carry
  // bold.
  EXPECT_EQ(console::terminal::curses_colour(3, 8), 6);
  EXPECT_EQ(console::terminal::curses_colour(11, 16), 14);
  EXPECT_EQ(console::terminal::curses_colour(11, 8), 6);
}

// NO_COLOR: the terminal's own colours, bold for a bright foreground, reverse video where the
// background is the lighter of the two.
struct MonochromeCase {
  const char* name;
  std::uint8_t attribute;
  // The two flags are bold, then reverse.
  console::terminal::MonochromeStyle style;
};
void PrintTo(const MonochromeCase& c, std::ostream* os) {
  *os << c.name;
}

class MonochromeStyles : public ::testing::TestWithParam<MonochromeCase> {};

// The comparison is strict, so equal colours (0x11) stay plain. Brightness alone does not make the
// foreground the lighter one: 0x79, bright blue on grey, is still reversed.
TEST_P(MonochromeStyles, KeepBoldAndTurnDarkOnLightIntoReverse) {
  EXPECT_EQ(console::terminal::monochrome_style(GetParam().attribute), GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, MonochromeStyles,
    ::testing::Values(MonochromeCase{"the_screens_yellow_on_blue", 0x1e, {true, false}},
                      MonochromeCase{"grey_on_black", 0x07, {false, false}},
                      MonochromeCase{"black_on_grey_is_reverse", 0x70, {false, true}},
                      MonochromeCase{"blue_on_cyan_is_reverse", 0x31, {false, true}},
                      MonochromeCase{"bright_blue_on_grey_is_bold_reverse", 0x79, {true, true}},
                      MonochromeCase{"blue_on_brown_is_reverse", 0x61, {false, true}},
                      MonochromeCase{"white_on_red_is_bold", 0x4f, {true, false}},
                      MonochromeCase{"cyan_on_green_is_plain", 0x23, {false, false}},
                      MonochromeCase{"same_colour_is_plain", 0x11, {false, false}},
                      MonochromeCase{"blink_bit_is_not_a_background", 0x9e, {true, false}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Monochrome, NoColorCountsOnlyWhenSetAndNotEmpty) {
  using console::terminal::colour_refused;
  // A null pointer is what getenv gives for a variable that is not set.
  EXPECT_FALSE(colour_refused(nullptr));
  EXPECT_FALSE(colour_refused(""));
  EXPECT_TRUE(colour_refused("1"));
  EXPECT_TRUE(colour_refused("0"));  // any value at all
}

TEST(Monochrome, MarginIsReversedUnlessTheBorderIsBlack) {
  using console::terminal::monochrome_border_reversed;
  EXPECT_TRUE(monochrome_border_reversed(3));  // the programs' cyan
  // 8 is black with the brightness bit, and it counts as a colour of its own. Masking the border
  // to three bits would turn it into 0 and lose the reversed margin.
  EXPECT_TRUE(monochrome_border_reversed(8));
  EXPECT_FALSE(monochrome_border_reversed(0));
}

}  // namespace
