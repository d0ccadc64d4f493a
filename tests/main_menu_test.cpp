// The main menu: its rows and colours, which choice each key and cell reaches in the pass's test
// order, and its loop (redraw after a choice, keys that do nothing, the exit).
#include "core/main_menu.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "core/startup.h"
#include "figures/box_polygon.h"
#include "figures/circle.h"
#include "figures/cone_cylinder.h"
#include "figures/ellipse_trapezoid.h"
#include "figures/rectangle.h"
#include "figures/sphere_cube.h"
#include "screen_harness.h"
#include "triangle/triangle_screen.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using MenuAction = entry::Action;

MenuAction menu_choice(const std::string& k, int buttons, int column, int row) {
  const entry::Choice* choice =
      entry::choice_for(core::main_menu_screen().choices, {k, buttons, column, row});
  return choice == nullptr ? nullptr : choice->action;
}

const std::vector<std::string> menu_screen = {
    " ╔══════════╤════════════════════════════════════════════════════╤══════════╗",
    " ╠══════════╡            Figurometer Calculations                ╞══════════╣",
    " ╠══════════╡ Version 1.0  Press or click a box's number/letter  ╞══════════╣",
    " ╠══════════╧═══════════════════════╤════════════════════════════╧══════════╣",
    " ║  ╔═══╗                           │    ╔═══╗                              ║",
    " ║  ║ 1 ║ Triangle                  │    ║ 8 ║ Cylinder                     ║",
    " ║  ╠═══╣                           │    ╠═══╣                              ║",
    " ║  ║ 2 ║ Circle                    │    ║ 9 ║ Cone                         ║",
    " ║  ╠═══╣                           │    ╠═══╣                              ║",
    " ║  ║ 3 ║ Rectangle                 │    ║ 0 ║ Sphere                       ║",
    " ║  ╠═══╣                           │    ╚═══╝                              ║",
    " ║  ║ 4 ║ Trapezoid                 │                                       ║",
    " ║  ╠═══╣                           │    ╔═══╗                              ║",
    " ║  ║ 5 ║ Ellipse                   │    ║ D ║ Decimal Degree / Deg,Min,Sec ║",
    " ║  ╠═══╣                           │    ╚═══╝                              ║",
    " ║  ║ 6 ║ Cube                      │    ╔═══╗                              ║",
    " ║  ╠═══╣                           │    ║ R ║ Regular Polygon              ║",
    " ║  ║ 7 ║ Rectangular Box           │    ╚═══╝                              ║",
    " ║  ╚═══╝                           │                                       ║",
    " ║                                  │                                       ║",
    " ╠══════════════════════════════════╧═══════════════════════════════════════╣",
    " ║ Esc - to quit                                                            ║",
    " ╚══════════════════════════════════════════════════════════════════════════╝",
    "",
    "",
};

struct ChoiceCase {
  const char* name;
  std::string key;
  int buttons, column, row;
  MenuAction expected;
};

class MenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoice, PassTakesTheFirstTestThatHolds) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(menu_choice(c.key, c.buttons, c.column, c.row), c.expected);
}

const std::string esc = console::keys::esc;

