// Values from the command line as the editors take them: what is typed, and what is refused.
#include "catalogue/typed_value.h"

#include <gtest/gtest.h>

#include <string>

#include "calculations/degrees.h"
#include "dialogs/angle_entry.h"

namespace {

using catalogue::ValueKind;

// One row of the table. The keys are what the editors would receive, each part ended by a Return:
// a decimal or whole number fills one editor, an angle three. So 30.26 becomes 30, then 0.26 x 60
// = 15.6 gives 15, then 0.6 x 60 gives 36.
struct TypedCase {
  const char* text;
  ValueKind kind;
  // An accepted row holds at least one Return, so the empty string cannot be mistaken for an
  // accepted value.
  std::string keys;  // "" when refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypedCase. The rows carry no names, and this text is what tells one from another in a failure.
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.text;
}

class TypedValues : public ::testing::TestWithParam<TypedCase> {};

// As many characters as the radius's editor takes.
constexpr std::size_t room = 58;

// Checks only the keystrokes and the refusal; the numbers stored in the typed value are checked by
// the two tests after the table.
TEST_P(TypedValues, AreTypedAsTheEditorsTakeThemOrRefused) {
  const TypedCase& c = GetParam();
  catalogue::TypedValue typed;
  std::string keys;
  // An empty return means the text was taken. The room counts the typed characters without the
  // Return: 58 sevens fit although their keys are 59 characters long.
  const std::string error = catalogue::type_value(c.text, c.kind, room, typed, &keys);
  if (c.keys.empty()) {
    // Any message will do, as its wording is not pinned here; the keys are printed to show what
    // was wrongly accepted.
    EXPECT_NE(error, "") << "taken as " << keys;
  } else {
    EXPECT_EQ(error, "");
    EXPECT_EQ(keys, c.keys);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TypedValues, ::testing::Values(
    TypedCase{"2.5", catalogue::ValueKind::decimal, "2.5\r"},
    TypedCase{".5", catalogue::ValueKind::decimal, ".5\r"},
    TypedCase{"5.", catalogue::ValueKind::decimal, "5.\r"},
    TypedCase{"007", catalogue::ValueKind::decimal, "007\r"},
    TypedCase{"-2", catalogue::ValueKind::decimal, ""},
    TypedCase{"+2", catalogue::ValueKind::decimal, ""},
    TypedCase{"1e5", catalogue::ValueKind::decimal, "100000\r"},
    TypedCase{"1e-05", catalogue::ValueKind::decimal, "0.00001\r"},
    TypedCase{"2.5E3", catalogue::ValueKind::decimal, "2500\r"},
    TypedCase{"1.25e+1", catalogue::ValueKind::decimal, "12.5\r"},
    TypedCase{".5e-1", catalogue::ValueKind::decimal, "0.05\r"},
    TypedCase{"1e", catalogue::ValueKind::decimal, ""},
    TypedCase{"e5", catalogue::ValueKind::decimal, ""},
    TypedCase{"1e5.5", catalogue::ValueKind::decimal, ""},
    TypedCase{"1e--5", catalogue::ValueKind::decimal, ""},
    TypedCase{"1e401", catalogue::ValueKind::decimal, ""},
    TypedCase{"1e350", catalogue::ValueKind::decimal, ""},  // beyond the doubles
    TypedCase{"6e0", catalogue::ValueKind::whole, ""},
    TypedCase{"3.026e1", catalogue::ValueKind::angle, "30\r15\r36\r"},
    TypedCase{"1.2.3", catalogue::ValueKind::decimal, ""},
    TypedCase{".", catalogue::ValueKind::decimal, ""},
    TypedCase{"", catalogue::ValueKind::decimal, ""},
    TypedCase{"inf", catalogue::ValueKind::decimal, ""},
    TypedCase{"7777777777777777777777777777777777777777777777777777777777", catalogue::ValueKind::decimal,
              "7777777777777777777777777777777777777777777777777777777777\r"},  // 58 characters
    TypedCase{"77777777777777777777777777777777777777777777777777777777777", catalogue::ValueKind::decimal,
              ""},  // 59 characters
    // An angle's parts each as long as their editors take: the seconds from column 28.
    TypedCase{"1:1:1.234567890123456789012345678901234567890123456", catalogue::ValueKind::angle,
              "1\r1\r1.234567890123456789012345678901234567890123456\r"},
    TypedCase{"1:1:1.2345678901234567890123456789012345678901234567", catalogue::ValueKind::angle, ""},
    TypedCase{"6", catalogue::ValueKind::whole, "6\r"},
    TypedCase{"6.0", catalogue::ValueKind::whole, ""},
    TypedCase{"6.", catalogue::ValueKind::whole, ""},
    // Angles: decimal degrees split exactly, in decimal.
    TypedCase{"30.26", catalogue::ValueKind::angle, "30\r15\r36\r"},
    TypedCase{"30", catalogue::ValueKind::angle, "30\r0\r0\r"},
    TypedCase{".5", catalogue::ValueKind::angle, "0\r30\r0\r"},
    TypedCase{"0.123456789", catalogue::ValueKind::angle, "0\r7\r24.4444404\r"},
    TypedCase{"359.999999", catalogue::ValueKind::angle, "359\r59\r59.9964\r"},
    TypedCase{"30:15:36.5", catalogue::ValueKind::angle, "30\r15\r36.5\r"},
    TypedCase{"30:15", catalogue::ValueKind::angle, "30\r15\r0\r"},
    TypedCase{"30:60:0", catalogue::ValueKind::angle, "30\r60\r0\r"},  // the screen refuses it, not the line
    TypedCase{"30d15m36s", catalogue::ValueKind::angle, "30\r15\r36\r"},
    TypedCase{"30d", catalogue::ValueKind::angle, "30\r0\r0\r"},
    TypedCase{"15m", catalogue::ValueKind::angle, "0\r15\r0\r"},
    TypedCase{"36.5s", catalogue::ValueKind::angle, "0\r0\r36.5\r"},
    TypedCase{"30d36s", catalogue::ValueKind::angle, "30\r0\r36\r"},
    TypedCase{"30.5:10:0", catalogue::ValueKind::angle, ""},
    TypedCase{"30:10.5:0", catalogue::ValueKind::angle, ""},
    TypedCase{"30:15:36:1", catalogue::ValueKind::angle, ""},
    TypedCase{":15", catalogue::ValueKind::angle, ""},
    TypedCase{"30m15d", catalogue::ValueKind::angle, ""},
    TypedCase{"30d15", catalogue::ValueKind::angle, ""},
    TypedCase{"-30", catalogue::ValueKind::angle, ""}));
// clang-format on

TEST(TypedAngles, DecimalDegreesComeBackFromTheirTriple) {
  for (const char* text : {"30.26", "0.123456789", "179.9999", "12.345678901234"}) {
    catalogue::TypedValue typed;
    // The room is 0 and the text must still be taken, so an angle's length is not held to this
    // argument. A refusal ends the test, since the triple would then mean nothing.
    ASSERT_EQ(catalogue::type_value(text, ValueKind::angle, 0, typed), "") << text;
    const auto& [d, m, s] = typed.triple;
    // The sum below cannot see a missing carry: 30 14 96 and 30 15 36 are the same angle. These
    // two limits tell them apart; 179.9999 comes close to both, with 59 minutes and 59.64 seconds.
    EXPECT_LT(m, 60) << text;
    EXPECT_LT(s, 60) << text;
    // Near 180 neighbouring doubles lie about 3e-14 apart, so this tolerance leaves room for some
    // rounding in the sum but not for a lost digit of the seconds.
    EXPECT_NEAR(calculations::triple_degrees(d, m, s), std::stod(text), 1e-12) << text;
  }
}

TEST(TypedNumbers, ValueIsTheEditorsReadingOfTheText) {
  catalogue::TypedValue typed;
  ASSERT_EQ(catalogue::type_value("0.1", ValueKind::decimal, 30, typed), "");
  // Compared exactly: the reading must be the same double the compiler makes of the literal.
  EXPECT_EQ(typed.value, 0.1);
  // Thirty digits fill the room of 30 exactly. The same object is used again, so the second
  // reading must replace the first.
  ASSERT_EQ(catalogue::type_value("123456789012345678901234567890", ValueKind::decimal, 30, typed),
            "");
  // The text has more digits than a double holds, and doubles of this size lie about 1.8e13 apart.
  // A reading that rounded at several steps could end on a neighbour and fail here.
  EXPECT_EQ(typed.value, 123456789012345678901234567890.0);
}

}  // namespace
