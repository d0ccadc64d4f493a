// The main menu: its rows and colours, which action each key and spot reaches in the pass's test
// order, and its loop (redraw after a choice, keys that do nothing, the exit).
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ostream>

#include <string>
#include <utility>

#include "app/startup.h"
#include "console/console.h"
#include "golden_screens.h"
#include "poll_case.h"
#include "screen_harness.h"
#include "screens/box_polygon.h"
#include "screens/circle.h"
#include "screens/cone_cylinder.h"
#include "screens/ellipse_trapezoid.h"
#include "screens/rectangle.h"
#include "screens/sphere_cube.h"
#include "screens/triangle_screen.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
// What each of the menu's actions is called in the table below.
std::string action_name(dialogs::Action action) {
  const std::pair<dialogs::Action, const char*> names[] = {
      {screens::triangle_screen, "triangle"},
      {screens::circle_menu, "circle"},
      {screens::rectangle_menu, "rectangle"},
      {screens::solve_trapezoid, "trapezoid"},
      {screens::solve_ellipse, "ellipse"},
      {screens::cube_menu, "cube"},
      {screens::solve_rectangular_box, "box"},
      {screens::cylinder_menu, "cylinder"},
      {screens::cone_menu, "cone"},
      {screens::sphere_menu, "sphere"},
      {app::start_converter, "converter"},
      {screens::solve_regular_polygon, "polygon"},
      {app::exit_sequence, "exit"},
  };
  for (const auto& [known, name] : names) {
    if (action == known) return name;
  }
  return "unknown action";
}

std::string action_taken(const PollCase& c) {
  const dialogs::Choice* choice = dialogs::choice_for(app::main_menu_screen().choices, c.sample());
  return choice == nullptr ? "none" : action_name(choice->action);
}

// The menu, and rows 24 and 25 empty.
const std::vector<std::string> menu_screen = [] {
  std::vector<std::string> rows = testing_support::golden_screen("main_menu");
  rows.resize(25);
  return rows;
}();

class MenuChoice : public ::testing::TestWithParam<PollCase> {};

TEST_P(MenuChoice, PassTakesTheFirstTestThatHolds) {
  EXPECT_EQ(action_taken(GetParam()), GetParam().expected);
}

const std::string esc = console::keys::esc;

// The cases with both a key and a button pin the order in which a pass tries its tests. With the
// button on box 1, "2" gives triangle but "3" gives rectangle, so key 3 is tried before that spot
// and key 2 after it. Esc with the button on box 9 gives cone, so that spot comes before Esc.
// Reordering the menu's choices can break these while the cases with a single input still pass.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, MenuChoice,
    ::testing::Values(
        // Each key.
        key_poll("key_1", "1", "triangle"), key_poll("key_2", "2", "circle"),
        key_poll("key_3", "3", "rectangle"), key_poll("key_4", "4", "trapezoid"),
        key_poll("key_5", "5", "ellipse"), key_poll("key_6", "6", "cube"),
        key_poll("key_7", "7", "box"), key_poll("key_8", "8", "cylinder"),
        key_poll("key_9", "9", "cone"), key_poll("key_0", "0", "sphere"),
        key_poll("key_D", "D", "converter"), key_poll("key_d", "d", "converter"),
        key_poll("key_R", "R", "polygon"), key_poll("key_r", "r", "polygon"),
        key_poll("key_esc", esc, "exit"), key_poll("key_q_nothing", "q", "none"),
        key_poll("key_f1_nothing", console::keys::f1, "none"),
        // Each hot spot, left button alone.
        cell_poll("cell_triangle", 7, 6, "triangle"), cell_poll("cell_circle", 7, 8, "circle"),
        cell_poll("cell_rectangle", 7, 10, "rectangle"),
        cell_poll("cell_trapezoid", 7, 12, "trapezoid"),
        cell_poll("cell_ellipse", 7, 14, "ellipse"), cell_poll("cell_cube", 7, 16, "cube"),
        cell_poll("cell_box", 7, 18, "box"), cell_poll("cell_cylinder", 44, 6, "cylinder"),
        cell_poll("cell_cone", 44, 8, "cone"), cell_poll("cell_sphere", 44, 10, "sphere"),
        cell_poll("cell_converter", 44, 14, "converter"),
        cell_poll("cell_polygon", 44, 17, "polygon"), cell_poll("quit_label_first", 4, 22, "exit"),
        cell_poll("quit_label_last", 16, 22, "exit"),
        // A box's spot is the one cell of its key, not the border or the name beside it.
        cell_poll("border_between_boxes", 7, 7, "none"), cell_poll("label_word", 11, 6, "none"),
        // Test order when a key and a held button meet in one pass.
        PollCase{"two_loses_to_held_triangle", "2", 1, 7, 6, "triangle"},
        PollCase{"three_beats_held_triangle", "3", 1, 7, 6, "rectangle"},
        PollCase{"one_beats_held_cylinder", "1", 1, 44, 6, "triangle"},
        PollCase{"esc_loses_to_held_cone", esc, 1, 44, 8, "cone"},
        PollCase{"two_beats_held_circle", "2", 1, 7, 8, "circle"},
        PollCase{"held_circle_beats_esc", esc, 1, 7, 8, "circle"},
        PollCase{"held_cube_loses_to_key_1", "1", 1, 7, 16, "triangle"}),
    [](const auto& p) { return std::string(p.param.name); });