INSTANTIATE_TEST_SUITE_P(
    MainMenu, MenuChoice,
    ::testing::Values(
        // Each key.
        ChoiceCase{"key_1", "1", 0, 1, 1, triangle::triangle_screen},
        ChoiceCase{"key_2", "2", 0, 1, 1, figures::circle_menu},
        ChoiceCase{"key_3", "3", 0, 1, 1, figures::rectangle_menu},
        ChoiceCase{"key_4", "4", 0, 1, 1, figures::solve_trapezoid},
        ChoiceCase{"key_5", "5", 0, 1, 1, figures::solve_ellipse},
        ChoiceCase{"key_6", "6", 0, 1, 1, figures::cube_menu},
        ChoiceCase{"key_7", "7", 0, 1, 1, figures::solve_rectangular_box},
        ChoiceCase{"key_8", "8", 0, 1, 1, figures::cylinder_menu},
        ChoiceCase{"key_9", "9", 0, 1, 1, figures::cone_menu},
        ChoiceCase{"key_0", "0", 0, 1, 1, figures::sphere_menu},
        ChoiceCase{"key_D", "D", 0, 1, 1, core::start_converter},
        ChoiceCase{"key_d", "d", 0, 1, 1, core::start_converter},
        ChoiceCase{"key_R", "R", 0, 1, 1, figures::solve_regular_polygon},
        ChoiceCase{"key_r", "r", 0, 1, 1, figures::solve_regular_polygon},
        ChoiceCase{"key_esc", esc, 0, 1, 1, core::exit_sequence},
        ChoiceCase{"key_q_nothing", "q", 0, 1, 1, nullptr},
        ChoiceCase{"key_f1_nothing", console::keys::f1, 0, 1, 1, nullptr},
        // Each hot spot, left button alone.
        ChoiceCase{"cell_triangle", "", 1, 7, 6, triangle::triangle_screen},
        ChoiceCase{"cell_circle", "", 1, 7, 8, figures::circle_menu},
        ChoiceCase{"cell_rectangle", "", 1, 7, 10, figures::rectangle_menu},
        ChoiceCase{"cell_trapezoid", "", 1, 7, 12, figures::solve_trapezoid},
        ChoiceCase{"cell_ellipse", "", 1, 7, 14, figures::solve_ellipse},
        ChoiceCase{"cell_cube", "", 1, 7, 16, figures::cube_menu},
        ChoiceCase{"cell_box", "", 1, 7, 18, figures::solve_rectangular_box},
        ChoiceCase{"cell_cylinder", "", 1, 44, 6, figures::cylinder_menu},
        ChoiceCase{"cell_cone", "", 1, 44, 8, figures::cone_menu},
        ChoiceCase{"cell_sphere", "", 1, 44, 10, figures::sphere_menu},
        ChoiceCase{"cell_converter", "", 1, 44, 14, core::start_converter},
        ChoiceCase{"cell_polygon", "", 1, 44, 17, figures::solve_regular_polygon},
        ChoiceCase{"quit_label_first", "", 1, 4, 22, core::exit_sequence},
        ChoiceCase{"quit_label_last", "", 1, 16, 22, core::exit_sequence},
        // Cells and buttons that do nothing.
        ChoiceCase{"border_between_boxes", "", 1, 7, 7, nullptr},
        ChoiceCase{"label_word", "", 1, 11, 6, nullptr},
        ChoiceCase{"left_of_quit_label", "", 1, 3, 22, nullptr},
        ChoiceCase{"right_of_quit_label", "", 1, 17, 22, nullptr},
        ChoiceCase{"right_button", "", 2, 7, 6, nullptr},
        ChoiceCase{"both_buttons", "", 3, 7, 6, nullptr},
        ChoiceCase{"both_buttons_quit", "", 3, 5, 22, nullptr},
        // Test order when a key and a held button meet in one pass.
        ChoiceCase{"two_loses_to_held_triangle", "2", 1, 7, 6, triangle::triangle_screen},
        ChoiceCase{"three_beats_held_triangle", "3", 1, 7, 6, figures::rectangle_menu},
        ChoiceCase{"one_beats_held_cylinder", "1", 1, 44, 6, triangle::triangle_screen},
        ChoiceCase{"esc_loses_to_held_cone", esc, 1, 44, 8, figures::cone_menu},
        ChoiceCase{"two_beats_held_circle", "2", 1, 7, 8, figures::circle_menu},
        ChoiceCase{"held_circle_beats_esc", esc, 1, 7, 8, figures::circle_menu},
        ChoiceCase{"held_cube_loses_to_key_1", "1", 1, 7, 16, triangle::triangle_screen}),
    [](const auto& p) { return std::string(p.param.name); });

class MainMenuScreen : public ::testing::Test {
 protected:
  void SetUp() override { worksheet::ws = worksheet::Worksheet{}; }
};

