// The one UTF-8 decoder: what it takes, what it refuses, and how it counts a screen text.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Screen texts are sized by their characters at compile time.
static_assert(text::code_point_count("║ Enter Radius: ") == 16);
static_assert(text::code_point_count("") == 0);

TEST(Utf8, DecodesWellFormedSequencesAndRefusesTheRest) {
  struct Case {
    std::string_view bytes;
    std::size_t length;  // 0: refused
    char32_t code_point;
  };
  for (const Case& c :
       {Case{"A", 1, 'A'}, Case{"\xc3\xa9", 2, 0xe9}, Case{"\xe2\x95\x90", 3, 0x2550},
        Case{"\xf0\x9f\x87\xab", 4, 0x1f1eb}, Case{"\xc0\xaf", 0, 0}, Case{"\xe0\x80\xaf", 0, 0},
        Case{"\xed\xa0\x80", 0, 0}, Case{"\xf4\x90\x80\x80", 0, 0}, Case{"\xe2\x95", 0, 0},
        Case{"\x80", 0, 0}, Case{"\xc3(", 0, 0}}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
    char32_t code_point = 0;
    EXPECT_EQ(text::utf8_sequence(c.bytes, 0, code_point), c.length);
    if (c.length != 0) {
      EXPECT_EQ(code_point, c.code_point);
    }
  }
}

TEST(Utf8, CountsCharactersAndEachStrayByteOnce) {
  EXPECT_EQ(text::code_point_count("╔═╗■"), 4u);
  EXPECT_EQ(text::code_point_count("a\xe2\x95z"), 4u);  // a cut sequence: one per byte
}

TEST(Utf8, AStartedSequenceIsUnfinishedOnlyWhileItCanStillBeWellFormed) {
  EXPECT_TRUE(text::utf8_unfinished("\xe2"));
  EXPECT_TRUE(text::utf8_unfinished("\xe2\x95"));
  EXPECT_TRUE(text::utf8_unfinished("\xf0\x9f\x87"));
  EXPECT_FALSE(text::utf8_unfinished("\xe2\x95\x90"));  // complete
  EXPECT_FALSE(text::utf8_unfinished("\xe2("));         // broken by the second byte
  EXPECT_FALSE(text::utf8_unfinished("\xe0\x80"));      // can only be overlong
  EXPECT_FALSE(text::utf8_unfinished("\xed\xa0"));      // can only be a surrogate
  EXPECT_FALSE(text::utf8_unfinished("\xc0"));          // never begins a sequence
  EXPECT_FALSE(text::utf8_unfinished(""));
}

}  // namespace