using MainMenuScreen = FreshWorksheet;

TEST_F(MainMenuScreen, StartUpDrawsTheMenuYellowOnBlue) {
  // Start-up computes pi, and the menu resets the error flag.
  worksheet::ws.pi = 0;
  worksheet::ws.data_error = worksheet::DataError::yes;
  ScriptRun run = run_script(app::start_up, {});
  ASSERT_TRUE(run.script_ended);
  const Frame& menu = run.frame(0);
  EXPECT_TRUE(rows_are(menu, 1, menu_screen));
  EXPECT_EQ(menu.screen.row, 24);
  EXPECT_EQ(menu.screen.column, 1);
  for (int r = 1; r <= console::screen_rows; ++r) {
    for (int c = 1; c <= console::screen_columns; ++c) {
      ASSERT_EQ(menu.screen.at(r, c).attribute, 0x1e) << "row " << r << " column " << c;
    }
  }
  EXPECT_EQ(menu.screen.border, 3);
  EXPECT_TRUE(menu.pointer_visible);
  EXPECT_EQ(worksheet::ws.pi, 3.141592653589793);
  EXPECT_EQ(worksheet::ws.data_error, worksheet::DataError::no);
}

TEST_F(MainMenuScreen, KeysThatChooseNothingLeaveTheMenuShown) {
  ScriptRun run = run_script(app::start_up, {keys("q"), keys("x"), key(console::keys::f1)});
  // Three inputs give four waits: one before each key and one after the last, where the script has
  // run out.
  ASSERT_EQ(run.frames().size(), 4u);
  for (const Frame& f : run.frames()) EXPECT_TRUE(rows_are(f, 1, menu_screen));
}

TEST_F(MainMenuScreen, EscClearsTheScreenAndEnds) {
  ScriptRun run = run_script(app::start_up, {key(esc)});
  ASSERT_TRUE(run.program_ended);
  const Frame& last = run.last();
  for (int r = 1; r <= console::screen_rows; ++r) EXPECT_EQ(trimmed_row(last, r), "");
  // Blank cells keep the menu's colours after the clear. Note that at takes the row first, while
  // click takes the column first.
  EXPECT_EQ(last.screen.at(12, 40).attribute, 0x1e);
}

TEST_F(MainMenuScreen, ClickOnQuitLabelEnds) {
  // The label covers columns 4 to 16 of row 22. The first two clicks fall one cell beyond its
  // right and left ends and must do nothing; the third, on its last letter, quits. Had an earlier
  // click quit, steps would be left over in the script.
  ScriptRun run = run_script(app::start_up, {click(17, 22), click(3, 22), click(16, 22)});
  ASSERT_TRUE(run.program_ended);
  EXPECT_EQ(run.backend->steps_left(), 0u);
}

