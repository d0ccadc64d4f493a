// The dimension prompts: each given's box, question, quantity and refusal; cancels before and
// after a refusal; the drawn cursor reaching the box's right border.
#include "dialogs/prompts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using console::keys::esc;
using worksheet::Worksheet;

// The square in the top left corner is the close box, on row 4 and column 1 of the screen, where
// the click in the cancel cases lands.
const std::string narrow_top = "■══════════════════════════════════════════════════════════════╗";
const std::string narrow_bottom =
    "╚══════════════════════════════════════════════════════════════╝";
const std::string wide_top =
    "■══════════════════════════════════════════════════════════════════════════╗";
const std::string wide_bottom =
    "╚══════════════════════════════════════════════════════════════════════════╝";

// Rows 4 to 8 of a prompt screen.
std::vector<std::string> prompt_box(std::size_t width, const std::string& row5,
                                    const std::string& row6 = "║") {
  // Just two widths are in use, 64 and 76 cells; another one would get the narrow borders around
  // inner rows of a different length.
  const bool wide = width == 76;
  return {wide ? wide_top : narrow_top, box_inner_row(row5, width), box_inner_row(row6, width),
          box_inner_row("║", width), wide ? wide_bottom : narrow_bottom};
}

// Samples rows above, just below and far below the box instead of all of them. After a refusal
// this shows that the screen holds nothing but the box when the question is asked again.
bool only_the_box(const Frame& f) {
  for (int r : {1, 2, 3, 9, 10, 19, 24, 25}) {
    if (!trimmed_row(f, r).empty()) return false;
  }
  return true;
}

struct PromptCase {
  const char* name;
  const catalogue::Given* given;
  std::string question;
  // A pointer to member lets one test body check whichever worksheet field the prompt writes. The
  // field need not share the given's name: cube_side asks for a side and stores it in length.
  double Worksheet::*quantity;
  std::string message;
  std::size_t width;
  std::string refused;   // typed, then Enter: refused
  std::string accepted;  // typed next, then Enter: accepted
  double value;          // what the quantity holds afterwards
};

// The common end of the refusals for zero. The side count has its own message, because its limit
// is 2 and not 0.
const std::string hit = " cannot be zero! <Hit any key to continue>";

void PrintTo(const PromptCase& c, std::ostream* os) {
  *os << c.name;
}

class PromptMember : public FreshWorksheetTable<PromptCase> {};

// Goes through three waits: the refused text with Enter, a key that dismisses the refusal, and the
// accepted text with Enter. The prompt returns no value to the test, so the outcome is read from
// the global worksheet::ws.
TEST_P(PromptMember, RefusesThenAsksAgainThenStoresTheValue) {
  const PromptCase& c = GetParam();
  ScriptRun run = run_script([&c] { dialogs::run_prompt(*c.given); },
                             {keys(c.refused + "\r"), keys("x"), keys(c.accepted + "\r")});
  // False means that run_prompt returned by itself, not that the script ran out with a question
  // still open.
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  // Asking: the cursor right after the question.
  EXPECT_TRUE(rows_are(run.frame(0), 4, prompt_box(c.width, c.question + "_")));
  EXPECT_TRUE(only_the_box(run.frame(0)));
  EXPECT_EQ(run.frame(0).screen.row, 5);
  // Counts glyphs and not bytes, because the frame character takes several bytes: "║ Enter Radius:
  // " has 16 glyphs, so the cursor stands on column 17.
  EXPECT_EQ(run.frame(0).screen.column, static_cast<int>(glyphs(c.question)) + 1);
  // Refusing: the message under the question, the box's right edge kept.
  EXPECT_TRUE(rows_are(run.frame(1), 4, prompt_box(c.width, c.question + c.refused, c.message)));
  // Asking again on a cleared screen.
  EXPECT_TRUE(rows_are(run.frame(2), 4, prompt_box(c.width, c.question + "_")));
  EXPECT_TRUE(only_the_box(run.frame(2)));
  EXPECT_EQ(worksheet::ws.*c.quantity, c.value);
  EXPECT_EQ(worksheet::ws.cancel_flag, worksheet::CancelFlag::donot);
}

