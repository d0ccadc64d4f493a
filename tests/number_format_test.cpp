// Number templates: the field layouts and roundings, the "%" overflow forms, the template walk,
// and how a filled line lands on the screen (deferred wrap, no fit check).
#include "format/number_format.h"
#include "console/print_formatted.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "console/console.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;

// `expected` is compared whole, so the leading blanks count. "######.####" takes 11 positions,
// hence 0.5 must come back as five blanks and "0.5000".
struct FieldCase {
  const char* field;  // a template holding exactly one field
  double value;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldCase. Without it a failing parameter would be listed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << '"' << c.field << "\" with " << c.value;
}

class FieldFill : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldFill, PrintsTheRoundedValue) {
  const FieldCase& c = GetParam();
  const double values[] = {c.value};
  EXPECT_EQ(format::format_template(c.field, values), c.expected) << c.field << " with " << c.value;
}

// The width is judged after rounding: 999999.99996 becomes 1000000.0000, 12 characters for 11
// positions. 9999999999.5 needs 15, four too many, and still prints in full; 10000000000 needs 16
// and turns to exponent form. There the field's four decimals stay and five digits stand before
// the point, so 1e20 is 10000.0000 times ten to the 16th. 99999999999.5 rounds up past five
// digits, which moves its exponent from 6 to 7. An exponent over 99 keeps its last digit after a
// "%": 101 prints as "%1", 304 as "%4".
INSTANTIATE_TEST_SUITE_P(
    WideField, FieldFill,
    ::testing::Values(
        FieldCase{"######.####", 0, "     0.0000"}, FieldCase{"######.####", -0.0, "     0.0000"},
        FieldCase{"######.####", 0.5, "     0.5000"}, FieldCase{"######.####", -0.5, "    -0.5000"},
        FieldCase{"######.####", 12.5, "    12.5000"},
        FieldCase{"######.####", 3.14159265358979, "     3.1416"},
        FieldCase{"######.####", 2.00005, "     2.0001"},
        FieldCase{"######.####", -12.34567, "   -12.3457"},
        FieldCase{"######.####", 9.99996, "    10.0000"},
        FieldCase{"######.####", 123456.78, "123456.7800"},
        FieldCase{"######.####", 0.00004, "     0.0000"},
        FieldCase{"######.####", 0.00005, "     0.0001"},
        FieldCase{"######.####", -0.000004, "    -0.0000"},
        FieldCase{"######.####", 5e-324, "     0.0000"},
        FieldCase{"######.####", -5e-324, "    -0.0000"},
        // Too wide by 1 to 4: "%" and the number in full.
        FieldCase{"######.####", 999999.99996, "%1000000.0000"},
        FieldCase{"######.####", 1234567.5, "%1234567.5000"},
        FieldCase{"######.####", -123456.5, "%-123456.5000"},
        FieldCase{"######.####", 9999999999.5, "%9999999999.5000"},
        // Too wide by 5 or more: exponent form.
        FieldCase{"######.####", 10000000000, "% 10000.0000D+06"},
        FieldCase{"######.####", -1234567890.5, "%-12345.6789D+05"},
        FieldCase{"######.####", 99999999999.5, "% 10000.0000D+07"},
        FieldCase{"######.####", 1e20, "% 10000.0000D+16"},
        FieldCase{"######.####", -1e20, "%-10000.0000D+16"},
        FieldCase{"######.####", 1e105, "% 10000.0000D+%1"},
        FieldCase{"######.####", 1e200, "% 10000.0000D+%6"},
        FieldCase{"######.####", std::numeric_limits<double>::max(), "% 17976.9313D+%4"}));