TEST_F(MainMenuScreen, ConverterRunsByNameWithThePointerHiddenOnlyAfterAClick) {
  ScriptRun run = run_script(app::start_up, {keys("d"), click(44, 14), keys("D")});
  using console::CommandRun;
  // The flag beside each command tells whether the pointer was shown when it ran: true after a
  // key, false after the click, and true again for the last key, so the hiding does not outlast
  // the choice that caused it.
  EXPECT_EQ(run.backend->commands(),
            (std::vector<CommandRun>{
                {"angvert.exe", true}, {"angvert.exe", false}, {"angvert.exe", true}}));
  EXPECT_TRUE(rows_are(run.last(), 1, menu_screen));
  EXPECT_TRUE(run.last().pointer_visible);  // shown again by the next pass
}

// A converter that does not run, and the notice that says why until a key or a click.
struct ConverterFailure {
  const char* name;
  // Handed to run_script as the answer to the converter command, so no real program has to fail.
  // The number in it is read according to the outcome: an exit status, a signal or an error code.
  console::CommandResult result;
  std::vector<std::string> notice;
};
// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as the
// type. A failure then prints the case's name instead of the object's bytes.
void PrintTo(const ConverterFailure& c, std::ostream* os) {
  *os << c.name;
}

using ConverterNotice = FreshWorksheetTable<ConverterFailure>;
using Outcome = console::CommandResult::Outcome;

TEST_P(ConverterNotice, SaysWhyUntilAKeyOrAClickThenTheMenuIsBack) {
  const ConverterFailure& c = GetParam();
  for (const ScriptStep& answer : {keys("2"), click(7, 8)}) {
    // The answer is used up: "2" or a click on box 2 does not open the circle menu.
    ScriptRun run = run_script(app::start_up, {keys("d"), answer}, c.result);
    // The menu before "d", the notice, and the menu again after the answer. An answer that also
    // reached the menu would leave the circle menu as the last screen.
    ASSERT_EQ(run.frames().size(), 3u);
    EXPECT_TRUE(rows_are(run.frame(1), 1, c.notice));
    // Starts just below the box, at row 5 for a notice of four rows. Blank rows from there on show
    // that the menu was cleared before the notice was drawn.
    for (int r = static_cast<int>(c.notice.size()) + 1; r <= console::screen_rows; ++r) {
      EXPECT_EQ(trimmed_row(run.frame(1), r), "") << "row " << r;
    }
    EXPECT_TRUE(rows_are(run.last(), 1, menu_screen));
  }
}

