// PC colours and attributes on curses terminals of 8, 16 and 256 colours.
#include "console/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using console::terminal::cell_style;
using console::terminal::CellStyle;

struct StyleCase {
  const char* name;
  std::uint8_t attribute;
  int colours;
  CellStyle style;
};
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
  EXPECT_EQ(console::terminal::curses_colour(3, 8), 6);
  EXPECT_EQ(console::terminal::curses_colour(11, 16), 14);
  EXPECT_EQ(console::terminal::curses_colour(11, 8), 6);
}

}  // namespace