TEST_F(MainMenuScreen, StartUpDrawsTheMenuYellowOnBlue) {
  ScriptRun run = run_script(core::start_up, {});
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
  EXPECT_EQ(worksheet::ws.data_error, "no");
}

TEST_F(MainMenuScreen, KeysThatChooseNothingLeaveTheMenuShown) {
  ScriptRun run = run_script(core::start_up, {keys("q"), keys("x"), key(console::keys::f1)});
  ASSERT_EQ(run.frames().size(), 4u);
  for (const Frame& f : run.frames()) EXPECT_TRUE(rows_are(f, 1, menu_screen));
}

TEST_F(MainMenuScreen, EscClearsTheScreenAndEnds) {
  ScriptRun run = run_script(core::start_up, {key(esc)});
  ASSERT_TRUE(run.program_ended);
  const Frame& last = run.last();
  for (int r = 1; r <= console::screen_rows; ++r) EXPECT_EQ(trimmed_row(last, r), "");
  EXPECT_EQ(last.screen.at(12, 40).attribute, 0x1e);
}

TEST_F(MainMenuScreen, ClickOnQuitLabelEnds) {
  ScriptRun run = run_script(core::start_up, {click(17, 22), click(3, 22), click(16, 22)});
  ASSERT_TRUE(run.program_ended);
  EXPECT_EQ(run.backend->steps_left(), 0u);
}

TEST_F(MainMenuScreen, ConverterRunsByNameWithThePointerHiddenOnlyAfterAClick) {
  ScriptRun run = run_script(core::start_up, {keys("d"), click(44, 14), keys("D")});
  using console::CommandRun;
  EXPECT_EQ(run.backend->commands(),
            (std::vector<CommandRun>{
                {"angvert.exe", true}, {"angvert.exe", false}, {"angvert.exe", true}}));
  EXPECT_TRUE(rows_are(run.last(), 1, menu_screen));
  EXPECT_TRUE(run.last().pointer_visible);  // shown again by the next pass
}

TEST_F(MainMenuScreen, DataErrorIsResetBeforeEveryDraw) {
  ScriptRun run = run_script(
      [] {
        worksheet::ws.data_error = "yes";
        core::main_menu();
      },
      {});
  EXPECT_EQ(worksheet::ws.data_error, "no");
}

TEST_F(MainMenuScreen, HeldLeftButtonKeepsBeingSampledOtherwiseTheWaitHasNoLimit) {
  ScriptRun run =
      run_script(core::main_menu, {press(30, 3), release(30, 3), mouse(2, 30, 3), release(30, 3)});
  std::vector<int> waits;
  for (const Frame& f : run.frames()) waits.push_back(f.timeout_ms);
  // Held: each wait is short and the first runs out with no input, so the held state is
  // sampled again; a right button alone cannot choose anything, so the wait has no limit.
  EXPECT_EQ(waits, (std::vector<int>{-1, 10, 10, -1, -1, -1}));
}

// Which screen each frame shows: "main" or "circle".
std::vector<std::string> screens_shown(const ScriptRun& run) {
  std::vector<std::string> shown;
  for (const Frame& f : run.frames()) {
    shown.push_back(f.row_text(2).find("Circle Menu") != std::string::npos ? "circle" : "main");
  }
  return shown;
}

TEST_F(MainMenuScreen, ButtonStillHeldFromItsChoiceDoesNotTakeItAgainWhenTheMenuReturns) {
  // Held on the circle's box: the press chose the circle menu and is used up, so after Esc in
  // the circle menu the main menu stays until the release, and Esc then quits.
  ScriptRun run =
      run_script(core::start_up, {press(7, 8), key(esc), idle(), idle(), release(7, 8), key(esc)});
  ASSERT_TRUE(run.program_ended);
  EXPECT_EQ(run.backend->steps_left(), 0u);
  EXPECT_EQ(screens_shown(run),
            (std::vector<std::string>{"main", "circle", "main", "main", "main"}));
  for (const Frame& f : run.frames()) EXPECT_EQ(f.timeout_ms, -1);
}

}  // namespace
