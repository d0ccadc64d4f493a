// The number editors: what each keystroke and click does to the text, the target, the flag, the
// screen and the cursor; the cancel cells; the right-edge limit.
#include "dialogs/number_editor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;
using console::keys::backspace;
using console::keys::enter;
using console::keys::esc;
using worksheet::CancelFlag;

using Editor = void (*)(double&, CancelFlag&);

// The editors with the cancel rows every caller passes.
void decimal(double& target, CancelFlag& flag) {
  // The cancel rows decide which clicks in column 1 end the entry: the tables below expect rows 4
  // and 19 to cancel here, and rows 4 and 17 in the two wrappers that pass integer_cancel_rows.
  // Swapping the rows would break both the cancel and the ignored-mouse cases.
  dialogs::edit_decimal(target, flag, dialogs::decimal_cancel_rows);
}
void integer(double& target, CancelFlag& flag) {
  dialogs::edit_integer(target, flag, dialogs::integer_cancel_rows);
}
// Takes a decimal point like the decimal editor but shares the whole-number editor's cancel rows,
// so a click on row 17 cancels it.
void degrees(double& target, CancelFlag& flag) {
  dialogs::edit_degrees(target, flag, dialogs::integer_cancel_rows);
}

// The editors run after a question on row 5, as in a prompt.
constexpr int entry_row = 5;
// The frame glyph is three bytes in UTF-8 but one cell on the screen, so question.size() does not
// give the width. The text covers 16 cells from column 1, which puts the first typed character on
// column 17, the value of start_column. Change the two together.
const std::string question = "║ Enter Radius: ";
constexpr int start_column = 17;

// The starting values show whether an editor wrote anything at all: the editors ignore a minus
// sign, so no typing can leave -1 in the target.
struct Outcome {
  double target = -1;
  CancelFlag flag = CancelFlag::stop;  // neither value an editor leaves
  // Stays false when the script runs out while the editor is still waiting, so the tests assert it
  // before they look at the other results.
  bool returned = false;
};

// Prints the question from column 1 and calls the editor with the cursor where the question ends,
// since an editor takes its starting column from the cursor. The results go through out, because
// the editor runs inside the callback and run_script returns its own record of the run.
ScriptRun run_editor(Editor editor, std::vector<ScriptStep> script, Outcome& out) {
  return run_script(
      [&] {
        console::move_cursor(entry_row, 1);
        console::print_text(question);
        editor(out.target, out.flag);
        out.returned = true;
      },
      std::move(script));
}

// The question ends in a blank, which trimmed_row drops from the screen row when nothing was
// typed. The expected text has to lose it too, or enter_at_once would compare "Radius: " with
// "Radius:".
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Reads the live screen after the run. The recorded frames show the screen at the waits, so the
// last of them still has the drawn underscore and lacks what the finishing key did. The false is
// the frame's pointer flag, which the row text does not depend on.
std::string shown_row() {
  const console::Screen& s = console::screen();
  console::Frame frame{s, false};
  return trimmed_row(frame, entry_row);
}

