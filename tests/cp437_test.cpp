/*
 * Checks the conversion between UTF-8 text and code page 437 by exact codes, by round trips, and
 * by the '?' that stands in for what has no code.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, ScreenGlyphsMapToTheirCodesAndBack) {
  const std::string glyphs = "═║╔╗╚╝╠╣╤╧╡╞│■";
  const std::string codes = console::to_cp437(glyphs);
  const std::string expected = {'\xcd', '\xba', '\xc9', '\xbb', '\xc8', '\xbc', '\xcc',
                                '\xb9', '\xd1', '\xcf', '\xb5', '\xc6', '\xb3', '\xfe'};
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(console::from_cp437(codes), glyphs);
}

TEST(Cp437, EveryCodeComesBackFromItsGlyphAndAsciiIsItsOwnCode) {
  std::string codes;
  for (int code = 0; code < 256; ++code) codes.push_back(static_cast<char>(code));
  // Starting from the codes also proves their glyphs distinct: two codes sharing one glyph could
  // not both come back.
  EXPECT_EQ(console::to_cp437(console::from_cp437(codes)), codes);
  for (char32_t c = 0; c < 0x80; ++c) EXPECT_EQ(console::unicode_to_cp437(c), c);
  EXPECT_EQ(console::unicode_to_cp437(0x1f600), '?');  // beyond the BMP
}

TEST(Cp437, LengthsCountCharactersAndControlsPassThrough) {
  // The box glyph takes three bytes in UTF-8, so 18 bytes go in and 16 codes come out.
  EXPECT_EQ(console::to_cp437("║ Enter Radius: ").size(), 16u);
  EXPECT_EQ(console::to_cp437("\x1b\r\b"), "\x1b\r\b");
  EXPECT_EQ(console::to_cp437("€"), "?");          // no such glyph in the code page
  EXPECT_EQ(console::to_cp437("\xe2\x95"), "??");  // a cut sequence: each byte begins none
}

}  // namespace
