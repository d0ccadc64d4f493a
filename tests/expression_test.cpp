// Values written as expressions: what they come to (the double nearest the exact value, computed
// by fractions and mpmath at 400 bits), what they measure, where and why they are refused, and
// how a given takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "catalogue/typed_measure.h"
#include "units/expression.h"
#include "units/unit_table.h"

namespace {

using catalogue::QuestionUnits;
using catalogue::TypedValue;
using catalogue::ValueKind;
using units::Dimension;

// One expression and what reading it must yield. The expected value is a double literal compared
// without a tolerance, so a case fails even when the result is off in the last place.
struct Case {
  const char* text;
  // Empty for a plain number. Operators can change it: "(2m)*(3m)" is an area, and "(6m2)/(2m)" is
  // a length again.
  std::optional<Dimension> dimension;
  const char* unit;  // the unit the value is read out in; nullptr for a plain number or degrees
  double value;
  // Whether the value was held without approximation up to the final rounding. Roots are not ruled
  // out: sqrt(9/4) is exactly 1.5, while sqrt(2) and whatever contains pi are approximate.
  bool exact;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.text;
}

class ExpressionValues : public ::testing::TestWithParam<Case> {};

// read_expression returns an empty string on success and otherwise the refusal, which the ASSERT
// then prints. The value is divided by the unit's size and rounded once, in nearest_in: "1/3in"
// read out in mm is 25.4/3, or 8.466666666666667, where rounding 1/3 first would end in 5.
TEST_P(ExpressionValues, ComeToTheNearestDouble) {
  const Case& c = GetParam();
  units::Expression read;
  ASSERT_EQ(units::read_expression(c.text, read), "");
  EXPECT_EQ(read.dimension, c.dimension);
  EXPECT_EQ(read.exact, c.exact);
  // Stays 1 for plain numbers and for angles, which are therefore read out in degrees: "100grad"
  // gives 90. A slope gives the angle whose tangent it is, so "50%" and "6/12pitch" both come to
  // 26.565 degrees.
  units::Size divisor = 1;
  if (c.unit != nullptr) divisor = units::find_unit(c.unit)->size;
  EXPECT_EQ(units::nearest_in(read, divisor), c.value);
}

// Short names that keep the tables below readable; plain is the empty optional, meaning that the
// value carries no unit.
constexpr std::optional<Dimension> plain = std::nullopt;
constexpr std::optional<Dimension> length = Dimension::length;
constexpr std::optional<Dimension> angle = Dimension::angle;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Exact, ExpressionValues, ::testing::Values(
    // One rounding, at the end: in doubles 0.1 + 0.2 is 0.30000000000000004 and 1/3 * 25.4 is
    // 8.466666666666665.
    Case{"0.1+0.2", plain, nullptr, 0.3, true},
    Case{"1/3in", length, "mm", 8.466666666666667, true},
    Case{"1/7ft", length, "mm", 43.542857142857144, true},
    Case{"0.07m", length, "ft", 0.22965879265091863, true},
    Case{"1/3", plain, nullptr, 0.3333333333333333, true},
    Case{"1e-3*7/3", plain, nullptr, 0.0023333333333333335, true},
    Case{"(1/3)^3", plain, nullptr, 0.037037037037037035, true},
    // Precedence: ^ first and from the right, then * and /, then + and -.
    Case{"1+2*3", plain, nullptr, 7, true},
    Case{"(1+2)*3", plain, nullptr, 9, true},
    Case{"10/4/5", plain, nullptr, 0.5, true},
    Case{"2^3^2", plain, nullptr, 512, true},
    Case{"2^-2", plain, nullptr, 0.25, true},
    Case{"-2^2+10", plain, nullptr, 6, true},
    Case{" 2 * ( 3 + 4 ) ", plain, nullptr, 14, true},
    // Mixed numbers: with a blank, or with + before a unit; a unit applies to its term.
    Case{"5 3/8", plain, nullptr, 5.375, true},
    Case{"5 3/8in", length, "in", 5.375, true},
    Case{"5+3/8in", length, "in", 5.375, true},
    Case{"-5 3/8+6", plain, nullptr, 0.625, true},
    Case{"(1+1/2)ft", length, "in", 18, true},
    Case{"3ft+4in", length, "in", 40, true},
    Case{"1m-25mm", length, "mm", 975, true},
    Case{"2ft3.5in", length, "in", 27.5, true},
    Case{"2ft 3 1/2in", length, "in", 27.5, true},
    Case{"1ft-5+3/8in", length, "in", 6.625, true},
    Case{"5'7\"", length, "in", 67, true},
    Case{"2*3in", length, "in", 6, true},
    Case{"sqrt(9/4)", plain, nullptr, 1.5, true},
    // A length times a length is an area, an area over a length a length.
    Case{"(2m)*(3m)", Dimension::area, "m2", 6, true},
    Case{"(6m2)/(2m)", length, "m", 3, true},
    Case{"sqrt(9m2)", length, "m", 3, true},
    Case{"(2ft)^3", Dimension::volume, "ft3", 8, true},
    Case{"100grad", angle, nullptr, 90, true},
    Case{"30deg+15deg", angle, nullptr, 45, true},
    Case{"0%", angle, nullptr, 0, true}));