// The refused texts reach zero in different ways: "0", "00", "0.000", a lone point, and nothing
// typed at all for radius2. The accepted texts pass through the number editors first, so "1e3"
// loses its letter and is stored as 13. The side count uses the whole-number editor, which drops
// the point: "1.2" becomes 12 and passes the limit, while 2 is refused and 3 is the least
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Entry, PromptMember,
    ::testing::Values(
        PromptCase{"radius1", &catalogue::radius1, "║ Enter 1st Radius: ", &Worksheet::radius1,
                   "║ Radius" + hit, 64, "0", "2.5", 2.5},
        PromptCase{"radius2", &catalogue::radius2, "║ Enter 2nd Radius: ", &Worksheet::radius2,
                   "║ Radius" + hit, 64, "", "10", 10},
        PromptCase{"area", &catalogue::area, "║ Enter Area: ", &Worksheet::area, "║ Area" + hit, 64,
                   "0.000", "0.001", 0.001},
        PromptCase{"circumference", &catalogue::circumference, "║ Enter Circumference: ",
                   &Worksheet::circumference, "║ Circumference" + hit, 64, "00", "31.4", 31.4},
        PromptCase{"diagonal", &catalogue::diagonal, "║ Enter Diagonal: ", &Worksheet::diagonal,
                   "║ Diagonal" + hit, 64, ".", "5", 5},
        PromptCase{"diameter", &catalogue::diameter, "║ Enter Diameter: ", &Worksheet::diameter,
                   "║ Diameter" + hit, 64, "0", "007", 7},
        PromptCase{"height", &catalogue::height, "║ Enter Height: ", &Worksheet::height,
                   "║ Height" + hit, 64, "0.", "1e3", 13},
        PromptCase{"length", &catalogue::length, "║ Enter Length: ", &Worksheet::length,
                   "║ Length" + hit, 64, "0", "12.", 12},
        PromptCase{"long_diameter", &catalogue::long_diameter, "║ Enter Long Diameter: ",
                   &Worksheet::long_diameter, "║ Diameter" + hit, 64, "0", "8", 8},
        PromptCase{"short_diameter", &catalogue::short_diameter, "║ Enter Short Diameter: ",
                   &Worksheet::short_diameter, "║ Diameter" + hit, 64, "0", "9", 9},
        PromptCase{"parallel_side1", &catalogue::parallel_side1, "║ Enter Parallel Side 1: ",
                   &Worksheet::parallel_side1, "║ Side" + hit, 64, "0", "3", 3},
        PromptCase{"parallel_side2", &catalogue::parallel_side2, "║ Enter Parallel Side 2: ",
                   &Worksheet::parallel_side2, "║ Side" + hit, 64, "0", "4", 4},
        PromptCase{"radius", &catalogue::radius, "║ Enter Radius: ", &Worksheet::radius,
                   "║ Radius" + hit, 64, "0", "2", 2},
        PromptCase{"side_writes_length", &catalogue::cube_side,
                   "║ Enter Side: ", &Worksheet::length, "║ Side" + hit, 64, "0", "6", 6},
        PromptCase{"side_count", &catalogue::side_count,
                   "║ Enter Number of Sides: ", &Worksheet::side_count,
                   "║ Number of Sides must be greater than 2! <Hit any key to continue>", 76, "2",
                   "3", 3},
        PromptCase{"side_count_ignores_point", &catalogue::side_count,
                   "║ Enter Number of Sides: ", &Worksheet::side_count,
                   "║ Number of Sides must be greater than 2! <Hit any key to continue>", 76, "1",
                   "1.2", 12},
        PromptCase{"volume", &catalogue::volume, "║ Enter Volume: ", &Worksheet::volume,
                   "║ Volume" + hit, 64, "0", "1000000", 1000000},
        PromptCase{"width", &catalogue::width, "║ Enter Width: ", &Worksheet::width,
                   "║ Width" + hit, 64, "0", "0.5", 0.5}),
    [](const auto& p) { return std::string(p.param.name); });

