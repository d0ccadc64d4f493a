// The converter's three conversions from its menu: the prompts, the sheets of each with their
// values, the refused triples and the cancels, each back to the menu.
#include "angvert/converter_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "angvert/angle_forms.h"
#include "angvert_support.h"
#include "console/console.h"
#include "format/number_format.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
namespace k = console::keys;

// A sheet's rows from row 1: an empty row, the title, then the three forms after empty rows.
std::vector<std::string> sheet(const std::string& title, const std::string& degrees,
                               const std::string& triple, const std::string& radians) {
  // Eight rows, with an empty one before each form. The values are passed with their leading
  // blanks, because the fields are right-aligned and the rows are compared as text.
  return {"", title,
          "", "                  Decimal Degrees  =  " + degrees,
          "", "                    Deg, Min, Sec  =  " + triple,
          "", "                          Radians  =  " + radians};
}

const std::string from_degrees = "                  Decimal Degrees to Deg, Min, Sec and Radians";
const std::string from_triple = "                  Deg, Min, Sec to Decimal Degrees and Radians";
const std::string from_radians = "                  Radians to Decimal Degrees and Deg, Min, Sec";

// Rows 4 to 8 of a prompt's box with `question` and what was typed on row 5.
std::vector<std::string> prompt_box(const std::string& question_and_typing) {
  // Five rows, 64 columns wide. The question brings its own left border, and the typing ends in
  // the underscore that stands for the cursor.
  return {"■══════════════════════════════════════════════════════════════╗",
          box_inner_row(question_and_typing, 64), box_inner_row("║", 64), box_inner_row("║", 64),
          "╚══════════════════════════════════════════════════════════════╝"};
}

// Rows 4 to 10 of the angle dialog with row 6 and row 7 as given.
std::vector<std::string> angle_box(const std::string& row6, const std::string& row7 = "║") {
  // Row 6 holds the parts typed so far. Row 7 is empty by default and takes the message when a
  // triple is refused.
  return {"■══════════════════════════════════════════════════════════════╗",
          box_inner_row("║ Enter Angle: [degrees/minutes/seconds]", 64),
          box_inner_row(row6, 64),
          box_inner_row(row7, 64),
          "╠══════════════════════════════════════════════════════════════╣",
          "║ Degree <enter>   Minute <enter>    Second <enter>            ║",
          "╚══════════════════════════════════════════════════════════════╝"};
}

class Converter : public ::testing::Test {
 protected:
  void SetUp() override { fresh_worksheet(); }
};

// --- Sheets -------------------------------------------------------------------------------------

struct SheetCase {
  // This becomes the last part of the test's name, so it has to be unique in its suite and made of
  // letters, digits and underscores.
  const char* name;
  ScriptStep choose;
  ScriptStep typed;  // the whole entry, finished
  std::vector<std::string> sheet;
};

// GoogleTest calls this to describe a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class ConverterSheet : public ::testing::TestWithParam<SheetCase> {
 protected:
  void SetUp() override { fresh_worksheet(); }
};

TEST_P(ConverterSheet, ShowsTheAngleInAllThreeFormsThenTheMenuAgain) {
  const SheetCase& c = GetParam();
  ScriptRun run = run_script(angvert::converter_menu, {c.choose, c.typed, key("x"), key(k::esc)});
  ASSERT_FALSE(run.script_ended);
  // A frame is the screen as it stood when input was awaited, so frame n shows the result of the
  // first n steps. Here 0 is the menu, 1 the prompt, 2 the sheet and 3 the menu again. The final
  // Esc leaves the converter and adds no frame.
  ASSERT_EQ(run.frames().size(), 4u);
  const Frame& shown = run.frame(2);
  EXPECT_TRUE(rows_are(shown, 1, c.sheet));
  // The sheet fills rows 1 to 8 and leaves the cursor on the next one; the rows from there down
  // must hold nothing of the menu or the prompt.
  EXPECT_EQ(shown.screen.row, 9);
  for (int r = 9; r <= console::screen_rows; ++r) EXPECT_EQ(trimmed_row(shown, r), "");
  EXPECT_TRUE(rows_are(run.frame(3), 1, converter_menu_rows));
}

