// Whether each menu's choices leave the pointer shown: a click always hides it; of the keys, in
// the main menu none hides it, in the circle menu all but F6 do, in the rectangle menu only Esc
// does, and in the cone, cylinder, sphere and cube menus all do. A label's digit does what its
// function key does. The screen a choice opens may
// show or hide the pointer itself (every prompt shows it before it waits), so this is seen in a
// wait made right after the menu's poll.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/main_menu.h"
#include "console/keys.h"
#include "poll_case.h"
#include "screens/circle.h"
#include "screens/cone_cylinder.h"
#include "screens/rectangle.h"
#include "screens/sphere_cube.h"

namespace {

using namespace testing_support;
namespace k = console::keys;
using app::main_menu_screen;
using screens::circle_menu_table;
using screens::cone_menu_table;
using screens::cube_menu_table;
using screens::cylinder_menu_table;
using screens::rectangle_menu_table;
using screens::sphere_menu_table;

// Each case names a menu by its screen function, gives one input and says whether the pointer is
// still shown once the menu has taken it. No worksheet fixture is needed, because only the menu's
// choices are polled and the chosen screen is not opened.
class MenuPointer : public ::testing::TestWithParam<PointerCase> {};

// Both answers are needed in the table. A pointer that was hidden from the start would satisfy the
// click cases, and one that was never hidden would satisfy the main menu's key cases.
TEST_P(MenuPointer, IsShownAfterTheChoiceOnlyWhereTheMenuLeavesIt) {
  const PointerCase& c = GetParam();
  // The helper polls these choices with the case's step as the only input and then waits once
  // more. Frame 0 is the wait inside the poll and frame 1 the one after it. The pointer is read
  // from frame 1, so the answer is what the menu itself left. The screen function is called here,
  // when the test runs, and not while the table is built.
  const std::optional<bool> shown = pointer_shown_after_choice(c.screen().choices, c.step);
  // The result is empty when the script runs out while the poll is still waiting, as it would for
  // a click beside a box. The test has to stop then: dereferencing an empty optional is undefined,
  // and a missed hot spot must not count as a hidden pointer.
  ASSERT_TRUE(shown.has_value()) << "no choice was taken";
  // The same key can have different answers in different menus: Esc leaves the pointer shown in
  // the main menu and hides it in the other six, and F1 hides it in the circle menu but not in the
  // rectangle menu.
  EXPECT_EQ(*shown, c.shown);
}

// Key and click cases for one choice belong together. In the circle menu F6 leaves the pointer
// shown, but a click on its label at column 41, row 13 hides it, so the result depends on how the
// choice was reached. The digit cases tie a label to its function key: "1" hides the pointer as F1
// does, and "6" leaves it shown as F6 does. A case's name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPointer,
    ::testing::Values(
        PointerCase{"main_key_1", app::main_menu_screen, keys("1"), true},
        PointerCase{"main_key_2", app::main_menu_screen, keys("2"), true},
        PointerCase{"main_key_3", app::main_menu_screen, keys("3"), true},
        PointerCase{"main_key_4", app::main_menu_screen, keys("4"), true},
        PointerCase{"main_key_5", app::main_menu_screen, keys("5"), true},
        PointerCase{"main_key_6", app::main_menu_screen, keys("6"), true},
        PointerCase{"main_key_7", app::main_menu_screen, keys("7"), true},
        PointerCase{"main_key_8", app::main_menu_screen, keys("8"), true},
        PointerCase{"main_key_9", app::main_menu_screen, keys("9"), true},
        PointerCase{"main_key_0", app::main_menu_screen, keys("0"), true},
        PointerCase{"main_key_D", app::main_menu_screen, keys("D"), true},
        PointerCase{"main_key_d", app::main_menu_screen, keys("d"), true},
        PointerCase{"main_key_R", app::main_menu_screen, keys("R"), true},
        PointerCase{"main_key_r", app::main_menu_screen, keys("r"), true},
        PointerCase{"main_key_esc", app::main_menu_screen, key(k::esc), true},
        PointerCase{"main_click_circle", app::main_menu_screen, click(7, 8), false},
        PointerCase{"main_click_converter", app::main_menu_screen, click(44, 14), false},
        PointerCase{"main_click_quit", app::main_menu_screen, click(10, 22), false},
        PointerCase{"circle_key_esc", screens::circle_menu_table, key(k::esc), false},
        PointerCase{"circle_key_f1", screens::circle_menu_table, key(k::f1), false},
        PointerCase{"circle_key_f2", screens::circle_menu_table, key(k::f2), false},
        PointerCase{"circle_key_f3", screens::circle_menu_table, key(k::f3), false},
        PointerCase{"circle_key_f4", screens::circle_menu_table, key(k::f4), false},
        PointerCase{"circle_key_f5", screens::circle_menu_table, key(k::f5), false},
        PointerCase{"circle_key_f6", screens::circle_menu_table, key(k::f6), true},
        PointerCase{"circle_click_f6", screens::circle_menu_table, click(41, 13), false},
        PointerCase{"circle_key_1", screens::circle_menu_table, key("1"), false},
        PointerCase{"circle_key_6", screens::circle_menu_table, key("6"), true},
        PointerCase{"rectangle_key_esc", screens::rectangle_menu_table, key(k::esc), false},
        PointerCase{"rectangle_key_f1", screens::rectangle_menu_table, key(k::f1), true},
        PointerCase{"rectangle_key_f2", screens::rectangle_menu_table, key(k::f2), true},
        PointerCase{"rectangle_key_f3", screens::rectangle_menu_table, key(k::f3), true},
        PointerCase{"rectangle_key_f4", screens::rectangle_menu_table, key(k::f4), true},
        PointerCase{"rectangle_key_f5", screens::rectangle_menu_table, key(k::f5), true},
        PointerCase{"rectangle_key_f6", screens::rectangle_menu_table, key(k::f6), true},
        PointerCase{"rectangle_click_f1", screens::rectangle_menu_table, click(12, 7), false},
        PointerCase{"rectangle_key_1", screens::rectangle_menu_table, key("1"), true},
        PointerCase{"rectangle_click_esc", screens::rectangle_menu_table, click(12, 16), false},
        PointerCase{"cone_key_esc", screens::cone_menu_table, key(k::esc), false},
        PointerCase{"cone_key_f1", screens::cone_menu_table, key(k::f1), false},
        PointerCase{"cone_key_f2", screens::cone_menu_table, key(k::f2), false},
        PointerCase{"cone_click_f2", screens::cone_menu_table, click(42, 7), false},
        PointerCase{"cylinder_key_esc", screens::cylinder_menu_table, key(k::esc), false},
        PointerCase{"cylinder_key_f1", screens::cylinder_menu_table, key(k::f1), false},
        PointerCase{"cylinder_key_f2", screens::cylinder_menu_table, key(k::f2), false},
        PointerCase{"cylinder_click_f1", screens::cylinder_menu_table, click(13, 7), false},
        PointerCase{"sphere_key_esc", screens::sphere_menu_table, key(k::esc), false},
        PointerCase{"sphere_key_f1", screens::sphere_menu_table, key(k::f1), false},
        PointerCase{"sphere_key_f2", screens::sphere_menu_table, key(k::f2), false},
        PointerCase{"sphere_key_f3", screens::sphere_menu_table, key(k::f3), false},
        PointerCase{"sphere_click_f3", screens::sphere_menu_table, click(12, 10), false},
        PointerCase{"cube_key_esc", screens::cube_menu_table, key(k::esc), false},
        PointerCase{"cube_key_f1", screens::cube_menu_table, key(k::f1), false},
        PointerCase{"cube_key_f2", screens::cube_menu_table, key(k::f2), false},
        PointerCase{"cube_key_f3", screens::cube_menu_table, key(k::f3), false},
        PointerCase{"cube_click_f2", screens::cube_menu_table, click(41, 7), false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