// A cancel never writes the quantity; a refused value written before it stays.
struct CancelCase {
  const char* name;
  const catalogue::Given* given;
  double Worksheet::*quantity;
  std::vector<ScriptStep> script;
  double left;  // the quantity afterwards; it held 7.5 before
};

void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c.name;
}

class PromptCancel : public FreshWorksheetTable<CancelCase> {};

TEST_P(PromptCancel, ReturnsWithStartAndTheQuantityAsLeft) {
  const CancelCase& c = GetParam();
  // A starting value that no case types, so an untouched quantity can be told from a typed or a
  // zeroed one.
  worksheet::ws.*c.quantity = 7.5;
  ScriptRun run = run_script([&c] { dialogs::run_prompt(*c.given); }, c.script);
  ASSERT_FALSE(run.script_ended);
  // Shows that the last step was the one that cancelled; an earlier return would leave steps
  // unused.
  EXPECT_EQ(run.backend->steps_left(), 0u);
  EXPECT_EQ(worksheet::ws.cancel_flag, worksheet::CancelFlag::start);
  EXPECT_EQ(worksheet::ws.*c.quantity, c.left);
}

// The editor's target follows the typing even when the entry is cancelled, yet "12" and Esc leave
// 7.5, so the prompt copies the number to the worksheet only once the entry is finished. That copy
// comes before the check: "0" with Enter stores 0, the refusal follows, and Esc at the second
// question leaves the 0 in place. The click at column 30 of row 20 dismisses a refusal just as a
// key does.
INSTANTIATE_TEST_SUITE_P(
    Entry, PromptCancel,
    ::testing::Values(
        CancelCase{"esc_at_once", &catalogue::radius, &Worksheet::radius, {key(esc)}, 7.5},
        CancelCase{"esc_after_digits", &catalogue::area, &Worksheet::area, {keys("12\x1b")}, 7.5},
        CancelCase{"close_box", &catalogue::height, &Worksheet::height, {click(1, 4)}, 7.5},
        CancelCase{"side_count_close_box",
                   &catalogue::side_count,
                   &Worksheet::side_count,
                   {keys("5"), click(1, 4)},
                   7.5},
        CancelCase{"after_zero_refused",
                   &catalogue::width,
                   &Worksheet::width,
                   {keys("0\r"), keys("x"), key(esc)},
                   0},
        CancelCase{"after_side_count_refused",
                   &catalogue::side_count,
                   &Worksheet::side_count,
                   {keys("2\r"), click(30, 20), click(1, 4)},
                   2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PromptScreen, DrawnCursorReachingTheRightBorderWipesItForGood) {
  // "║ Enter Radius: " ends on column 16. After 42 digits the drawn cursor stands on columns 59
  // to 63; after 43 it covers the border on column 64, which no later pass redraws.
  constexpr std::uint8_t border = 186;  // "║"
  // With 42 digits the text ends on column 58 and with 43 on column 59, so one digit decides
  // whether the four blanks behind the underscore reach column 64.
  for (std::size_t digits : {42u, 43u}) {
    const bool kept = digits == 42;
    ScriptRun run = run_script([] { dialogs::run_prompt(catalogue::radius); },
                               {keys(std::string(digits, '1')), keys("\b"), keys("\r")});
    ASSERT_EQ(run.frames().size(), 3u);
    // Frame 1 follows the digits and frame 2 the backspace. In the longer run the backspace draws
    // the cursor back on columns 59 to 63, clear of the border, and the border must still be
    // missing.
    for (std::size_t i : {1u, 2u}) {
      EXPECT_EQ(run.frame(i).screen.at(5, 64).character == border, kept)
          << digits << " digits, frame " << i;
    }
    // The wipe stays on the entry row; the border one row below is intact.
    EXPECT_EQ(run.frame(1).screen.at(6, 64).character, border);
    // The backspace removed one digit, hence digits - 1 ones in the stored radius.
    EXPECT_EQ(worksheet::ws.radius, std::stod(std::string(digits - 1, '1')));
  }
}

}  // namespace
