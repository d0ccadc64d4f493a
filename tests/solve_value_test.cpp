// Values from the command line as the editors take them: what is typed, and what is refused.
#include "core/typed_value.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/angle_entry.h"

namespace {

using core::ValueKind;

struct TypedCase {
  const char* text;
  ValueKind kind;
  std::string keys;  // "" when refused
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.text;
}

class TypedValues : public ::testing::TestWithParam<TypedCase> {};

// As many characters as the radius's editor takes.
constexpr std::size_t room = 58;

TEST_P(TypedValues, AreTypedAsTheEditorsTakeThemOrRefused) {
  const TypedCase& c = GetParam();
  core::TypedValue typed;
  const std::string error = core::type_value(c.text, c.kind, room, typed);
  if (c.keys.empty()) {
    EXPECT_NE(error, "") << "taken as " << typed.keys;
  } else {
    EXPECT_EQ(error, "");
    EXPECT_EQ(typed.keys, c.keys);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TypedValues, ::testing::Values(
    TypedCase{"2.5", ValueKind::decimal, "2.5\r"},
    TypedCase{".5", ValueKind::decimal, ".5\r"},
    TypedCase{"5.", ValueKind::decimal, "5.\r"},
    TypedCase{"007", ValueKind::decimal, "007\r"},
    TypedCase{"-2", ValueKind::decimal, ""},
    TypedCase{"+2", ValueKind::decimal, ""},
    TypedCase{"1e5", ValueKind::decimal, ""},
    TypedCase{"1.2.3", ValueKind::decimal, ""},
    TypedCase{".", ValueKind::decimal, ""},
    TypedCase{"", ValueKind::decimal, ""},
    TypedCase{"inf", ValueKind::decimal, ""},
    TypedCase{"7777777777777777777777777777777777777777777777777777777777", ValueKind::decimal,
              "7777777777777777777777777777777777777777777777777777777777\r"},  // 58 characters
    TypedCase{"77777777777777777777777777777777777777777777777777777777777", ValueKind::decimal,
              ""},  // 59 characters
    // An angle's parts each as long as their editors take: the seconds from column 28.
    TypedCase{"1:1:1.234567890123456789012345678901234567890123456", ValueKind::angle,
              "1\r1\r1.234567890123456789012345678901234567890123456\r"},
    TypedCase{"1:1:1.2345678901234567890123456789012345678901234567", ValueKind::angle, ""},
    TypedCase{"6", ValueKind::whole, "6\r"},
    TypedCase{"6.0", ValueKind::whole, ""},
    TypedCase{"6.", ValueKind::whole, ""},
    // Angles: decimal degrees split exactly, in decimal.
    TypedCase{"30.26", ValueKind::angle, "30\r15\r36\r"},
    TypedCase{"30", ValueKind::angle, "30\r0\r0\r"},
    TypedCase{".5", ValueKind::angle, "0\r30\r0\r"},
    TypedCase{"0.123456789", ValueKind::angle, "0\r7\r24.4444404\r"},
    TypedCase{"359.999999", ValueKind::angle, "359\r59\r59.9964\r"},
    TypedCase{"30:15:36.5", ValueKind::angle, "30\r15\r36.5\r"},
    TypedCase{"30:15", ValueKind::angle, "30\r15\r0\r"},
    TypedCase{"30:60:0", ValueKind::angle, "30\r60\r0\r"},  // the screen refuses it, not the line
    TypedCase{"30d15m36s", ValueKind::angle, "30\r15\r36\r"},
    TypedCase{"30d", ValueKind::angle, "30\r0\r0\r"},
    TypedCase{"15m", ValueKind::angle, "0\r15\r0\r"},
    TypedCase{"36.5s", ValueKind::angle, "0\r0\r36.5\r"},
    TypedCase{"30d36s", ValueKind::angle, "30\r0\r36\r"},
    TypedCase{"30.5:10:0", ValueKind::angle, ""},
    TypedCase{"30:10.5:0", ValueKind::angle, ""},
    TypedCase{"30:15:36:1", ValueKind::angle, ""},
    TypedCase{":15", ValueKind::angle, ""},
    TypedCase{"30m15d", ValueKind::angle, ""},
    TypedCase{"30d15", ValueKind::angle, ""},
    TypedCase{"-30", ValueKind::angle, ""}));
// clang-format on

TEST(TypedAngles, DecimalDegreesComeBackFromTheirTriple) {
  for (const char* text : {"30.26", "0.123456789", "179.9999", "12.345678901234"}) {
    core::TypedValue typed;
    ASSERT_EQ(core::type_value(text, ValueKind::angle, 0, typed), "") << text;
    const auto& [d, m, s] = typed.triple;
    EXPECT_LT(m, 60) << text;
    EXPECT_LT(s, 60) << text;
    EXPECT_NEAR(entry::triple_degrees(d, m, s), std::stod(text), 1e-12) << text;
  }
}

TEST(TypedNumbers, ValueIsTheEditorsReadingOfTheText) {
  core::TypedValue typed;
  ASSERT_EQ(core::type_value("0.1", ValueKind::decimal, 30, typed), "");
  EXPECT_EQ(typed.value, 0.1);
  ASSERT_EQ(core::type_value("123456789012345678901234567890", ValueKind::decimal, 30, typed), "");
  EXPECT_EQ(typed.value, 123456789012345678901234567890.0);
}

}  // namespace
