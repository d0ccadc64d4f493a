#include "screens/sphere_cube.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "figure_choices.h"

namespace screens {

namespace {

// Both menus have two givens on row 7 and a third on row 10, and Esc on row 13; they differ in
// the title and the names of the givens.
constexpr int esc_row = 13;

using MenuChoices = std::array<Choice, 4>;

// The positions must agree with the rows the menus draw: f1 and f2 are left and right on row 7, f3
// is on row 10.
MenuChoices choices_for(Action f1, Action f2, Action f3) {
  return {esc_choice(esc_row), label_choice(console::keys::f1, 7, left_label, true, f1),
          label_choice(console::keys::f2, 7, right_label, true, f2),
          label_choice(console::keys::f3, 10, left_label, true, f3)};
}

}  // namespace

const FigureMenu& sphere_menu_table() {
  static const std::vector<std::string_view> sphere_rows =
      menu_rows("      ║                    Sphere Menu                            ║",
                {{"      ║  ║ F1 ║ Radius                ║ F2 ║ Diameter             ║"},
                 {"      ║  ║ F3 ║ Volume                                            ║", true}});
  static const MenuChoices choices = choices_for([] { choose(catalogue::Shape::sphere, 1); },
                                                 [] { choose(catalogue::Shape::sphere, 2); },
                                                 [] { choose(catalogue::Shape::sphere, 3); });
  static const FigureMenu menu{sphere_rows, choices};
  return menu;
}

const FigureMenu& cube_menu_table() {
  static const std::vector<std::string_view> cube_rows =
      menu_rows("      ║                    Cube Menu                              ║",
                {{"      ║  ║ F1 ║ Side                  ║ F2 ║ Volume               ║"},
                 {"      ║  ║ F3 ║ Diagonal                                          ║", true}});
  static const MenuChoices choices = choices_for([] { choose(catalogue::Shape::cube, 1); },
                                                 [] { choose(catalogue::Shape::cube, 2); },
                                                 [] { choose(catalogue::Shape::cube, 3); });
  static const FigureMenu menu{cube_rows, choices};
  return menu;
}

void sphere_menu() {
  run_figure_menu(sphere_menu_table());
}
void cube_menu() {
  run_figure_menu(cube_menu_table());
}

}  // namespace screens
