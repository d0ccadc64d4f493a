// Values typed with units and converted exactly: the table's sizes, a question's answer unit,
// the refusals, and the exact arithmetic under them (one rounding, ties to even).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "catalogue/typed_measure.h"
#include "units/exact.h"
#include "units/measure.h"
#include "units/unit_table.h"

namespace {

using catalogue::QuestionUnits;
using catalogue::TypedValue;
using catalogue::ValueKind;
using units::Dimension;

// As many characters as the radius's editor takes.
constexpr std::size_t room = 58;

// One row of the conversion table: what is typed, the unit the answer is wanted in, and what must
// come back. Leaving answer_unit null starts the question with no unit chosen, so the row also
// shows which unit the typed text itself settles on.
struct Converted {
  const char* text;
  // For an area or a volume the answer's unit is still a length, its side: "3m2" answered in "cm"
  // expects 30000, a count of square centimetres.
  Dimension dimension;
  const char* answer_unit;  // nullptr: the first unit typed
  double value;             // the double nearest the exact size in the answer's unit
  // With a unit chosen this repeats it, since typing must not replace the choice. Without one it
  // can differ from the unit typed: "2l" answers in "dm", because a litre has no side named after
  // it.
  const char* answered_in;  // the answer's length unit then
};

// gtest finds this by argument-dependent lookup when it prints a failing row, so it has to stay in
// the same namespace as the struct.
void PrintTo(const Converted& c, std::ostream* os) {
  *os << c.text << " in " << (c.answer_unit ? c.answer_unit : "its own unit");
}

// Holds no state; it only gives TEST_P its parameter type.
class Conversions : public ::testing::TestWithParam<Converted> {};

TEST_P(Conversions, AreTheNearestDoubleToTheExactSize) {
  const Converted& c = GetParam();
  // Only the answer's unit may be set beforehand. The other pointer starts null, as for a question
  // in which no unit has been typed yet.
  QuestionUnits chosen{c.answer_unit ? units::find_unit(c.answer_unit) : nullptr, nullptr};
  TypedValue typed;
  // An empty string means the text was accepted. The ASSERT ends the test on a refusal, so the
  // checks below never judge a value that was not filled in.
  ASSERT_EQ(catalogue::type_measure(c.text, ValueKind::decimal, c.dimension, room, chosen, typed),
            "");
  // Compared bit for bit on purpose: EXPECT_DOUBLE_EQ allows four units in the last place and
  // would let through the 3.3020000000000005 that double rounding gives for 0.13in.
  EXPECT_EQ(typed.value, c.value);
  // Must be an ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(chosen.length, nullptr);
  EXPECT_EQ(chosen.length->name, c.answered_in);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Conversions, ::testing::Values(
    Converted{"1in", Dimension::length, "mm", 25.4, "mm"},
    Converted{"25.4mm", Dimension::length, "in", 1, "in"},
    Converted{"5ft7in", Dimension::length, "in", 67, "in"},
    Converted{"5'7\"", Dimension::length, "in", 67, "in"},
    Converted{"5ft7.25in", Dimension::length, "in", 67.25, "in"},
    Converted{"67in", Dimension::length, "ft", 67.0 / 12, "ft"},
    Converted{"5ft7.1in", Dimension::length, "mm", 1704.34, "mm"},
    Converted{"1mi", Dimension::length, "ft", 5280, "ft"},
    Converted{"1mi", Dimension::length, "km", 1.609344, "km"},
    Converted{"1km", Dimension::length, "mi", 0.621371192237334, "mi"},
    Converted{"1yd", Dimension::length, "in", 36, "in"},
    Converted{"2.5E3mm", Dimension::length, "m", 2.5, "m"},
    Converted{"1e-05km", Dimension::length, "mm", 10, "mm"},
    // Where a multiplication and a division in doubles round twice: 0.13 * 254 / 10 is
    // 3.3020000000000005, 0.07 * 10000 / 3048 is 0.22965879265091868.
    Converted{"0.13in", Dimension::length, "mm", 3.302, "mm"},
    Converted{"0.07m", Dimension::length, "ft", 0.22965879265091863, "ft"},
    Converted{"0.21in", Dimension::length, "ft", 0.0175, "ft"},
    Converted{"3m2", Dimension::area, "cm", 30000, "cm"},
    Converted{"1ft2", Dimension::area, "in", 144, "in"},
    Converted{"1mi2", Dimension::area, "ft", 27878400, "ft"},
    // Land: a hectare is a square hectometre, an acre 4840 square yards, a square mile 640 acres.
    Converted{"1ha", Dimension::area, "m", 10000, "m"},
    Converted{"1acre", Dimension::area, "ft", 43560, "ft"},
    Converted{"1acre", Dimension::area, "m", 4046.8564224, "m"},
    Converted{"640acre", Dimension::area, "mi", 1, "mi"},
    Converted{"1e-4km2", Dimension::area, "m", 100, "m"},
    Converted{"2.5ha", Dimension::area, nullptr, 25000, "m"},
    Converted{"2acre", Dimension::area, nullptr, 87120, "ft"},
    Converted{"3m\u00b2", Dimension::area, nullptr, 3, "m"},
    Converted{"5\u20327\u2033", Dimension::length, "in", 67, "in"},
    Converted{"2l", Dimension::volume, "cm", 2000, "cm"},
    Converted{"1gal", Dimension::volume, "in", 231, "in"},
    Converted{"1gal", Dimension::volume, "dm", 3.785411784, "dm"},
    Converted{"1mi3", Dimension::volume, "km", 4.168181825440579584, "km"},
    Converted{"1km3", Dimension::volume, "mm", 1e18, "mm"},
    // Without a chosen unit, the first one typed: a length's own, an area's or a volume's side.
    Converted{"2.5m", Dimension::length, nullptr, 2.5, "m"},
    Converted{"5ft7in", Dimension::length, nullptr, 67.0 / 12, "ft"},
    Converted{"7\"", Dimension::length, nullptr, 7, "in"},
    Converted{"3m2", Dimension::area, nullptr, 3, "m"},
    Converted{"2l", Dimension::volume, nullptr, 2, "dm"},
    Converted{"500ml", Dimension::volume, nullptr, 500, "cm"},
    Converted{"2L", Dimension::volume, nullptr, 2, "dm"},
    Converted{"1gal", Dimension::volume, nullptr, 231, "in"}));
// clang-format on

TEST(QuestionUnits, TheFirstUnitTypedSetsTheAnswerAndLaterOnesConvertIntoIt) {
  // One object carries the units through all three calls, so their order matters: a plain number
  // first, then the unit that decides, then one that has to follow it.
  QuestionUnits question;
  TypedValue typed;
  ASSERT_EQ(
      catalogue::type_measure("12", ValueKind::decimal, Dimension::length, room, question, typed),
      "");
  EXPECT_EQ(question.length, nullptr);  // a plain number sets nothing
  EXPECT_EQ(typed.value, 12);
  ASSERT_EQ(
      catalogue::type_measure("2l", ValueKind::decimal, Dimension::volume, room, question, typed),
      "");
  // By now the litre has set the answer to decimetres, so 30 cm is 300 mm, or 3 dm, and the length
  // comes out as 3 rather than 30.
  ASSERT_EQ(
      catalogue::type_measure("30cm", ValueKind::decimal, Dimension::length, room, question, typed),
      "");
  // The unit as typed and the answer's length are kept apart: "l" stays on record while its side
  // "dm" measures the answer, and the later "cm" changes neither.
  EXPECT_EQ(question.first_typed->name, "l");
  EXPECT_EQ(question.length->name, "dm");
  EXPECT_EQ(typed.value, 3);
}

struct Refused {
  const char* text;
  ValueKind kind;
  // Empty for whole numbers, which take no unit at all. Their rows still expect a known unit to be
  // named with its dimension and an unknown one to be called unknown.
  std::optional<Dimension> dimension;
  std::string named;  // what the message must name
};

// Prints the text alone, so the two "3m2" rows look alike in a failure; the row's index in the
// test name tells them apart.
void PrintTo(const Refused& c, std::ostream* os) {
  *os << c.text;
}

// Serves only the TEST_P below it. The plain TEST that shares the suite name runs on gtest's
// default fixture.
class Refusals : public ::testing::TestWithParam<Refused> {};

TEST_P(Refusals, NameTheWordRefused) {
  const Refused& c = GetParam();
  QuestionUnits question;
  TypedValue typed;
  const std::string error =
      catalogue::type_measure(c.text, c.kind, c.dimension, room, question, typed);
  // A substring search, so the rest of the message may be reworded freely. Text that is wrongly
  // accepted fails too, since nothing can be found in an empty error.
  EXPECT_NE(error.find(c.named), std::string::npos) << error;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Refusals, ::testing::Values(
    Refused{"5xx", ValueKind::decimal, Dimension::length, "unknown unit 'xx'"},
    Refused{"5m4", ValueKind::decimal, Dimension::length, "not a number"},
    Refused{"5ftx", ValueKind::decimal, Dimension::length, "unknown unit 'ftx'"},
    Refused{"3m2", ValueKind::decimal, Dimension::length, "'m2' is a unit of area"},
    Refused{"3l", ValueKind::decimal, Dimension::length, "'l' is a unit of volume"},
    Refused{"3deg", ValueKind::decimal, Dimension::length, "'deg' is a unit of angle"},
    Refused{"3m", ValueKind::decimal, Dimension::area, "'m' is a unit of length"},
    Refused{"5ft7in", ValueKind::decimal, Dimension::area, "'ft' is a unit of length"},
    Refused{"3m3", ValueKind::decimal, Dimension::area, "'m3' is a unit of volume"},
    Refused{"3m2", ValueKind::decimal, Dimension::volume, "'m2' is a unit of area"},
    Refused{"30mm", ValueKind::angle, Dimension::angle, "'mm' is a unit of length"},
    Refused{"30'", ValueKind::angle, Dimension::angle, "''' is a unit of length"},
    Refused{"30sec", ValueKind::angle, Dimension::angle, "unknown unit 'sec'"},
    Refused{"6mm", ValueKind::whole, std::nullopt, "'mm' is a unit of length"},
    Refused{"6rad", ValueKind::whole, std::nullopt, "'rad' is a unit of angle"},
    Refused{"6xx", ValueKind::whole, std::nullopt, "unknown unit 'xx'"},
    Refused{"5ft7", ValueKind::decimal, Dimension::length, "inches without their unit"},
    Refused{"5ft7cm", ValueKind::decimal, Dimension::length, "'cm' after feet"},
    Refused{"30:15rad", ValueKind::angle, Dimension::angle, "radians are a decimal number"},
    // The number before the unit keeps the plain number's rules and room.
    Refused{"1.2.3m", ValueKind::decimal, Dimension::length, "not a number"},
    Refused{"1e999m", ValueKind::decimal, Dimension::length, "exponent"},
    Refused{"5ft1e999in", ValueKind::decimal, Dimension::length, "exponent"},
    Refused{"1e308km", ValueKind::decimal, std::optional(Dimension::volume), "km3"}));
// clang-format on

TEST(Refusals, TheRoomCountsTheNumberAsTypedNotItsUnit) {
  // Exactly the 58 characters allowed. With "mm" the whole text is 60 long and must still pass.
  const std::string full(room, '1');
  QuestionUnits question;
  TypedValue typed;
  EXPECT_EQ(catalogue::type_measure(full + "mm", ValueKind::decimal, Dimension::length, room,
                                    question, typed),
            "");
  // The 59th digit is one too many, whatever the unit.
  EXPECT_NE(catalogue::type_measure(full + "1mm", ValueKind::decimal, Dimension::length, room,
                                    question, typed),
            "");
  // The inches are held to the limit as well: a short number of feet in front does not excuse 59
  // digits after it.
  EXPECT_NE(catalogue::type_measure("1ft" + full + "1in", ValueKind::decimal, Dimension::length,
                                    room, question, typed),
            "");
}

TEST(Angles, TakeDegreesOrRadians) {
  const struct {
    const char* text;
    double degrees;
    // Degrees, minutes and seconds. For 30.26 degrees, 0.26 * 60 is 15.6, so 15 minutes, and 0.6 *
    // 60 leaves 36 seconds.
    std::array<double, 3> triple;
  } cases[] = {
      {"30deg", 30, {30, 0, 0}},
      {"30.26deg", 30.26, {30, 15, 36}},
      {"30:15:36deg", 30.26, {30, 15, 36}},
      {"30d15m36s", 30.26, {30, 15, 36}},  // a triple's own letters stay what they were
      {"3.141592653589793rad", 180, {180, 0, 0}},
      {"1e0rad", 57.29577951308232, {57, 17, 44.80624709635515}},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so the check that no length was set cannot be affected by an earlier
    // row.
    QuestionUnits question;
    TypedValue typed;
    ASSERT_EQ(
        catalogue::type_measure(c.text, ValueKind::angle, Dimension::angle, room, question, typed),
        "")
        << c.text;
    EXPECT_NEAR(typed.value, c.degrees, 1e-12) << c.text;
    // Looser than the degrees' tolerance because an error in degrees grows 3600 times when
    // expressed in seconds.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(typed.triple[i], c.triple[i], 1e-9) << c.text;
    EXPECT_EQ(question.length, nullptr) << c.text;  // an angle's unit is no answer's unit
  }
}

// The nearest double to the radians as typed times 180 / pi, by mpmath at 300 bits.
TEST(Angles, RadiansComeToTheNearestDoubleOfTheirDegrees) {
  const struct {
    const char* text;
    double degrees;
  } cases[] = {
      {"1rad", 57.29577951308232},       {"0.5rad", 28.64788975654116},
      {"2.5e-3rad", 0.1432394487827058}, {"1.2345678901234567rad", 70.73552962644482},
      {"3.141592653589793rad", 180.0},
  };
  for (const auto& c : cases) {
    QuestionUnits question;
    TypedValue typed;
    ASSERT_EQ(
        catalogue::type_measure(c.text, ValueKind::angle, Dimension::angle, room, question, typed),
        "")
        << c.text;
    // Exact, unlike the test above. The typed 3.141592653589793 falls short of pi by about
    // 2.4e-16, or 1.37e-14 degrees, just under half the gap between doubles near 180 (1.42e-14),
    // so 180 is the nearest.
    EXPECT_EQ(typed.value, c.degrees) << c.text;
  }
}

TEST(Measures, SplitIntoNumbersAndUnits) {
  units::Measure m;
  for (const char* plain : {"12", "1e5", "1e", "-2m", ".", "m", "30:15", "5m4", "30d15"}) {
    EXPECT_FALSE(units::split_measure(plain, m)) << plain;
  }
  ASSERT_TRUE(units::split_measure("2.5E3mm", m));
  EXPECT_EQ(m.count, 1u);
  EXPECT_EQ(m.parts[0].number, "2.5E3");
  EXPECT_EQ(m.parts[0].unit->name, "mm");
  ASSERT_TRUE(units::split_measure("5'7.25\"", m));
  EXPECT_EQ(m.count, 2u);
  EXPECT_EQ(m.parts[0].unit->name, "ft");
  EXPECT_EQ(m.parts[1].number, "7.25");
  EXPECT_EQ(m.parts[1].unit->name, "in");
  ASSERT_TRUE(units::split_measure("5\u20327.25\u2033", m));
  EXPECT_EQ(m.count, 2u);
  EXPECT_EQ(m.parts[0].unit->name, "ft");
  EXPECT_EQ(m.parts[1].number, "7.25");
  EXPECT_EQ(m.parts[1].unit->name, "in");
  ASSERT_TRUE(units::split_measure("3m\u00b2", m));
  EXPECT_EQ(m.parts[0].unit->name, "m2");
  // A superscript where no unit has one is a unit not known, named as typed.
  ASSERT_TRUE(units::split_measure("3ha\u00b2", m));
  EXPECT_EQ(m.parts[0].unit, nullptr);
  EXPECT_EQ(m.parts[0].unit_text, "ha\u00b2");
}

TEST(Sizes, AreExactWholeTenthsOfAMillimetre) {
  const struct {
    const char* name;
    units::Size size;
  } cases[] = {
      {"in", 254},
      {"ft", 3048},
      {"yd", 9144},
      {"mi", 16093440},
      {"km", 10000000},
      {"l", units::Size{1000} * 1000 * 1000},
      {"gal", units::Size{231} * 254 * 254 * 254},
      {"mi3", units::Size{16093440} * 16093440 * 16093440},
      {"ha", units::Size{1000000} * 1000000},
      {"acre", units::Size{4840} * 9144 * 9144},
      // The superscripts and the primes are other spellings.
      {"m\u00b2", units::Size{10000} * 10000},
      {"ft\u00b3", units::Size{3048} * 3048 * 3048},
      {"\u2032", 3048},
      {"\u2033", 254},
  };
  for (const auto& c : cases) {
    const units::Unit* unit = units::find_unit(c.name);
    ASSERT_NE(unit, nullptr) << c.name;
    EXPECT_TRUE(unit->size == c.size) << c.name;
  }
  EXPECT_TRUE(units::size_in(*units::find_unit("ft"), Dimension::volume) ==
              units::find_unit("ft3")->size);
}

// 3 * (1 + 2^-53): a third of it is the halfway point between 1 and the next double up.
constexpr const char* three_halfways = "3.00000000000000033306690738754696212708950042724609375";

TEST(Nearest, RoundsTheExactQuotientOnceTiesToEven) {
  // The next double after 1. The halfway quotient 1 + 2^-53 lies midway between the two.
  const double above_one = 1 + 0x1p-52;
  units::Exact x;
  // Exactly halfway: to the even one, 1.
  ASSERT_TRUE(units::read_exact(three_halfways, x));
  EXPECT_EQ(units::nearest(x, 3), 1.0);
  // A hair above or below halfway, far past the first forty digits of the quotient.
  ASSERT_TRUE(units::read_exact(std::string(three_halfways) + std::string(60, '0') + "1", x));
  // The final 1 comes 61 digits after the tie, so the result is right only if no digit of the text
  // is dropped.
  EXPECT_EQ(units::nearest(x, 3), above_one);
  ASSERT_TRUE(units::read_exact(
      "3.00000000000000033306690738754696212708950042724609374" + std::string(60, '9'), x));
  // The last 5 became a 4 followed by nines, just under the tie. It gives 1 because that is
  // nearer, not because it is even.
  EXPECT_EQ(units::nearest(x, 3), 1.0);
  // Beyond the doubles either way.
  ASSERT_TRUE(units::read_exact("1e400", x));
  // Too large a quotient gives infinity and not a failure; read_exact itself accepts the number.
  EXPECT_EQ(units::nearest(x, 7), HUGE_VAL);
  ASSERT_TRUE(units::read_exact("1e-400", x));
  // Far below half the smallest subnormal double (about 4.9e-324), so it rounds to zero.
  EXPECT_EQ(units::nearest(x, 7), 0.0);
  ASSERT_TRUE(units::read_exact("0", x));
  EXPECT_EQ(units::nearest(x, 7), 0.0);
}

TEST(FeetAndInches, RoundTheInchesAndCarryIntoTheNextFoot) {
  const struct {
    double feet;
    const char* whole;
    const char* inches;
  } cases[] = {
      {13 + 5.0 / 12, "13", "5.0000"},
      {67.0 / 12, "5", "7.0000"},
      {0, "0", "0.0000"},
      {0.99999999, "1", "0.0000"},
      {1e-5, "0", "0.0001"},
      {2.5, "2", "6.0000"},
      {1234567.125, "1234567", "1.5000"},
      // The double below 1371154009.4175625 (its shortest decimal) holds 5.01074981... inches:
      // rounding the shortest decimal's 5.01075 again would show 5.0108.
      {1371154009.4175625, "1371154009", "5.0107"},
      // 0.1 ft is 1.2 in and a hair more, 1/3 ft a hair less than 4 in.
      {0.1, "0", "1.2000"},
      {1.0 / 3, "0", "4.0000"},
  };
  for (const auto& c : cases) {
    const units::FeetAndInches split = units::feet_and_inches(c.feet);
    EXPECT_EQ(split.feet, c.whole) << c.feet;
    EXPECT_EQ(split.inches, c.inches) << c.feet;
  }
}

// `x` without the zeros after its last nonzero decimal, and without those before its first digit.
units::Exact trimmed(units::Exact x) {
  while (x.decimals > 0 && x.digits.back() == '0') {
    x.digits.pop_back();
    --x.decimals;
  }
  x.digits.erase(0, std::min(x.digits.find_first_not_of('0'), x.digits.size() - 1));
  return x;
}

TEST(ExactValues, HoldEveryDigitOfTheDouble) {
  const struct {
    double value;
    const char* digits;
    int decimals;
  } cases[] = {
      {0.1, "1000000000000000055511151231257827021181583404541015625", 55},
      {2.5, "25", 1},
      {1e23, "99999999999999991611392", 0},
      {0, "0", 0},
  };
  for (const auto& c : cases) {
    const units::Exact x = trimmed(units::exact_value_of(c.value));
    EXPECT_EQ(x.digits, c.digits) << c.value;
    EXPECT_EQ(x.decimals, c.decimals) << c.value;
  }
  // The least double, 2^-1074, has 751 significant digits and ends at its 1074th decimal.
  const units::Exact least = trimmed(units::exact_value_of(0x1p-1074));
  EXPECT_EQ(least.decimals, 1074);
  EXPECT_EQ(least.digits.size(), 751u);
  EXPECT_TRUE(least.digits.starts_with("4940656458412465441765687928682213723650598"));
  EXPECT_TRUE(least.digits.ends_with("447265625"));
}

TEST(ConvertedResults, TakeTheShortestDecimalOfAResult) {
  // 2.827433388230814 cubic metres in litres, and a foot in inches.
  EXPECT_EQ(units::convert(2.827433388230814, units::Size{10000} * 10000 * 10000,
                           units::find_unit("l")->size),
            2827.433388230814);
  // Working from the decimal 0.1 gives exactly 1.2, whereas 0.1 * 12 in doubles is
  // 1.2000000000000002.
  EXPECT_EQ(units::convert(0.1, 3048, 254), 1.2);
}

}  // namespace