// Halves round away from zero: 0.5 gives 1 and -2.5 gives -3. A negative value that rounds to zero
// keeps its sign, and the sign takes a position: "-.50" is four characters in the three of ".##",
// so it overflows. In "###", 12345678 is five characters too wide and becomes 12 times ten to the
// 6th.
INSTANTIATE_TEST_SUITE_P(
    OtherFields, FieldFill,
    ::testing::Values(FieldCase{"###", 45, " 45"}, FieldCase{"###", 5, "  5"},
                      FieldCase{"###", 0, "  0"}, FieldCase{"###", 1000, "%1000"},
                      FieldCase{"###", 12345678, "% 12D+06"}, FieldCase{"##", 59.5, "60"},
                      FieldCase{"##", 0.5, " 1"}, FieldCase{"##", 2.5, " 3"},
                      FieldCase{"##", -2.5, "-3"}, FieldCase{"##", -0.4, "-0"},
                      // Rounded on the 16-digit decimal 2.500000000000000, not the double.
                      FieldCase{"##", 2.4999999999999996, " 3"}, FieldCase{"#.##", 1.005, "1.01"},
                      FieldCase{"#.##", 123456, "% 1.23D+05"},
                      FieldCase{"##.####", 15.5, "15.5000"}, FieldCase{"##.####", 7.25, " 7.2500"},
                      FieldCase{"##.####", 59.99996, "60.0000"}, FieldCase{"######", 5, "     5"},
                      // A point with no '#' before it, and a point with none after it.
                      FieldCase{".##", 0.5, ".50"}, FieldCase{".##", -0.5, "%-.50"},
                      FieldCase{"##.", 3.4, " 3."}));

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// What is not finite fills the field exactly, a "%" and then asterisks: eleven characters for
// "######.####", the "%" alone for "#". The sign of an infinity is not shown.
INSTANTIATE_TEST_SUITE_P(NonFinite, FieldFill,
                         ::testing::Values(FieldCase{"######.####", infinity, "%**********"},
                                           FieldCase{"######.####", -infinity, "%**********"},
                                           FieldCase{"######.####", nan, "%**********"},
                                           FieldCase{"##", nan, "%*"},
                                           FieldCase{"#", -infinity, "%"}));

struct TemplateCase {
  // Also the test's name through the generator below, so it must be unique in the suite and hold
  // only letters, digits and underscores.
  const char* name;
  const char* text;
  // May be longer or shorter than the list of fields in `text`; both cases are in the table.
  std::vector<double> values;
  const char* expected;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
  *os << c.name;
}

class TemplateFill : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateFill, FillsFieldsInOrder) {
  const TemplateCase& c = GetParam();
  EXPECT_EQ(format::format_template(c.text, c.values), c.expected);
}

// A field that overflows pushes the text after it to the right: 123 in "##" prints as "%123", two
// positions more, and ", b=" follows directly. When the values run out, the line ends just before
// the first field left without one, so the literal text up to there is still printed.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateFill,
    ::testing::Values(
        TemplateCase{"angle_triple",
                     "### deg ## min ##.#### sec",
                     {45, 30, 15.5},
                     " 45 deg 30 min 15.5000 sec"},
        TemplateCase{"sheet_line_keeps_trailing_blanks",
                     "                   First Radius  =  ######.####         ",
                     {12.5},
                     "                   First Radius  =      12.5000         "},
        TemplateCase{"overflow_shifts_the_rest", "a=##, b=##", {123, 4}, "a=%123, b= 4"},
        TemplateCase{"point_without_hash_is_literal", "Total. ## m.", {7}, "Total.  7 m."},
        TemplateCase{"glyphs_are_literal", "║ ### ║", {9}, "║   9 ║"},
        TemplateCase{"extra_values_ignored", "x ## y", {1, 2}, "x  1 y"},
        TemplateCase{"line_stops_at_unfilled_field", "## and ## end", {1}, " 1 and "},
        TemplateCase{"no_values_prints_the_lead", "lead ## end", {}, "lead "}),
    [](const ::testing::TestParamInfo<TemplateCase>& p) { return std::string(p.param.name); });

