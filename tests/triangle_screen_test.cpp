// The triangle screen: its table and picture, every combination of givens it solves, its keys
// and hot spots, and the side and angle dialogs in its lower rows.
#include "screens/triangle_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using console::keys::esc;

// Rows 1 to 23 of the screen from the top, so index i holds row i + 1: side x is row 3, angle C
// row 13. The seven empty strings at the end are rows 17 to 23, where the dialogs open, so a match
// also proves that no dialog is showing.
const std::vector<std::string> fresh_screen = {
    "■                                                             A",
    "     ╔═══╗                                                    *",
    "     ║ x ║ side x        0.0000                              * *",
    "     ╠═══╣                                                  *   *",
    "     ║ y ║ side y        0.0000                            *     *",
    "     ╠═══╣                                                *       *",
    "     ║ z ║ side z        0.0000                          *         *",
    "     ╠═══╣                                            x *           * y",
    "     ║ A ║ angle A    0 deg  0 min  0.0000 sec         *             *",
    "     ╠═══╣                                            *               *",
    "     ║ B ║ angle B    0 deg  0 min  0.0000 sec       *                 *",
    "     ╠═══╣                                          *                   *",
    "     ║ C ║ angle C    0 deg  0 min  0.0000 sec     *                     *",
    "     ╚═══╝                                        *                       *",
    "                                                 * * * * * * * * * * * * * *",
    "                                                B            z              C",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// Seven rows that are compared from row 17 down, which puts the "Deg:" line on row 19 and the
// empty line, where refusals are written, on row 20. The bare "_" means no degree has been typed
// yet, so a match tells a restarted dialog from one still in progress.
const std::vector<std::string> angle_dialog = {
    "■══════════════════════════════════════════════════════════════╗",
    "║ Enter Angle A: [degrees/minutes/seconds]                     ║",
    "║ Deg: _                                                       ║",
    "║                                                              ║",
    "╠══════════════════════════════════════════════════════════════╣",
    "║ Degree <enter>   Minute <enter>    Second <enter>            ║",
    "╚══════════════════════════════════════════════════════════════╝",
};

using TriangleScreen = FreshWorksheet;

// The screen as the main menu opens it: with the pointer shown.
void from_the_menu() {
  // Frame 0 is expected to have a visible pointer, so it is turned on before the screen starts.
  // The other tests call the screen directly and check nothing about the pointer.
  console::mouse_show();
  screens::triangle_screen();
}

TEST_F(TriangleScreen, OpensWithAnEmptyTableBesideThePicture) {
  // With an empty script the one frame to look at is the first drawing. `script_ended` is true
  // when the screen still wanted input after the last step, and false when it returned by itself.
  const ScriptRun run = run_script(from_the_menu, {});
  ASSERT_TRUE(run.script_ended);
  EXPECT_TRUE(rows_are(run.frame(0), 1, fresh_screen));
  EXPECT_EQ(run.frame(0).row_text(16).size(), 80u);  // exactly one row
  EXPECT_EQ(run.frame(0).screen.row, 20);
  EXPECT_TRUE(run.frame(0).pointer_visible);
}

// Entries typed ahead, the first sheet they lead to, and a row that tells which solution ran.
struct DispatchCase {
  // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Each "\r" ends one entry. A side takes one, an angle in whole degrees three: "b60\r0\r0\r" is
  // 60 degrees, 0 minutes, 0 seconds.
  std::string typed;
  // Counted from 1 on the sheet. Where two triangles fit, it is the row above the side's own,
  // which holds the second value in brackets: y is on row 5, its other value on row 4.
  int row;
  // Only the start of the row is compared, leading spaces included, so whatever follows on it is
  // free to change.
  std::string shown;
};

// Found by gtest through the argument's type. It prints the name in place of the raw struct, whose
// typed text is full of carriage returns.
void PrintTo(const DispatchCase& c, std::ostream* os) {
  *os << c.name;
}

using TriangleDispatch = FreshWorksheetTable<DispatchCase>;

// The expected numbers follow from the givens. For x_z_B, y = sqrt(25 + 49 - 2*5*7*cos 60) =
// sqrt(39) = 6.2450. For x_z_A the angle faces z, so y = 10 cos 30 ± sqrt(36 - 25), which is
// 11.9769 or 5.3436, and the bracketed one is checked. The order of entry varies between cases
// because the sheet must come as soon as the givens suffice, whichever is typed last.
TEST_P(TriangleDispatch, SolvesTheFirstCompleteCombinationThenStartsOver) {
  const DispatchCase& c = GetParam();
  // All givens go in as one step, so frame 1 is already the sheet or the error box. The "k" then
  // only dismisses it.
  const ScriptRun run = run_script(screens::triangle_screen, {keys(c.typed), keys("k")});
  ASSERT_EQ(run.frames().size(), 3u) << "the screen, the sheet, then the fresh screen";
  EXPECT_TRUE(trimmed_row(run.frame(1), c.row).starts_with(c.shown))
      << "row " << c.row << ": |" << trimmed_row(run.frame(1), c.row) << "|";
  // The givens must be gone as well as the sheet; a leftover side or angle would count towards the
  // next triangle.
  EXPECT_TRUE(rows_are(run.frame(2), 1, fresh_screen));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryCombination, TriangleDispatch,
    ::testing::Values(
        DispatchCase{"three_sides", "z5\ry4\rx3\r", 9, "           angle A   90 deg  0 min  0.0000 sec"},
        DispatchCase{"x_z_B", "x5\rz7\rb60\r0\r0\r", 5, "           side y        6.2450"},
        DispatchCase{"x_y_A", "a90\r0\r0\rx3\ry4\r", 7, "           side z        5.0000"},
        DispatchCase{"y_z_C", "y7\rc60\r0\r0\rz5\r", 3, "           side x        6.2450"},
        DispatchCase{"z_B_C", "z10\rb30\r0\r0\rc60\r0\r0\r", 3, "           side x        8.6603"},
        DispatchCase{"y_A_C", "y10\ra60\r0\r0\rc30\r0\r0\r", 7, "           side z        8.6603"},
        DispatchCase{"x_A_B", "x10\ra30\r0\r0\rb60\r0\r0\r", 5, "           side y        8.6603"},
        DispatchCase{"z_A_B", "z10\ra30\r0\r0\rb60\r0\r0\r", 3, "           side x       20.0000"},
        DispatchCase{"y_B_C", "y10\rb90\r0\r0\rc30\r0\r0\r", 3, "           side x        5.0000"},
        DispatchCase{"x_A_C", "x10\ra30\r0\r0\rc90\r0\r0\r", 5, "           side y        8.6603"},
        DispatchCase{"y_A_B", "y10\ra60\r0\r0\rb90\r0\r0\r", 3, "           side x        5.0000"},
        DispatchCase{"x_B_C", "x10\rb60\r0\r0\rc90\r0\r0\r", 7, "           side z        5.0000"},
        DispatchCase{"z_A_C", "z10\ra90\r0\r0\rc60\r0\r0\r", 5, "           side y        5.0000"},
        DispatchCase{"x_z_A", "x10\rz6\ra30\r0\r0\r", 4, "                   [     5.3436]"},
        DispatchCase{"y_z_B", "y6\rz10\rb30\r0\r0\r", 2, "                   [     5.3436]"},
        DispatchCase{"x_y_C", "x6\ry8\rc40\r0\r0\r", 6, "                   [     3.0370]"},
        DispatchCase{"x_z_C", "x6\rz8\rc40\r0\r0\r", 4, "                   [     3.0370]"},
        DispatchCase{"x_y_B", "x5\ry6\rb100\r0\r0\r", 5, "           side z        2.5601"},
        DispatchCase{"y_z_A", "y9\rz7\ra50\r0\r0\r", 2, "                   [     4.5738]"},
        // The three angles first: nothing happens until a side comes; the angle facing it is
        // then recomputed from the two at its ends.
        DispatchCase{"angles_then_x", "a30\r0\r0\rb60\r0\r0\rc100\r0\r0\rx10\r", 13,
                     "           angle C   90 deg  0 min  0.0000 sec"},
        DispatchCase{"angles_then_y", "a30\r0\r0\rb60\r0\r0\rc100\r0\r0\ry10\r", 11,
                     "           angle B   50 deg  0 min  0.0000 sec"},
        DispatchCase{"angles_then_z", "a30\r0\r0\rb60\r0\r0\rc100\r0\r0\rz10\r", 9,
                     "           angle A   20 deg  0 min  0.0000 sec"},
        DispatchCase{"capitals_act_like_small_letters", "X3\rY4\rZ5\r", 9,
                     "           angle A   90 deg  0 min  0.0000 sec"},
        DispatchCase{"impossible_angles_show_the_box", "x4\ra120\r0\r0\rc70\r0\r0\r", 2,
                     " ║ Error in Data ║"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST_F(TriangleScreen, EachEntryIsShownInItsRowAtOnce) {
  // One step per entry gives one frame per entry. Esc at the table leaves the screen, so frame 2
  // is the last one.
  const ScriptRun run =
      run_script(screens::triangle_screen, {keys("x2.5\r"), keys("b12\r34\r56.7\r"), keys(esc)});
  ASSERT_FALSE(run.script_ended);
  // Compared by its start because the picture shares the row to the right of the table.
  EXPECT_TRUE(trimmed_row(run.frame(1), 3).starts_with("     ║ x ║ side x        2.5000"));
  EXPECT_TRUE(
      trimmed_row(run.frame(2), 11).starts_with("     ║ B ║ angle B   12 deg 34 min 56.7000 sec"));
  EXPECT_TRUE(rows_are(run.frame(2), 17, std::vector<std::string>(7, "")));  // dialog erased
}

TEST_F(TriangleScreen, AnglesTakeDecimalDegreesWithAPointOrAComma) {
  // A decimal fraction completes the angle with a single Return, while whole degrees go on to
  // minutes and seconds. 26.57 is 26 degrees and 0.57 * 60 = 34.2 minutes, and 0.2 of a minute is
  // 12 seconds. A comma with nothing before it reads as 0.5 degrees, or 30 minutes.
  const ScriptRun run =
      run_script(screens::triangle_screen, {keys("a26.57\r"), keys("b,5\r"), keys("c10\r0\r0\r")});
  ASSERT_TRUE(run.script_ended);
  EXPECT_TRUE(
      trimmed_row(run.last(), 9).starts_with("     ║ A ║ angle A   26 deg 34 min 12.0000 sec"));
  EXPECT_TRUE(
      trimmed_row(run.last(), 11).starts_with("     ║ B ║ angle B    0 deg 30 min  0.0000 sec"));
  EXPECT_TRUE(
      trimmed_row(run.last(), 13).starts_with("     ║ C ║ angle C   10 deg  0 min  0.0000 sec"));
  // The worksheet must hold the typed decimal, within gtest's few units in the last place.
  EXPECT_DOUBLE_EQ(worksheet::ws.angle_a, 26.57);
}

TEST_F(TriangleScreen, SideOfZeroTakesTheSideBack) {
  // With x still 5, the entries y4 and z5 would complete three sides and bring up the sheet. Zero
  // stands for "not given", so only two givens remain and the table stays.
  const ScriptRun run =
      run_script(screens::triangle_screen, {keys("x5\r"), keys("x0\r"), keys("y4\rz5\r")});
  ASSERT_TRUE(run.script_ended);
  const Frame& last = run.last();  // no sheet: x is not given
  EXPECT_TRUE(trimmed_row(last, 3).starts_with("     ║ x ║ side x        0.0000"));
  EXPECT_TRUE(trimmed_row(last, 7).starts_with("     ║ z ║ side z        5.0000"));
  EXPECT_EQ(worksheet::ws.x, 0);
}

TEST_F(TriangleScreen, SideTooWideForItsFieldShowsTheOverflowForm) {
  // Ordinary values end 14 characters after "side y"; this one ends 17 after it, with a "%" in
  // front and no digit dropped.
  const ScriptRun run = run_script(screens::triangle_screen, {keys("y12345678\r")});
  EXPECT_TRUE(trimmed_row(run.last(), 5).starts_with("     ║ y ║ side y   %12345678.0000"));
}

TEST_F(TriangleScreen, CancelInTheMinutesRestartsOnlyTheAngleDialog) {
  // "a30\r" ends the degrees, so Esc arrives at the minutes. The 30 is thrown away and the degrees
  // are asked again, while side x stays in the table.
  const ScriptRun run =
      run_script(screens::triangle_screen, {keys("x5\r"), keys("a30\r"), keys(esc)});
  ASSERT_TRUE(run.script_ended);
  EXPECT_TRUE(rows_are(run.last(), 17, angle_dialog));
  EXPECT_TRUE(trimmed_row(run.last(), 3).starts_with("     ║ x ║ side x        5.0000"));
}

TEST_F(TriangleScreen, CancelInTheDegreesOrASideStartsOver) {
  // Esc comes once before any degree is typed and once with a side half typed. Both also wipe the
  // x = 5 entered earlier, unlike a cancel in the minutes.
  for (const std::string& cancelled : {std::string("a") + esc, std::string("z1") + esc}) {
    const ScriptRun run = run_script(screens::triangle_screen, {keys("x5\r"), keys(cancelled)});
    ASSERT_TRUE(run.script_ended);
    EXPECT_TRUE(rows_are(run.last(), 1, fresh_screen)) << cancelled;
  }
}

TEST_F(TriangleScreen, WhileTheSecondsAreTypedOnlyRow19Cancels) {
  // The close box at row 17 does nothing; the border left of "Deg:" restarts the dialog.
  const ScriptRun run = run_script(
      screens::triangle_screen,
      {keys("x5\ra30\r0\r1"), click(1, 17), keys("2"), click(1, 19), keys(console::keys::f1)});
  ASSERT_TRUE(run.script_ended);
  // Frame 3 follows the click on row 17 and the "2". Seconds of "12" show that the "1" typed
  // before the click was kept.
  EXPECT_TRUE(trimmed_row(run.frame(3), 19).starts_with("║ Deg: 30   Min: 0    Sec: 12_"));
  EXPECT_TRUE(rows_are(run.last(), 17, angle_dialog));
  EXPECT_TRUE(trimmed_row(run.last(), 3).starts_with("     ║ x ║ side x        5.0000"));
}

TEST_F(TriangleScreen, RefusedAnglesAskAgainAndKeepTheTable) {
  struct {
    std::string typed, message;
  } cases[] = {
      {"0\r0\r0\r", "║ Angle cannot be zero! <hit any key to continue>"},
      {"180\r0\r0\r", "║ Angle error! <hit any key to continue>"},
      {"10\r60\r0\r", "║ Angle error! <hit any key to continue>"},
      {"10\r0\r60\r", "║ Angle error! <hit any key to continue>"},
  };
  // Between them the cases fix the limits: an angle lies above 0 and below 180 degrees, and
  // minutes and seconds each stay below 60.
  for (const auto& c : cases) {
    // The fixture prepares the worksheet once per test, not once per pass of this loop, so each
    // case resets it here.
    fresh_worksheet();
    const ScriptRun run = run_script(screens::triangle_screen, {keys("a" + c.typed), keys("k")});
    ASSERT_EQ(run.frames().size(), 3u) << c.message;
    EXPECT_TRUE(trimmed_row(run.frame(1), 20).starts_with(c.message)) << c.message;
    EXPECT_TRUE(rows_are(run.frame(2), 17, angle_dialog)) << c.typed;
    EXPECT_EQ(worksheet::ws.angle_a, 0);
  }
}

// Decimal degrees that carry to 180 show the carried triple over the refusal, not a cut 179.9.
TEST_F(TriangleScreen, RefusedDecimalDegreesShowWhatWasRefused) {
  // 179.9999999 degrees is 179 degrees 59 minutes 59.99964 seconds, which is carried to 180, 0, 0
  // and then refused like a typed 180.
  const ScriptRun run = run_script(screens::triangle_screen, {keys("a179.9999999\r"), keys("k")});
  ASSERT_EQ(run.frames().size(), 3u);
  std::vector<std::string> refused = angle_dialog;
  // Index 2 is row 19 and index 3 row 20. 64 is the width of the box with both borders.
  refused[2] = box_inner_row("║ Deg: 180  Min: 0    Sec: 0", 64);
  refused[3] = box_inner_row("║ Angle error! <hit any key to continue>", 64);
  EXPECT_TRUE(rows_are(run.frame(1), 17, refused));
  EXPECT_TRUE(rows_are(run.frame(2), 17, angle_dialog));
  EXPECT_EQ(worksheet::ws.angle_a, 0);
}

TEST_F(TriangleScreen, LargestAndSmallestAnglesAreAccepted) {
  // Together these two exceed 180 degrees by 0.4 seconds, yet both are accepted: each angle is
  // checked by itself on entry, and without a side nothing is solved.
  const ScriptRun run =
      run_script(screens::triangle_screen, {keys("a179\r59\r59.9\r"), keys("b0\r0\r0.5\r")});
  EXPECT_TRUE(
      trimmed_row(run.last(), 9).starts_with("     ║ A ║ angle A  179 deg 59 min 59.9000 sec"));
  EXPECT_TRUE(
      trimmed_row(run.last(), 11).starts_with("     ║ B ║ angle B    0 deg  0 min  0.5000 sec"));
}

TEST_F(TriangleScreen, ClickOnALetterOpensItsDialog) {
  // Clicks are given as column, row. The letters stand in column 8, so (8, 11) is B and (8, 5) is
  // y.
  const ScriptRun run =
      run_script(screens::triangle_screen, {click(8, 11), keys("45\r0\r0\r"), click(8, 5)});
  ASSERT_TRUE(run.script_ended);
  EXPECT_TRUE(
      trimmed_row(run.frame(1), 18).starts_with("║ Enter Angle B: [degrees/minutes/seconds]"));
  EXPECT_TRUE(
      trimmed_row(run.frame(2), 11).starts_with("     ║ B ║ angle B   45 deg  0 min  0.0000 sec"));
  EXPECT_TRUE(trimmed_row(run.last(), 20).starts_with("║ Enter Length y: _"));
}

// What leaves the screen, and what does nothing.
TEST_F(TriangleScreen, EscTheCloseBoxAndTheBlankSpotOnRow16Leave) {
  // Columns 12 and 14 are the two ends of the spot on row 16; 11 and 15 below lie just outside it.
  // Leaving draws no further frame, hence two frames for two steps.
  for (const ScriptStep& leave : {keys(esc), click(1, 1), click(12, 16), click(14, 16)}) {
    const ScriptRun run = run_script(screens::triangle_screen, {keys("x5\r"), leave});
    EXPECT_FALSE(run.script_ended);
    EXPECT_EQ(run.frames().size(), 2u);
  }
  for (const ScriptStep& nothing : {click(11, 16), click(15, 16), mouse(2, 1, 1), click(7, 3),
                                    key(console::keys::f1), key(console::keys::right), keys("q")}) {
    const ScriptRun run = run_script(screens::triangle_screen, {nothing});
    EXPECT_TRUE(run.script_ended);
    EXPECT_TRUE(rows_are(run.last(), 1, fresh_screen));
  }
}

// A click on the angle dialog's close box while the minutes are typed restarts that dialog only,
// however long the button is held: the held press does not cancel the degrees after it.
class TriangleHeldCloseBox : public TriangleScreen, public ::testing::WithParamInterface<int> {};

TEST_P(TriangleHeldCloseBox, KeepsTheTableAndRestartsTheAngle) {
  // The press lands while the minutes are awaited, and the 20 degrees typed afterwards must go to
  // the restarted dialog.
  const ScriptRun run = run_script(
      screens::triangle_screen,
      joined({{keys("x5\ra30\r")}, held_click(1, 17, GetParam()), {keys("20\r0\r0\r")}}));
  ASSERT_TRUE(run.script_ended);
  // If the held press reached the degrees, it would cancel there and clear the whole table, so the
  // surviving side x is the proof that it did not.
  EXPECT_TRUE(trimmed_row(run.last(), 3).starts_with("     ║ x ║ side x        5.0000"));
  EXPECT_TRUE(
      trimmed_row(run.last(), 9).starts_with("     ║ A ║ angle A   20 deg  0 min  0.0000 sec"));
}

// How long the button stays down, in milliseconds, from an immediate release to a long hold.
INSTANTIATE_TEST_SUITE_P(Holds, TriangleHeldCloseBox, ::testing::Values(0, 50, 200),
                         [](const auto& p) { return std::to_string(p.param) + "ms"; });

}  // namespace