// Worked through for 12.3456789: 0.3456789 × 60 = 20.740734 gives 20 minutes, and 0.740734 × 60 =
// 44.44404 shows as 44.4440 seconds. The triple 30, 15, 36 is 30 + 0.25 + 0.01 = 30.26 degrees.
// 1000000 has seven digits for a field of six, so it is printed in full behind a %, while its
// radians still fit. The ten decimals typed for 0.2154727452 radians are a rounded value, which is
// why the degrees end in 9001 and not 9000. Some cases choose by a click on the label instead of
// the key.
INSTANTIATE_TEST_SUITE_P(
    Converter, ConverterSheet,
    ::testing::Values(
        SheetCase{"degrees", key(k::f1), keys("12.3456789\r"),
                  sheet(from_degrees, "    12.3456789000", "    12 deg 20 min 44.4440 sec",
                        "     0.2154727452")},
        SheetCase{"whole_degrees", key(k::f1), keys("45\r"),
                  sheet(from_degrees, "    45.0000000000", "    45 deg  0 min  0.0000 sec",
                        "     0.7853981634")},
        // 59.99996 seconds would show as 60: they carry into the minutes, and those
        // into the degrees.
        SheetCase{"degrees_carry_to_a_whole_degree", key(k::f1), keys("10.99999999\r"),
                  sheet(from_degrees, "    10.9999999900", "    11 deg  0 min  0.0000 sec",
                        "     0.1919862175")},
        // 59.995 seconds show as they are: only what would show as 60 carries.
        SheetCase{"degrees_seconds_just_below_sixty", key(k::f1), keys("0.016665278\r"),
                  sheet(from_degrees, "     0.0166652780", "     0 deg  0 min 59.9950 sec",
                        "     0.0002908640")},
        SheetCase{"degrees_zero", key(k::f1), keys("0\r"),
                  sheet(from_degrees, "     0.0000000000", "     0 deg  0 min  0.0000 sec",
                        "     0.0000000000")},
        SheetCase{"degrees_empty_entry_is_zero", click(12, 7), keys("\r"),
                  sheet(from_degrees, "     0.0000000000", "     0 deg  0 min  0.0000 sec",
                        "     0.0000000000")},
        SheetCase{"degrees_too_wide_for_the_field", key(k::f1), keys("1000000\r"),
                  sheet(from_degrees, "%1000000.0000000000", "%1000000 deg  0 min  0.0000 sec",
                        " 17453.2925199433")},
        SheetCase{"triple", key(k::f2), keys("30\r15\r36\r"),
                  sheet(from_triple, "    30.2600000000", "    30 deg 15 min 36.0000 sec",
                        "     0.5281366317")},
        SheetCase{"triple_any_number_of_degrees", click(13, 10), keys("1000\r\r\r"),
                  sheet(from_triple, "  1000.0000000000", "  1000 deg  0 min  0.0000 sec",
                        "    17.4532925199")},
        SheetCase{"triple_largest_minutes_and_seconds", key(k::f2), keys("0\r59\r59.99\r"),
                  sheet(from_triple, "     0.9999972222", "     0 deg 59 min 59.9900 sec",
                        "     0.0174532440")},
        SheetCase{"triple_seconds_shown_as_sixty_carry", key(k::f2), keys("0\r0\r59.99996\r"),
                  sheet(from_triple, "     0.0166666556", "     0 deg  1 min  0.0000 sec",
                        "     0.0002908880")},
        SheetCase{"radians", key(k::f3), keys("0.2154727452\r"),
                  sheet(from_radians, "    12.3456789001", "    12 deg 20 min 44.4440 sec",
                        "     0.2154727452")},
        SheetCase{"one_radian", click(12, 13), keys("1\r"),
                  sheet(from_radians, "    57.2957795131", "    57 deg 17 min 44.8062 sec",
                        "     1.0000000000")},
        SheetCase{"radians_zero", key(k::f3), keys("0\r"),
                  sheet(from_radians, "     0.0000000000", "     0 deg  0 min  0.0000 sec",
                        "     0.0000000000")}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Converter, SheetIsLeftByAClickToo) {
  // The click falls on an empty part of the sheet: where it lands does not matter, it ends the
  // wait just as a key does.
  ScriptRun run =
      run_script(angvert::converter_menu, {key(k::f1), keys("1\r"), click(40, 20), key(k::esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 4u);
  EXPECT_TRUE(rows_are(run.frame(3), 1, converter_menu_rows));
}

// --- The triple as shown ------------------------------------------------------------------------

const char* const triple_template = "###### deg ## min ##.#### sec";

std::string shown_triple(const angvert::AngleForms& forms) {
  // The order must follow the template's fields. The comparison is made on the printed text, since
  // the carry is about what a reader sees and not about the stored doubles.
  const double values[] = {forms.whole_degrees, forms.minutes, forms.seconds};
  return format::format_template(triple_template, values);
}

constexpr double pi = 3.141592653589793;

// Decimal degrees of a triple, as exactly as a double holds them.
constexpr double degrees_of(double degrees, double minutes, double seconds) {
  // The parameters are doubles, so 15 / 60 is 0.25 and not an integer division. 7, 15 and 59.99994
  // give 7 + 0.25 + 0.01666665 = 7.26666665.
  return degrees + minutes / 60 + seconds / 3600;
}

struct TripleCase {
  const char* name;
  // Computed while the cases are being listed, before a test body runs; the body just formats and
  // compares.
  angvert::AngleForms forms;
  const char* shown;
};

void PrintTo(const TripleCase& c, std::ostream* os) {
  *os << c.name;
}

// There is no SetUp because the conversions take their input as arguments and the test reads
// nothing from the worksheet.
class ShownTriple : public ::testing::TestWithParam<TripleCase> {};

TEST_P(ShownTriple, CarriesOnlyWhatWouldShowAsSixty) {
  EXPECT_EQ(shown_triple(GetParam().forms), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Converter, ShownTriple, ::testing::Values(
    TripleCase{"degrees_59_995_seconds", angvert::from_degrees(0.016665278, pi),
               "     0 deg  0 min 59.9950 sec"},
    TripleCase{"degrees_59_9999_seconds", angvert::from_degrees(degrees_of(7, 15, 59.99994), pi),
               "     7 deg 15 min 59.9999 sec"},
    TripleCase{"degrees_seconds_carry", angvert::from_degrees(degrees_of(7, 15, 59.99996), pi),
               "     7 deg 16 min  0.0000 sec"},
    TripleCase{"degrees_carry_ripples", angvert::from_degrees(degrees_of(7, 59, 59.99996), pi),
               "     8 deg  0 min  0.0000 sec"},
    TripleCase{"degrees_negative_floor", angvert::from_degrees(-0.5, pi),
               "    -1 deg 30 min  0.0000 sec"},
    // 1 + value rounds to 1: 60 minutes, carried into the degrees.
    TripleCase{"degrees_tiny_negative", angvert::from_degrees(-1e-17, pi),
               "     0 deg  0 min  0.0000 sec"},
    TripleCase{"triple_59_9999_seconds", angvert::from_triple(0, 0, 59.99994, pi),
               "     0 deg  0 min 59.9999 sec"},
    TripleCase{"triple_seconds_carry", angvert::from_triple(0, 0, 59.99996, pi),
               "     0 deg  1 min  0.0000 sec"},
    TripleCase{"triple_carry_ripples", angvert::from_triple(10, 59, 59.99996, pi),
               "    11 deg  0 min  0.0000 sec"},
    TripleCase{"radians_59_995_seconds", angvert::from_radians(0.016665278 * pi / 180, pi),
               "     0 deg  0 min 59.9950 sec"},
    TripleCase{"radians_carry_ripples",
               angvert::from_radians(degrees_of(7, 59, 59.99996) * pi / 180, pi),
               "     8 deg  0 min  0.0000 sec"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(ConverterTriple, CarriesExactlyWhereTheSheetWouldPrintSixtySeconds) {
  // Every double from well below to well above 59.99995, where the field's rounding turns.
  const format::FieldShape seconds_field{2, 4, true};
  // Doubles of this size lie about 7.1e-15 apart, so 3000 steps down and then 6000 up cover
  // roughly 2.1e-11 on either side of the turning point.
  double seconds = 59.99995;
  for (int step = 0; step < 3000; ++step) seconds = std::nextafter(seconds, 0.0);
  bool carried_any = false;
  bool kept_any = false;
  for (int step = 0; step < 6000; ++step, seconds = std::nextafter(seconds, 60.0)) {
    // The expectation is taken from the formatter's own output and not from a fixed limit, so the
    // conversion has to agree with the printing for each double tried.
    const std::string printed = format::format_field(seconds, seconds_field);
    const bool sixty = printed == "60.0000";
    carried_any |= sixty;
    kept_any |= !sixty;
    // When the seconds would print as 60.0000, the 12 minutes passed in must become 13 and the
    // seconds 0.
    const std::string expected =
        sixty ? "     0 deg 13 min  0.0000 sec" : "     0 deg 12 min " + printed + " sec";
    // An assertion, so the loop stops at the first difference instead of reporting thousands, and
    // it names the seconds that failed.
    ASSERT_EQ(shown_triple(angvert::from_triple(0, 12, seconds, pi)), expected) << seconds;
  }
  // Both sides of the turning point must have occurred, or the loop would have checked only one of
  // the two outcomes.
  EXPECT_TRUE(carried_any && kept_any);
}

// --- Entries ------------------------------------------------------------------------------------

TEST_F(Converter, DecimalPromptsOpenTheirBoxOnRowFour) {
  const struct {
    ScriptStep choose;
    std::string question;
  } cases[] = {{key(k::f1), "║ Enter Decimal Degrees: "}, {key(k::f3), "║ Enter Radians: "}};
  for (const auto& c : cases) {
    // The typing has no Enter, so the prompt is still open when the script runs out. That is why
    // script_ended is expected to be true here, and why two steps leave three frames.
    ScriptRun run = run_script(angvert::converter_menu, {c.choose, keys("1.5")});
    ASSERT_TRUE(run.script_ended);
    ASSERT_EQ(run.frames().size(), 3u);
    // Nothing of the menu may remain above the box, which begins on row 4.
    EXPECT_TRUE(rows_are(run.frame(1), 1, {"", "", ""}));
    EXPECT_TRUE(rows_are(run.frame(1), 4, prompt_box(c.question + "_")));
    EXPECT_TRUE(rows_are(run.frame(2), 4, prompt_box(c.question + "1.5_")));
  }
}

TEST_F(Converter, TripleIsTypedIntoTheAngleDialog) {
  // Each Enter closes one part and opens the next on the same row. The seconds are never typed, so
  // the last frame shows their empty field and the script ends inside the dialog.
  ScriptRun run = run_script(angvert::converter_menu, {key(k::f2), keys("30\r"), keys("15\r")});
  ASSERT_TRUE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 4u);
  EXPECT_TRUE(rows_are(run.frame(1), 4, angle_box("║ Deg: _")));
  EXPECT_TRUE(rows_are(run.frame(2), 4, angle_box("║ Deg: 30   Min: _")));
  EXPECT_TRUE(rows_are(run.frame(3), 4, angle_box("║ Deg: 30   Min: 15   Sec: _")));
}

// A refused triple shows its message under the entry row, is acknowledged, and the dialog asks
// again; the next triple is converted.
struct RefuseCase {
  const char* name;
  // All three parts in one step, each closed by its Enter, so the next frame already shows the
  // message.
  std::string typed;
  std::string message;
};

void PrintTo(const RefuseCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedTriple : public ::testing::TestWithParam<RefuseCase> {
 protected:
  void SetUp() override { fresh_worksheet(); }
};

TEST_P(RefusedTriple, MessageThenTheDialogAgain) {
  const RefuseCase& c = GetParam();
  // Frames: 0 the menu, 1 the dialog, 2 the message, 3 the dialog again, 4 the sheet, 5 the menu.
  // The first "x" acknowledges the message and the second the sheet.
  ScriptRun run = run_script(angvert::converter_menu, {key(k::f2), keys(c.typed), key("x"),
                                                       keys("1\r2\r3\r"), key("x"), key(k::esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 6u);
  // Row 7 is the fourth row of the dialog, directly under the row with the typed parts.
  EXPECT_EQ(trimmed_row(run.frame(2), 7), box_inner_row(c.message, 64));
  // The dialog must come back empty and ask for the degrees, with no part of the refused triple
  // kept.
  EXPECT_TRUE(rows_are(run.frame(3), 4, angle_box("║ Deg: _")));
  // 1 + 2/60 + 3/3600 = 1.0341666..., shown as 1.0341666667.
  EXPECT_TRUE(rows_are(run.frame(4), 1,
                       sheet(from_triple, "     1.0341666667", "     1 deg  2 min  3.0000 sec",
                             "     0.0180496133")));
  EXPECT_TRUE(rows_are(run.frame(5), 1, converter_menu_rows));
}

const std::string range_message = "║ Angle error! <hit any key to continue>";

// Parts left empty count as 0, so three bare Enters are refused like three zeros. Minutes and
// seconds must stay below 60: exactly 60 is refused here, whereas 59 and 59.99 are accepted among
// the sheet cases.
INSTANTIATE_TEST_SUITE_P(
    Converter, RefusedTriple,
    ::testing::Values(
        RefuseCase{"zero", "0\r0\r0\r", "║ Angle cannot be zero! <hit any key to continue>"},
        RefuseCase{"empty_parts", "\r\r\r", "║ Angle cannot be zero! <hit any key to continue>"},
        RefuseCase{"sixty_minutes", "10\r60\r0\r", range_message},
        RefuseCase{"sixty_seconds", "10\r0\r60\r", range_message},
        RefuseCase{"seconds_above_sixty", "0\r0\r75.5\r", range_message}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Cancels ------------------------------------------------------------------------------------

struct CancelCase {
  const char* name;
  ScriptStep choose;
  // Everything typed up to and including the cancel, in a single step.
  ScriptStep cancel;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c.name;
}

class ConverterCancel : public ::testing::TestWithParam<CancelCase> {
 protected:
  void SetUp() override { fresh_worksheet(); }
};

TEST_P(ConverterCancel, ReturnsToTheMenuWithoutASheet) {
  const CancelCase& c = GetParam();
  ScriptRun run = run_script(angvert::converter_menu, {c.choose, c.cancel, key(k::esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  EXPECT_TRUE(rows_are(run.frame(2), 1, converter_menu_rows));
  EXPECT_EQ(worksheet::ws.cancel_flag, worksheet::CancelFlag::start);
}

// \x1b is Esc as a typed character, which lets a case cancel after some digits within one step.
// The click at column 1, row 4 hits the ■ in the corner of the box. Each of the three conversions
// is cancelled both by key and by click.
INSTANTIATE_TEST_SUITE_P(
    Converter, ConverterCancel,
    ::testing::Values(CancelCase{"degrees_esc", key(k::f1), key(k::esc)},
                      CancelCase{"degrees_close_box", key(k::f1), click(1, 4)},
                      CancelCase{"degrees_esc_after_digits", key(k::f1), keys("12.5\x1b")},
                      CancelCase{"triple_esc_in_degrees", key(k::f2), key(k::esc)},
                      CancelCase{"triple_close_box", click(12, 10), click(1, 4)},
                      CancelCase{"radians_esc", key(k::f3), keys("3\x1b")},
                      CancelCase{"radians_close_box", click(13, 13), click(1, 4)}),
    [](const auto& p) { return std::string(p.param.name); });

// A cancel in the minutes or seconds starts the angle again, as every angle dialog does; a
// cancel in the degrees then leaves for the menu.
TEST_F(Converter, CancelAfterTheDegreesStartsTheAngleAgain) {
  // The first script cancels in the minutes, the second in the seconds; both must lead to the same
  // frames.
  for (const ScriptStep& typed : {keys("30\r\x1b"), keys("30\r15\r\x1b")}) {
    ScriptRun run =
        run_script(angvert::converter_menu, {key(k::f2), typed, key(k::esc), key(k::esc)});
    ASSERT_FALSE(run.script_ended);
    ASSERT_EQ(run.frames().size(), 4u);
    // The 30 already accepted is gone and the degrees are asked for again. The next Esc is
    // therefore a cancel in the degrees and brings back the menu, which the last Esc leaves.
    EXPECT_TRUE(rows_are(run.frame(2), 4, angle_box("║ Deg: _")));
    EXPECT_TRUE(rows_are(run.frame(3), 1, converter_menu_rows));
  }
}

}  // namespace