// Templates given other decimals: the integer digits kept, what a field grows by taken from the
// next run of two or more blanks, a single blank never touched.
TEST(WithDecimals, WidensTheFieldsAndKeepsTheColumnsBeyond) {
  // Going from 4 to 8 decimals adds four characters. Six blanks after the field pay for them and
  // two remain, while the next run of three stays as it is. A run of three can give only two, so
  // there the star moves right by two. Going down to 2 decimals hands two blanks back, three
  // becoming five. A field without a point, such as "##", keeps its shape, and ".##" at no
  // decimals becomes "#" so that a field is left.
  const struct {
    const char* text;
    int decimals;
    const char* expected;
  } cases[] = {
      {"   Radius = ######.####", 8, "   Radius = ######.########"},
      {"   Radius = ######.####", 0, "   Radius = ######"},
      {"   Radius = ######.####", 4, "   Radius = ######.####"},
      {"x ##.#### sec      *   *", 8, "x ##.######## sec  *   *"},
      {"x ##.#### sec   *", 8, "x ##.######## sec *"},
      {"x ##.#### sec   *", 2, "x ##.## sec     *"},
      {"### deg ## min ##.#### sec", 12, "### deg ## min ##.############ sec"},
      {"a ###.## b ## c", 1, "a ###.# b ## c"},
      {".## bare", 0, "# bare"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format::with_decimals(c.text, c.decimals), c.expected) << c.text << " " << c.decimals;
  }
  // A value too large for the integer digits still overflows, as it did.
  const std::string wide = format::with_decimals("######.####", 8);
  // The widened field has 15 positions and 1234567.50000000 needs 16, so it is one too wide and
  // prints in full after the "%".
  EXPECT_EQ(format::format_template(wide, std::vector<double>{1234567.5}), "%1234567.50000000");
  EXPECT_EQ(format::format_template(wide, std::vector<double>{2.0 / 3}), "     0.66666667");
}

// What print_formatted left: the frame shown at the next wait, and the cursor right after it.
struct Printed {
  Frame frame;
  int row = 0, column = 0;
};

Printed print_at(int row, int column, const char* text, double value) {
  Printed p;
  // The script is empty, so no key ever answers the wait at the end of the lambda. The cursor is
  // therefore read before that wait, whose frame is the last one of the run.
  const ScriptRun run = run_script(
      [&] {
        console::move_cursor(row, column);
        console::print_formatted(text, value);
        p.row = console::cursor_row();
        p.column = console::cursor_column();
        console::read_key();
      },
      {});
  p.frame = run.last();
  return p;
}

// The value a field prints, as a number: the same rounding of the 16-digit decimal, so a value
// whose binary form lies just below a half still rounds up as printed.
TEST(ShownValue, IsWhatTheFieldPrints) {
  // 59.99994999 stays at 59.9999 because its fifth decimal is a 4; the digits behind it do not
  // carry into it first. 1e20 + 3e4 differs from 1e20 only beyond the 16th digit, so it is shown
  // as 1e20.
  const struct {
    double value;
    int decimals;
    double shown;
  } cases[] = {
      {59.99995, 4, 60}, {59.99994999, 4, 59.9999}, {1.005, 2, 1.01},      {-2.5, 0, -3},
      {0.00004, 4, 0},   {12.3456789, 4, 12.3457},  {1e20 + 3e4, 4, 1e20}, {-0.00005, 4, -0.0001},
  };
  for (const auto& c : cases) {
    // Compared exactly, not within a tolerance: the result has to be the very double that the
    // printed decimal reads as.
    EXPECT_EQ(format::shown_value(c.value, c.decimals), c.shown) << c.value;
    const format::FieldShape field{8, c.decimals, c.decimals > 0};
    // Printing the shown value again must change nothing, so rounding twice equals rounding once:
    // 59.99995 and 60 both print as 60.0000.
    EXPECT_EQ(format::format_field(format::shown_value(c.value, c.decimals), field),
              format::format_field(c.value, field))
        << c.value;
  }
}