// Within one unit in the last place, and here the nearest double itself.
INSTANTIATE_TEST_SUITE_P(Approximate, ExpressionValues, ::testing::Values(
    Case{"sqrt(2)", plain, nullptr, 1.4142135623730951, false},
    Case{"2^0.5", plain, nullptr, 1.4142135623730951, false},
    Case{"\u221a2", plain, nullptr, 1.4142135623730951, false},
    Case{"2pi", plain, nullptr, 6.283185307179586, false},
    Case{"pi^2", plain, nullptr, 9.869604401089358, false},
    Case{"\u03c0/7", plain, nullptr, 0.4487989505128276, false},
    Case{"2sqrt(3)/7", plain, nullptr, 0.4948716593053935, false},
    Case{"10^0.3", plain, nullptr, 1.9952623149688795, false},
    Case{"sqrt(2)in", length, "mm", 35.921024484276614, false},
    Case{"pi/6rad", angle, nullptr, 30, false},
    Case{"1rad", angle, nullptr, 57.29577951308232, false},
    Case{"50%", angle, nullptr, 26.56505117707799, false},
    Case{"6/12pitch", angle, nullptr, 26.56505117707799, false},
    Case{"3/8pitch", angle, nullptr, 20.556045219583464, false}));
// clang-format on

TEST(ExpressionValues, RoundTiesToEvenAndOverflowToInfinity) {
  // The same object serves all the reads, so each must replace what the one before it left.
  units::Expression read;
  // 1 + 2^-53, halfway between 1 and the next double: to the even one, 1.
  ASSERT_EQ(units::read_expression("1+1/9007199254740992", read), "");
  EXPECT_EQ(units::nearest_in(read, 1), 1.0);
  ASSERT_EQ(units::read_expression("1+3/18014398509481984", read), "");
  // 3/2^54 is three quarters of the step from 1 to the next double. That is past the halfway
  // point, so it rounds up where the tie above went down.
  EXPECT_EQ(units::nearest_in(read, 1), 1 + 0x1p-52);
  ASSERT_EQ(units::read_expression("10^400", read), "");
  // Reading 10^400 succeeds, since the expression can hold it; the overflow shows up when the
  // value is turned into a double, as infinity and not as a refusal. In the same way 10^-400 is
  // read and comes out as 0.
  EXPECT_EQ(units::nearest_in(read, 1), HUGE_VAL);
  ASSERT_EQ(units::read_expression("10^-400", read), "");
  EXPECT_EQ(units::nearest_in(read, 1), 0.0);
  // The least double, 2^-1074, and half of it, which ties to 0.
  ASSERT_EQ(units::read_expression("2^-1074", read), "");
  EXPECT_EQ(units::nearest_in(read, 1), 0x1p-1074);
  ASSERT_EQ(units::read_expression("2^-1075", read), "");
  EXPECT_EQ(units::nearest_in(read, 1), 0.0);
  ASSERT_EQ(units::read_expression("3*2^-1076", read), "");
  // 3*2^-1076 is three quarters of the least double. It is nearer to that than to 0, so it must
  // not be flushed to 0 like the half before it.
  EXPECT_EQ(units::nearest_in(read, 1), 0x1p-1074);
}

// The first unit is the leftmost one in the text, whatever its size and whatever is done to it
// later: "(1ft+2in)/2" keeps ft. It is null when no unit was written, and it is what a given can
// later settle the question's unit from.
TEST(ExpressionValues, KeepTheFirstUnitWritten) {
  units::Expression read;
  ASSERT_EQ(units::read_expression("1+2*3", read), "");
  EXPECT_EQ(read.first_unit, nullptr);
  ASSERT_EQ(units::read_expression("(1ft+2in)/2", read), "");
  ASSERT_NE(read.first_unit, nullptr);
  EXPECT_EQ(read.first_unit->name, "ft");
  ASSERT_EQ(units::read_expression("2m2+1ha", read), "");
  EXPECT_EQ(read.first_unit->name, "m2");
}