// A not_found result has two wordings: with a place it says where the program was missing, and
// with an empty place that it cannot be run. The box is as wide as its longest row, which for
// "/opt/cmd" is the key prompt. The wrapped message breaks after "/C", at 73 characters, because "
// angvert.exe" would make it 85, more than a row holds.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, ConverterNotice,
    ::testing::Values(
        ConverterFailure{"not_found",
                         {Outcome::not_found, 0, "angvert", "beside figurometer"},
                         {" ╔══════════════════════════════════════════╗",
                          " ║ angvert was not found beside figurometer ║",
                          " ║ <hit any key to continue>                ║",
                          " ╚══════════════════════════════════════════╝"}},
        ConverterFailure{"interpreter_cannot_run",
                         {Outcome::not_found, 0, "/opt/cmd", ""},
                         {" ╔═══════════════════════════╗", " ║ /opt/cmd cannot be run    ║",
                          " ║ <hit any key to continue> ║", " ╚═══════════════════════════╝"}},
        ConverterFailure{"status",
                         {Outcome::failed, 2, "/bin/sh /C angvert.exe", ""},
                         {" ╔════════════════════════════════════════════╗",
                          " ║ /bin/sh /C angvert.exe ended with status 2 ║",
                          " ║ <hit any key to continue>                  ║",
                          " ╚════════════════════════════════════════════╝"}},
        ConverterFailure{
            "signal",
            {Outcome::signalled, SIGKILL, "angvert", ""},
            {" ╔════════════════════════════════════╗", " ║ angvert ended by signal 9 (Killed) ║",
             " ║ <hit any key to continue>          ║", " ╚════════════════════════════════════╝"}},
        ConverterFailure{"not_started",
                         {Outcome::not_started, ENOEXEC, "angvert", ""},
                         {" ╔═════════════════════════════════════════════════╗",
                          " ║ angvert could not be started: Exec format error ║",
                          " ║ <hit any key to continue>                       ║",
                          " ╚═════════════════════════════════════════════════╝"}},
        // Too long for one row: broken at the last blank that fits.
        ConverterFailure{
            "wrapped",
            {Outcome::failed, 1,
             "/opt/a-rather-long-directory-name/and-another-one-below-it/"
             "interpreter /C angvert.exe",
             ""},
            {" ╔═══════════════════════════════════════════════════════════════════════════╗",
             " ║ /opt/a-rather-long-directory-name/and-another-one-below-it/interpreter /C ║",
             " ║ angvert.exe ended with status 1                                           ║",
             " ║ <hit any key to continue>                                                 ║",
             " ╚═══════════════════════════════════════════════════════════════════════════╝"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MainMenuScreen, DataErrorIsResetBeforeEveryDraw) {
  ScriptRun run = run_script(
      [] {
        worksheet::ws.data_error = worksheet::DataError::yes;
        app::main_menu();
      },
      {});
  EXPECT_EQ(worksheet::ws.data_error, worksheet::DataError::no);
}

TEST_F(MainMenuScreen, HeldLeftButtonIsSampledOnceMoreThenTheWaitHasNoLimit) {
  ScriptRun run =
      run_script(app::main_menu, {press(30, 3), release(30, 3), mouse(2, 30, 3), release(30, 3)});
  // A timeout of -1 waits without limit and 0 returns at once. Four inputs alone would take five
  // waits; the sixth is the 0 after the left press. Column 30 of row 3 lies in the title, away
  // from the hot spots.
  std::vector<int> waits;
  for (const Frame& f : run.frames()) waits.push_back(f.timeout_ms);
  // Held: after the press is taken one wait only looks for input, and the pass after it samples
  // the held state; nothing changes until input arrives, so the next wait has no limit. A right
  // button alone cannot choose anything.
  EXPECT_EQ(waits, (std::vector<int>{-1, 0, -1, -1, -1, -1}));
}

TEST_F(MainMenuScreen, HeldLeftButtonActsOnTheScreenAKeyOpensAtOnce) {
  // Held on a blank of the main menu, where the circle menu has its F1 label (row 7, column
  // 12): "2" opens the circle menu, which takes the held button as F1 before the release.
  ScriptRun run = run_script(app::main_menu, {press(12, 7), key("2"), release(12, 7)});
  bool asked = false;
  // The prompt may be on any of the frames, so each is searched. A positive timeout would mean
  // that a held button had turned waiting into timed polling.
  for (const Frame& f : run.frames()) {
    asked = asked || f.row_text(5).find("Enter Diameter:") != std::string::npos;
    EXPECT_LE(f.timeout_ms, 0);
  }
  EXPECT_TRUE(asked);
}

// Which screen each frame shows: "main" or "circle".
std::vector<std::string> screens_shown(const ScriptRun& run) {
  std::vector<std::string> shown;
  for (const Frame& f : run.frames()) {
    // A frame without the circle menu's title in row 2 counts as "main", so this suits only
    // scripts that stay within those two screens.
    shown.push_back(f.row_text(2).find("Circle Menu") != std::string::npos ? "circle" : "main");
  }
  return shown;
}

TEST_F(MainMenuScreen, ButtonStillHeldFromItsChoiceDoesNotTakeItAgainWhenTheMenuReturns) {
  // Held on the circle's box: the press chose the circle menu and is used up, so after Esc in
  // the circle menu the main menu stays until the release, and Esc then quits.
  ScriptRun run =
      run_script(app::start_up, {press(7, 8), key(esc), idle(), idle(), release(7, 8), key(esc)});
  ASSERT_TRUE(run.program_ended);
  EXPECT_EQ(run.backend->steps_left(), 0u);
  // "circle" appears once. If the held press were taken again when the main menu came back, it
  // would appear a second time.
  EXPECT_EQ(screens_shown(run),
            (std::vector<std::string>{"main", "circle", "main", "main", "main"}));
  // No wait is 0 here, unlike after a press on a blank spot: the choice used the press up, so no
  // held state is left to sample.
  for (const Frame& f : run.frames()) EXPECT_EQ(f.timeout_ms, -1);
}

}  // namespace