// 69 literal characters and an 11-position field: 80 characters when the value fits.
const std::string lead = std::string(59, '-') + " Area  =  ";
// Built from `lead`, so it must stay below it: the initialisers of one source file run in the
// order they are written.
const std::string full_row = lead + "######.####";

// The 80th character leaves the cursor waiting at the end of row 5, and the line end then takes it
// to row 6. Were the wrap done at once, the line end would add a second step and leave it on row
// 7.
TEST(PrintFormatted, EightyCharacterLineFillsExactlyOneRow) {
  const Printed p = print_at(5, 1, full_row.c_str(), 12.5);
  EXPECT_TRUE(rows_are(p.frame, 5, {lead + "    12.5000", ""}));
  EXPECT_EQ(p.row, 6);
  EXPECT_EQ(p.column, 1);
}

// "%1234567.5000" has 13 characters, and 69 + 13 = 82, so the last two zeros go to row 6 and the
// line ends on row 7.
TEST(PrintFormatted, OverflowCarriesTheLineOntoTheNextRow) {
  const Printed p = print_at(5, 1, full_row.c_str(), 1234567.5);
  EXPECT_TRUE(rows_are(p.frame, 5, {lead + "%1234567.50", "00", ""}));
  EXPECT_EQ(p.row, 7);
  EXPECT_EQ(p.column, 1);
}

// Columns 75 to 80 hold six of the field's 11 characters, and the other five start row 4. The
// number is split in its middle, not moved whole to the next row.
TEST(PrintFormatted, StartsWhereTheCursorIsWithoutFitCheck) {
  const Printed p = print_at(3, 75, "######.####", 12.5);
  EXPECT_EQ(p.frame.row_text(3).substr(74), "    12");
  EXPECT_EQ(trimmed_row(p.frame, 4), ".5000");
  EXPECT_EQ(p.row, 5);
  EXPECT_EQ(p.column, 1);
}

TEST(PrintFormatted, WritesGlyphsAsCodePage437) {
  const Printed p = print_at(1, 1, "║ ## ║", 7);
  EXPECT_EQ(trimmed_row(p.frame, 1), "║  7 ║");
  // The glyph is three bytes in UTF-8 but must fill one cell, with its code page 437 code.
  EXPECT_EQ(p.frame.screen.at(1, 1).character, 186);
  EXPECT_EQ(p.row, 2);
}

}  // namespace

// The one carry of a triple the program splits: by what the sheet prints, to its decimals.
TEST(CarryAsShown, CarriesWhatWouldPrintAsSixtyAndNothingElse) {
  struct Case {
    double degrees, minutes, seconds;
    int decimals;
    double want_degrees, want_minutes, want_seconds;
  };
  // To 4 decimals 59.99995 prints as 60.0000 and carries, and 59.99994 does not. With 59 minutes
  // the carry goes on into the degrees, 10 59 becoming 11 0. At 0 decimals 59.4 prints as 59 and
  // stays.
  for (const Case& c :
       {Case{10, 5, 59.99994, 4, 10, 5, 59.99994}, Case{10, 5, 59.99995, 4, 10, 6, 0},
        Case{10, 59, 59.99996, 4, 11, 0, 0}, Case{10, 59, 59.4, 0, 10, 59, 59.4},
        Case{10, 59, 59.5, 0, 11, 0, 0}, Case{0, 0, 58.99999, 4, 0, 0, 58.99999}}) {
    // Copies, since carry_as_shown changes its arguments in place and the case is const.
    double degrees = c.degrees, minutes = c.minutes, seconds = c.seconds;
    format::carry_as_shown(degrees, minutes, seconds, c.decimals);
    EXPECT_EQ(degrees, c.want_degrees) << c.seconds << " to " << c.decimals;
    EXPECT_EQ(minutes, c.want_minutes) << c.seconds << " to " << c.decimals;
    // Seconds that do not carry must come back unrounded: 59.4 stays 59.4 even when the sheet
    // shows 59.
    EXPECT_EQ(seconds, c.want_seconds) << c.seconds << " to " << c.decimals;
  }
}