// A text and the whole refusal it must produce. Positions count characters from 1, blanks
// included: in "5ft 7" the 7 is character 5.
struct Refused {
  const char* text;
  const char* message;  // all of it
};

void PrintTo(const Refused& c, std::ostream* os) {
  *os << c.text;
}

class ExpressionRefusals : public ::testing::TestWithParam<Refused> {};

// The message is compared in full, so wording, quoted part and position are all fixed by the
// table. In "(1+2(3)" the inner pair matches and the blame falls on the bracket at character 1. In
// the last case the 64 allowed brackets are used up, so the next one, at character 65, is reported
// before the missing closing brackets are.
TEST_P(ExpressionRefusals, SayWhereAndWhy) {
  units::Expression read;
  EXPECT_EQ(units::read_expression(GetParam().text, read), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ExpressionRefusals, ::testing::Values(
    Refused{"(1+2", "')' missing at the end, to close the '(' at character 1"},
    Refused{"(1+2(3)", "')' missing at the end, to close the '(' at character 1"},
    Refused{"1+2)", "')' at character 4 closes no bracket"},
    Refused{"1/0", "division by zero at character 2 ('/0')"},
    Refused{"2/(1-1)", "division by zero at character 2 ('/(1-1)')"},
    Refused{"0^-1", "zero to a negative power at character 2 ('0^-1')"},
    Refused{"sqrt(-2)", "the square root of a negative number at character 1 ('sqrt(-2)')"},
    Refused{"(-8)^(1/3)",
            "a negative number to a power that is not whole at character 5 ('(-8)^(1/3)')"},
    Refused{"1+", "the value ends where a number should follow '1+'"},
    Refused{"", "the value ends where a number should follow"},
    Refused{"2**3", "unexpected '*' at character 3"},
    Refused{"foo", "unknown word 'foo' at character 1"},
    Refused{"2foo", "unknown unit 'foo' at character 2"},
    Refused{"in", "'in' at character 1 follows no number"},
    Refused{"2 3", "'3' at character 3 follows '2' without an operator"},
    Refused{"1.2.3", "'.3' at character 4 follows '1.2' without an operator"},
    Refused{"sqrt 2", "sqrt at character 1 takes its number in brackets: sqrt(2)"},
    Refused{"1e9999", "the exponent of '1e9999' at character 1 is out of range"},
    Refused{"1+2in", "'1' has no unit and '2in' has: in a sum every term carries its unit"},
    Refused{"3ft+4", "'4' has no unit and '3ft' has: in a sum every term carries its unit"},
    Refused{"1m2+1m", "'1m2' is an area and '1m' a length: a sum adds what measures the same"},
    Refused{"5ft 7", "'7' at character 5 after '5ft' has no unit; terms written one after "
                     "another each carry theirs (5ft7in)"},
    Refused{"2in*3", "'*' at character 4 after the unit 'in': a unit ends its term, so bracket "
                     "what it applies to, as (2*3)in"},
    Refused{"(2in)ft", "'ft' at character 6 follows '(2in)', which carries its unit already"},
    Refused{"1/(2in)", "the value comes to a length to the power -1, which no value is"},
    Refused{"(2m)^1.5", "'(2m)' is a length, and takes only a whole power up to 3 at character 5"},
    Refused{"sqrt(2m)", "the square root of a length at character 1 measures nothing"},
    Refused{"2^(3in)", "the power '(3in)' at character 3 carries a unit"},
    Refused{"(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1",
            "more than 64 brackets inside one another at character 65"}));
// clang-format on

// What a given makes of an expression: checked against what it measures, in the question's
// units, within its room, marked as typed.
TEST(GivenExpressions, AreConvertedIntoTheQuestionsUnits) {
  // Starts with no unit settled and is passed to three calls in a row, so the feet chosen by the
  // first call are still in force when the second reads a number without a unit.
  QuestionUnits question;
  TypedValue typed;
  ASSERT_EQ(catalogue::type_measure("3ft+4in", ValueKind::decimal, Dimension::length, 58, question,
                                    typed),
            "");
  EXPECT_EQ(question.length->name, "ft");  // the first unit written
  // 3ft+4in is 40 inches, and in the question's feet that is 40/12, rounded once.
  EXPECT_EQ(typed.value, 40.0 / 12);
  // The text is kept as typed for an expression and left empty for the plain forms, which is how
  // the two are told apart afterwards.
  EXPECT_EQ(typed.expression, "3ft+4in");
  ASSERT_EQ(catalogue::type_measure("1/2+1/4", ValueKind::decimal, Dimension::length, 58, question,
                                    typed),
            "");
  EXPECT_EQ(typed.value, 0.75);  // a plain number, in the answer's unit
  // The plain forms are read as they always were, and are no expression.
  ASSERT_EQ(
      catalogue::type_measure("5ft7in", ValueKind::decimal, Dimension::length, 58, question, typed),
      "");
  EXPECT_EQ(typed.expression, "");
  ASSERT_EQ(
      catalogue::type_measure("30:15:36", ValueKind::angle, Dimension::angle, 58, question, typed),
      "");
  EXPECT_EQ(typed.expression, "");
}

// An angle given as an expression comes out both as one number of degrees and as a triple of
// degrees, minutes and seconds.
TEST(GivenExpressions, AnglesAreSplitAsDecimalDegrees) {
  QuestionUnits question;
  TypedValue typed;
  ASSERT_EQ(
      catalogue::type_measure("100grad", ValueKind::angle, Dimension::angle, 58, question, typed),
      "");
  EXPECT_EQ(typed.value, 90);
  EXPECT_TRUE(typed.decimal_degrees);
  // 100 grad is a right angle, so the whole value is in the degrees and the other two parts are 0.
  EXPECT_EQ(typed.triple, (std::array<double, 3>{90, 0, 0}));
  ASSERT_EQ(
      catalogue::type_measure("30+15/60", ValueKind::angle, Dimension::angle, 58, question, typed),
      "");
  // 30+15/60 is 30.25 degrees, and the quarter degree becomes 15 minutes with no seconds left
  // over.
  EXPECT_EQ(typed.triple, (std::array<double, 3>{30, 15, 0}));
  // Angles leave the question's length unit unsettled, so a length typed later can still choose
  // it.
  EXPECT_EQ(question.length, nullptr);
}

TEST(GivenExpressions, AreRefusedWhenTheyMeasureOtherwise) {
  const struct {
    const char* text;
    ValueKind kind;
    // Empty for a whole number, which measures nothing and so refuses the m in "(1+1)m".
    std::optional<Dimension> dimension;
    // Limits the characters of the typed expression and, for a whole number, also the digits of
    // its result. "1+1" is three characters and does not fit in 2; "10^4" fits in 4 but comes to
    // 10000, which has five digits.
    std::size_t room;
    // The refusal in full. The cases also separate two kinds of excess: 10^400 does not fit a
    // double at all, while (10^300km)^3 is a proper volume whose 10^900 does not fit in its own
    // unit, km3.
    const char* message;
  } cases[] = {
      {"1m2+1m2", ValueKind::decimal, Dimension::length, 58,
       "comes to an area; a length takes mm, cm, dm, m, km, in, ft, yd, mi, or feet and inches "
       "(5ft7in, 5'7\")"},
      {"(1+1)m", ValueKind::whole, std::nullopt, 6,
       "comes to a length; a whole number takes no unit"},
      {"5/2", ValueKind::whole, std::nullopt, 3, "comes to 2.5, not a whole number"},
      {"10^4", ValueKind::whole, std::nullopt, 4, "comes to 10000, more than 4 digits"},
      {"1-2", ValueKind::decimal, Dimension::length, 58, "comes to -1, below zero"},
      {"0-30", ValueKind::angle, Dimension::angle, 58, "comes to -30 degrees, below zero"},
      {"1+1", ValueKind::decimal, Dimension::length, 2,
       "an expression here takes at most 2 characters"},
      {"(1+1)ft", ValueKind::angle, Dimension::angle, 58,
       "comes to a length; an angle takes deg (the default), rad, grad, a slope in per cent "
       "(50%) or a pitch (6/12pitch)"},
      {"10^400", ValueKind::decimal, Dimension::length, 58, "too large to hold"},
      {"10^300km", ValueKind::decimal, Dimension::area, 58,
       "comes to a length; an area takes "
       "mm2, cm2, dm2, m2, km2, in2, ft2, yd2, mi2, ha, acre"},
      {"(10^300km)^3", ValueKind::decimal, Dimension::volume, 58, "too large to hold in km3"},
  };
  // Question and result are new for each case, so a unit settled by one text cannot change how the
  // next is judged.
  for (const auto& c : cases) {
    QuestionUnits question;
    TypedValue typed;
    EXPECT_EQ(catalogue::type_measure(c.text, c.kind, c.dimension, c.room, question, typed),
              c.message)
        << c.text;
  }
}

}  // namespace