struct EditCase {
  const char* name;
  Editor editor;
  // One element answers one wait of the editor; keys("12.5\r") delivers five characters at once,
  // as if typed ahead.
  std::vector<ScriptStep> script;
  double target;
  std::string echoed;  // what stands after the question once the entry is finished
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class FinishedEntry : public ::testing::TestWithParam<EditCase> {};

// Runs a case to its finishing key, Enter or the right arrow, and checks the result in memory and
// on the screen. The target is compared without a tolerance, so 0.1 must be the very double the
// compiler makes of that literal.
TEST_P(FinishedEntry, TargetFollowsTheTextAndCursorGoesToTheNextLine) {
  const EditCase& c = GetParam();
  Outcome out;
  ScriptRun run = run_editor(c.editor, c.script, out);
  ASSERT_TRUE(out.returned);
  EXPECT_EQ(out.target, c.target);
  EXPECT_EQ(out.flag, CancelFlag::donot);
  EXPECT_EQ(shown_row(), trimmed(question + c.echoed));
  // Both finishing keys must leave the cursor at the start of row 6, and the shown row must have
  // lost the underscore that marked the insertion column.
  EXPECT_EQ(console::cursor_row(), entry_row + 1);
  EXPECT_EQ(console::cursor_column(), 1);
  // The pointer is shown while the editor waits, so a level of -1 means it was hidden again before
  // the return.
  EXPECT_EQ(console::mouse_level(), -1);
  // The finishing key was the last input: nothing was left over or waited for after it.
  EXPECT_EQ(run.backend->steps_left(), 0u);
}

// Some cases turn on what backspace removes. In "1.2\b.3" it takes the 2 and leaves the point, so
// the second point is refused and 3 gives 1.3; in "1.\b.5" it takes the point itself, so a new one
// is accepted and gives 1.5. Refused characters are skipped singly without ending the entry:
// "a-1e2 " keeps 1 and 2 and comes to 12. An empty text and a lone point both count as 0.
INSTANTIATE_TEST_SUITE_P(
    Editors, FinishedEntry,
    ::testing::Values(
        EditCase{"enter_at_once", decimal, {keys(enter)}, 0, ""},
        EditCase{"typed_decimal", decimal, {keys("12.5\r")}, 12.5, "12.5"},
        EditCase{"keys_one_per_wait",
                 decimal,
                 {keys("1"), keys("2"), keys("."), keys("5"), keys(enter)},
                 12.5,
                 "12.5"},
        EditCase{"second_point_ignored", decimal, {keys("1..5\r")}, 1.5, "1.5"},
        EditCase{"backspace_over_point_allows_another", decimal, {keys("1.\b.5\r")}, 1.5, "1.5"},
        EditCase{"backspace_over_digit_keeps_point", decimal, {keys("1.2\b.3\r")}, 1.3, "1.3"},
        EditCase{"backspace_on_empty_text", decimal, {keys("\b\b5\r")}, 5, "5"},
        EditCase{"backspace_to_empty", decimal, {keys("42\b\b\r")}, 0, ""},
        EditCase{"backspace_then_enter_typed_ahead", decimal, {keys("45\b\r")}, 4, "4"},
        EditCase{"leading_zeros_kept", decimal, {keys("007\r")}, 7, "007"},
        EditCase{"leading_point", decimal, {keys(".25\r")}, 0.25, ".25"},
        EditCase{"trailing_point", decimal, {keys("12.\r")}, 12, "12."},
        EditCase{"lone_point", decimal, {keys(".\r")}, 0, "."},
        EditCase{"zeros_with_point", decimal, {keys("0.000\r")}, 0, "0.000"},
        EditCase{"every_digit", decimal, {keys("9876543210\r")}, 9876543210.0, "9876543210"},
        EditCase{"nearest_double", decimal, {keys("0.1\r")}, 0.1, "0.1"},
        EditCase{"letters_and_minus_ignored", decimal, {keys("a-1e2 \r")}, 12, "12"},
        EditCase{"function_key_ignored",
                 decimal,
                 {both(keys("3"), both(key(console::keys::f1), keys("4\r")))},
                 34,
                 "34"},
        EditCase{"right_arrow_finishes",
                 decimal,
                 {both(keys("3.5"), key(console::keys::right))},
                 3.5,
                 "3.5"},
        EditCase{"integer_ignores_point", integer, {keys("1.5\r")}, 15, "15"},
        EditCase{"integer_backspace", integer, {keys("123\b4\r")}, 124, "124"},
        EditCase{"integer_right_arrow",
                 integer,
                 {both(keys("60"), key(console::keys::right))},
                 60,
                 "60"},
        EditCase{"integer_enter_at_once", integer, {keys(enter)}, 0, ""},
        // A comma is the decimal point as many keyboards type it: shown and read as ".".
        EditCase{"comma_is_the_point", decimal, {keys("2,5\r")}, 2.5, "2.5"},
        EditCase{"comma_after_a_point_ignored", decimal, {keys("1.2,5\r")}, 1.25, "1.25"},
        EditCase{"point_after_a_comma_ignored", decimal, {keys("1,2.5\r")}, 1.25, "1.25"},
        EditCase{"backspace_over_comma_allows_another", decimal, {keys("1,\b,5\r")}, 1.5, "1.5"},
        EditCase{"integer_ignores_comma", integer, {keys("2,5\r")}, 25, "25"},
        // The degrees editor: whole degrees as the whole-number editor, and one point.
        EditCase{"degrees_whole", degrees, {keys("123\r")}, 123, "123"},
        EditCase{"degrees_decimal", degrees, {keys("22.5\r")}, 22.5, "22.5"},
        EditCase{"degrees_comma", degrees, {keys("26,57\r")}, 26.57, "26.57"},
        EditCase{"degrees_second_point_ignored", degrees, {keys("1.2.5\r")}, 1.25, "1.25"}),
    [](const auto& p) { return std::string(p.param.name); });

struct CancelCase {
  const char* name;
  Editor editor;
  std::vector<ScriptStep> script;
  double target;
  // What the row shows after the question, which can differ from the keys: "7," appears as "7.".
  std::string typed;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c.name;
}

class CancelledEntry : public ::testing::TestWithParam<CancelCase> {};

// A cancel still leaves the number typed so far in the target, 45 after "45" and Esc, so a caller
// has to look at the flag before using it. Unlike a finished entry, the cursor stays on the entry
// row at the insertion column and the underscore is not wiped.
TEST_P(CancelledEntry, FlagIsStartAndUnderscoreStays) {
  const CancelCase& c = GetParam();
  Outcome out;
  run_editor(c.editor, c.script, out);
  ASSERT_TRUE(out.returned);
  EXPECT_EQ(out.flag, CancelFlag::start);
  EXPECT_EQ(out.target, c.target);
  EXPECT_EQ(shown_row(), question + c.typed + "_");
  EXPECT_EQ(console::cursor_row(), entry_row);
  // The typed texts are plain ASCII, so here the byte count equals the number of cells: "4.5" puts
  // the cursor on column 20.
  EXPECT_EQ(console::cursor_column(), start_column + static_cast<int>(c.typed.size()));
  EXPECT_EQ(console::mouse_level(), -1);
}

// In esc_typed_ahead_with_digits the 9 behind Esc must not reach the text. Its literal is written
// in two pieces because a hex escape takes in all the hex digits that follow it, and "\x1b9" would
// be one oversized character. The held-button case shows that a press alone cancels, without
// waiting for the release.
INSTANTIATE_TEST_SUITE_P(
    Editors, CancelledEntry,
    ::testing::Values(
        CancelCase{"esc_at_once", decimal, {keys(esc)}, 0, ""},
        CancelCase{"esc_after_digits", decimal, {keys("45"), keys(esc)}, 45, "45"},
        CancelCase{"esc_typed_ahead_with_digits",
                   decimal,
                   {keys("4.5\x1b"
                         "9")},
                   4.5,
                   "4.5"},
        CancelCase{"decimal_close_box_row_4", decimal, {keys("7"), click(1, 4)}, 7, "7"},
        CancelCase{"decimal_side_dialog_row_19", decimal, {click(1, 19)}, 0, ""},
        CancelCase{"decimal_held_button_on_row_19", decimal, {keys("2"), press(1, 19)}, 2, "2"},
        CancelCase{"integer_esc", integer, {keys("12"), keys(esc)}, 12, "12"},
        CancelCase{"integer_close_box_row_4", integer, {click(1, 4)}, 0, ""},
        CancelCase{"integer_angle_dialog_row_17", integer, {keys("3"), click(1, 17)}, 3, "3"},
        CancelCase{"degrees_angle_dialog_row_17", degrees, {keys("3.5"), click(1, 17)}, 3.5, "3.5"},
        CancelCase{"degrees_esc", degrees, {keys("7,"), keys(esc)}, 7, "7."}),
    [](const auto& p) { return std::string(p.param.name); });

// Mouse states that must not cancel: each is followed by "5" and Enter, which finish the entry.
struct IgnoredMouseCase {
  const char* name;
  Editor editor;
  ScriptStep mouse_step;
};

void PrintTo(const IgnoredMouseCase& c, std::ostream* os) {
  *os << c.name;
}

class IgnoredMouse : public ::testing::TestWithParam<IgnoredMouseCase> {};

// Had the mouse state cancelled, the flag would be start and the target 0, because the state comes
// before the 5 is typed.
TEST_P(IgnoredMouse, EntryGoesOn) {
  const IgnoredMouseCase& c = GetParam();
  Outcome out;
  run_editor(c.editor, {c.mouse_step, keys("5\r")}, out);
  ASSERT_TRUE(out.returned);
  EXPECT_EQ(out.flag, CancelFlag::donot);
  EXPECT_EQ(out.target, 5);
}

// The first argument of mouse() holds the buttons as bits: 2 is the right one, 3 left and right, 5
// left and middle. The left button must be down alone to cancel. The first two cases click the row
// that cancels in the other editor, and the next two miss the close box by one column or one row.
INSTANTIATE_TEST_SUITE_P(
    Editors, IgnoredMouse,
    ::testing::Values(IgnoredMouseCase{"decimal_row_17", decimal, press(1, 17)},
                      IgnoredMouseCase{"integer_row_19", integer, press(1, 19)},
                      IgnoredMouseCase{"column_2_of_row_4", decimal, press(2, 4)},
                      IgnoredMouseCase{"row_5", decimal, press(1, 5)},
                      IgnoredMouseCase{"right_button", decimal, mouse(2, 1, 4)},
                      IgnoredMouseCase{"both_buttons", decimal, mouse(3, 1, 4)},
                      IgnoredMouseCase{"middle_with_left", integer, mouse(5, 1, 17)},
                      IgnoredMouseCase{"integer_right_button", integer, mouse(2, 1, 17)}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NumberEditor, TargetFollowsTheTextBeforeTheEntryIsFinished) {
  // The script runs out after each prefix of the typing, with the editor still waiting.
  const std::vector<ScriptStep> typing = {keys("3"),  keys("."),  keys("2"),
                                          keys("\b"), keys("\b"), keys("\b")};
  // The texts behind these values are "3", "3.", "3.2", "3.", "3" and the empty text, which counts
  // as 0. The target is thus rewritten after a backspace as well as after a digit.
  const double expected[] = {3, 3, 3.2, 3, 3, 0};
  // Starts a new run for each prefix, with target and flag reset, so a value left by a shorter
  // prefix cannot pass for the result of a longer one.
  for (std::size_t n = 1; n <= typing.size(); ++n) {
    double target = -1;
    CancelFlag flag = CancelFlag::stop;
    ScriptRun run = run_script(
        [&] {
          console::move_cursor(entry_row, start_column);
          decimal(target, flag);
        },
        std::vector<ScriptStep>(typing.begin(), typing.begin() + static_cast<long>(n)));
    // Confirms that the editor was still waiting. The flag checked below is therefore set to donot
    // before the entry ends, not by the finishing key.
    ASSERT_TRUE(run.script_ended);
    EXPECT_EQ(target, expected[n - 1]) << "after " << n << " keys";
    EXPECT_EQ(flag, CancelFlag::donot);
  }
}

TEST(NumberEditor, FramesShowTheTextAndTheCursorStaysAtTheInsertionColumn) {
  Outcome out;
  ScriptRun run = run_editor(decimal, {keys("12"), keys("\b"), keys(enter)}, out);
  // A frame is the screen at one wait, before that wait's keys arrive: frame 0 is the empty entry,
  // frame 1 follows "12" and frame 2 follows the backspace. What Enter does appears in no frame.
  ASSERT_EQ(run.frames().size(), 3u);
  // The underscore marks the insertion column while the editor waits.
  EXPECT_EQ(trimmed_row(run.frame(0), entry_row), question + "_");
  EXPECT_EQ(run.frame(0).screen.column, start_column);
  EXPECT_EQ(trimmed_row(run.frame(1), entry_row), question + "12_");
  EXPECT_EQ(run.frame(1).screen.column, start_column + 2);
  EXPECT_EQ(trimmed_row(run.frame(2), entry_row), question + "1_");
  EXPECT_EQ(run.frame(2).screen.column, start_column + 1);
  for (const Frame& f : run.frames()) {
    EXPECT_EQ(f.screen.row, entry_row);
    EXPECT_TRUE(f.pointer_visible);
  }
}

// The drawn cursor is an underscore and four blanks. On the first pass it covers columns 8 to 12
// and misses the label; after the 1 it covers 9 to 13. Nothing prints the label again, so the row
// ends with "in:".
TEST(NumberEditor, DrawnCursorWipesFourCellsToTheRight) {
  // The drawn cursor of the second pass (at column 9) reaches column 13 and blanks the "M" of a
  // label standing there.
  Outcome out;
  run_script(
      [&] {
        console::move_cursor(entry_row, 1);
        console::print_text("║ Deg:    ");
        console::move_cursor(entry_row, 13);
        console::print_text("Min:    ");
        console::move_cursor(entry_row, 8);
        integer(out.target, out.flag);
      },
      {keys("1"), keys(enter)});
  EXPECT_EQ(shown_row(), "║ Deg: 1     in:");
}

TEST(NumberEditor, PointerShownOncePerCallInDecimalAndEveryPassInInteger) {
  // With the pointer hidden three levels deep, one show leaves it hidden; three passes of the
  // whole-number editor bring it back.
  auto frames_visible = [](Editor editor) {
    double target = 0;
    CancelFlag flag = CancelFlag::stop;
    ScriptRun run = run_script(
        [&] {
          // These two hides come on top of the one level the pointer is already hidden at when the
          // callback starts.
          console::mouse_hide();
          console::mouse_hide();
          console::move_cursor(entry_row, start_column);
          editor(target, flag);
        },
        {keys("1"), keys("2"), keys("3"), keys(enter)});
    std::vector<bool> visible;
    for (const Frame& f : run.frames()) visible.push_back(f.pointer_visible);
    return visible;
  };
  // One show takes the level from -3 to -2 and the pointer stays hidden in all four frames. A show
  // on each pass gives -2, -1 and then 0, so it appears from the third frame on, as the next two
  // checks expect.
  EXPECT_EQ(frames_visible(decimal), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(frames_visible(integer), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(frames_visible(degrees), (std::vector<bool>{false, false, true, true}));
}

TEST(NumberEditor, PastedFloodStopsAtTheRightEdgeAndLeavesTheScreenIntact) {
  // Every other row and the last column of the entry row hold a pattern the editor must not
  // touch; thousands of digits (and points) typed at once must not run past the row.
  const std::string flood(3000, '8');
  double target = 0;
  CancelFlag flag = CancelFlag::stop;
  std::vector<std::string> before;
  ScriptRun run = run_script(
      [&] {
        for (int r = 1; r <= 24; ++r) {
          console::move_cursor(r, 1);
          // Rows 1 to 24 get the letters B to Y, no two alike, so a scrolled screen is noticed as
          // well as an overwritten cell.
          console::print_text(std::string(80, static_cast<char>('A' + r % 26)));
        }
        console::move_cursor(entry_row, 1);
        console::print_text(question);
        decimal(target, flag);
      },
      {keys(flood + "." + flood), keys(enter)});
  ASSERT_EQ(flag, CancelFlag::donot);
  // Columns 17 to 74 hold 75 - 17 = 58 digits. The rest of the flood is dropped, the point
  // included, so the value stays a whole number.
  const std::string accepted(75 - start_column, '8');
  EXPECT_EQ(target, std::stod(accepted));
  // The second wait comes after the flood has been taken and before Enter, while the cursor is
  // still drawn.
  const Frame waiting = run.frame(1);
  const std::string row_text = waiting.row_text(entry_row);
  // The text ends on column 74, the drawn cursor covers 75 to 79, column 80 is untouched.
  EXPECT_EQ(row_text, question + accepted + "_    " + static_cast<char>('A' + entry_row % 26));
  EXPECT_EQ(waiting.screen.row, entry_row);
  EXPECT_EQ(waiting.screen.column, 75);
  for (int r = 1; r <= 24; ++r) {
    if (r == entry_row) continue;
    EXPECT_EQ(waiting.row_text(r), std::string(80, static_cast<char>('A' + r % 26))) << r;
  }
}

// Columns 73 and 74 take the 1 and the 2. The insertion column is then 75, so 3 and 4 are dropped,
// but Enter is still obeyed.
TEST(NumberEditor, EditorStartingNearTheEdgeAcceptsNothingPastColumn75) {
  double target = 0;
  CancelFlag flag = CancelFlag::stop;
  run_script(
      [&] {
        console::move_cursor(entry_row, 73);
        decimal(target, flag);
      },
      {keys("1234\r")});
  EXPECT_EQ(target, 12);
  EXPECT_EQ(console::cursor_row(), entry_row + 1);
}

// The caller has to put the cursor on the cell of the last character before the call: the "."
// stands on column 12, and that cell is blanked with the cursor left on it.
TEST(EraseLastChar, RemovesTheLastCharacterAndBlanksItsCell) {
  std::string text = "12.";
  run_script(
      [&] {
        console::move_cursor(entry_row, 10);
        console::print_text("12.");
        console::move_cursor(entry_row, 12);
        dialogs::erase_last_char(text);
      },
      {});
  EXPECT_EQ(text, "12");
  EXPECT_EQ(shown_row(), "         12");
  EXPECT_EQ(console::cursor_column(), 12);

  // With an empty text nothing may change: the 7 under the cursor belongs to something else on the
  // screen and must survive.
  std::string empty;
  run_script(
      [&] {
        console::move_cursor(entry_row, 10);
        console::print_text("7");
        console::move_cursor(entry_row, 10);
        dialogs::erase_last_char(empty);
      },
      {});
  EXPECT_EQ(empty, "");
  EXPECT_EQ(shown_row(), "         7");
  EXPECT_EQ(console::cursor_column(), 10);
}

}  // namespace
