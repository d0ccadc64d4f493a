// Whether each menu's choices leave the pointer shown: a click always hides it; of the keys, in
// the main menu none hides it, in the circle menu all but F6 do, in the rectangle menu only Esc
// does, and in the cone, cylinder, sphere and cube menus all do. A label's digit does what its
// function key does. The screen a choice opens may
// show or hide the pointer itself (every prompt shows it before it waits), so this is seen in a
// wait made right after the menu's poll.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/keys.h"
#include "core/main_menu.h"
#include "figures/circle.h"
#include "figures/cone_cylinder.h"
#include "figures/rectangle.h"
#include "figures/sphere_cube.h"
#include "poll_case.h"

namespace {

using namespace testing_support;
namespace k = console::keys;
using core::main_menu_screen;
using figures::circle_menu_table;
using figures::cone_menu_table;
using figures::cube_menu_table;
using figures::cylinder_menu_table;
using figures::rectangle_menu_table;
using figures::sphere_menu_table;

class MenuPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(MenuPointer, IsShownAfterTheChoiceOnlyWhereTheMenuLeavesIt) {
  const PointerCase& c = GetParam();
  const std::optional<bool> shown = pointer_shown_after_choice(c.screen().choices, c.step);
  ASSERT_TRUE(shown.has_value()) << "no choice was taken";
  EXPECT_EQ(*shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPointer,
    ::testing::Values(PointerCase{"main_key_1", main_menu_screen, keys("1"), true},
                      PointerCase{"main_key_2", main_menu_screen, keys("2"), true},
                      PointerCase{"main_key_3", main_menu_screen, keys("3"), true},
                      PointerCase{"main_key_4", main_menu_screen, keys("4"), true},
                      PointerCase{"main_key_5", main_menu_screen, keys("5"), true},
                      PointerCase{"main_key_6", main_menu_screen, keys("6"), true},
                      PointerCase{"main_key_7", main_menu_screen, keys("7"), true},
                      PointerCase{"main_key_8", main_menu_screen, keys("8"), true},
                      PointerCase{"main_key_9", main_menu_screen, keys("9"), true},
                      PointerCase{"main_key_0", main_menu_screen, keys("0"), true},
                      PointerCase{"main_key_D", main_menu_screen, keys("D"), true},
                      PointerCase{"main_key_d", main_menu_screen, keys("d"), true},
                      PointerCase{"main_key_R", main_menu_screen, keys("R"), true},
                      PointerCase{"main_key_r", main_menu_screen, keys("r"), true},
                      PointerCase{"main_key_esc", main_menu_screen, key(k::esc), true},
                      PointerCase{"main_click_circle", main_menu_screen, click(7, 8), false},
                      PointerCase{"main_click_converter", main_menu_screen, click(44, 14), false},
                      PointerCase{"main_click_quit", main_menu_screen, click(10, 22), false},
                      PointerCase{"circle_key_esc", circle_menu_table, key(k::esc), false},
                      PointerCase{"circle_key_f1", circle_menu_table, key(k::f1), false},
                      PointerCase{"circle_key_f2", circle_menu_table, key(k::f2), false},
                      PointerCase{"circle_key_f3", circle_menu_table, key(k::f3), false},
                      PointerCase{"circle_key_f4", circle_menu_table, key(k::f4), false},
                      PointerCase{"circle_key_f5", circle_menu_table, key(k::f5), false},
                      PointerCase{"circle_key_f6", circle_menu_table, key(k::f6), true},
                      PointerCase{"circle_click_f6", circle_menu_table, click(41, 13), false},
                      PointerCase{"circle_key_1", circle_menu_table, key("1"), false},
                      PointerCase{"circle_key_6", circle_menu_table, key("6"), true},
                      PointerCase{"rectangle_key_esc", rectangle_menu_table, key(k::esc), false},
                      PointerCase{"rectangle_key_f1", rectangle_menu_table, key(k::f1), true},
                      PointerCase{"rectangle_key_f2", rectangle_menu_table, key(k::f2), true},
                      PointerCase{"rectangle_key_f3", rectangle_menu_table, key(k::f3), true},
                      PointerCase{"rectangle_key_f4", rectangle_menu_table, key(k::f4), true},
                      PointerCase{"rectangle_key_f5", rectangle_menu_table, key(k::f5), true},
                      PointerCase{"rectangle_key_f6", rectangle_menu_table, key(k::f6), true},
                      PointerCase{"rectangle_click_f1", rectangle_menu_table, click(12, 7), false},
                      PointerCase{"rectangle_key_1", rectangle_menu_table, key("1"), true},
                      PointerCase{"rectangle_click_esc", rectangle_menu_table, click(12, 16),
                                  false},
                      PointerCase{"cone_key_esc", cone_menu_table, key(k::esc), false},
                      PointerCase{"cone_key_f1", cone_menu_table, key(k::f1), false},
                      PointerCase{"cone_key_f2", cone_menu_table, key(k::f2), false},
                      PointerCase{"cone_click_f2", cone_menu_table, click(42, 7), false},
                      PointerCase{"cylinder_key_esc", cylinder_menu_table, key(k::esc), false},
                      PointerCase{"cylinder_key_f1", cylinder_menu_table, key(k::f1), false},
                      PointerCase{"cylinder_key_f2", cylinder_menu_table, key(k::f2), false},
                      PointerCase{"cylinder_click_f1", cylinder_menu_table, click(13, 7), false},
                      PointerCase{"sphere_key_esc", sphere_menu_table, key(k::esc), false},
                      PointerCase{"sphere_key_f1", sphere_menu_table, key(k::f1), false},
                      PointerCase{"sphere_key_f2", sphere_menu_table, key(k::f2), false},
                      PointerCase{"sphere_key_f3", sphere_menu_table, key(k::f3), false},
                      PointerCase{"sphere_click_f3", sphere_menu_table, click(12, 10), false},
                      PointerCase{"cube_key_esc", cube_menu_table, key(k::esc), false},
                      PointerCase{"cube_key_f1", cube_menu_table, key(k::f1), false},
                      PointerCase{"cube_key_f2", cube_menu_table, key(k::f2), false},
                      PointerCase{"cube_key_f3", cube_menu_table, key(k::f3), false},
                      PointerCase{"cube_click_f2", cube_menu_table, click(41, 7), false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
