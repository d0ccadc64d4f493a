/*
 * Serves the cone and the cylinder from one layout: the shared helpers take what differs, a title
 * and two actions, and each table function joins the results into a menu built on its first call.
 * F1 leads to slot 1 and F2 to slot 2, so only the shape passed on tells the figures apart.
 */
#include "screens/cone_cylinder.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "figure_choices.h"

namespace screens {

namespace {

// Both menus offer the same givens; only the title on row 2 tells them apart.
std::vector<std::string_view> rows_titled(std::string_view title) {
  return menu_rows(title,
                   {{"      ║  ║ F1 ║ Radius & Height       ║ F2 ║ Diameter & Height    ║"}});
}

// Three rows below the single row of labels, just as the circle's Esc at 16 follows its last
// labels at 13.
constexpr int esc_row = 10;
constexpr int label_row = 7;

using MenuChoices = std::array<Choice, 3>;

// Argument order decides the key: the first action goes to F1, the second to F2, and swapping them
// would still compile.
MenuChoices choices_for(Action from_radius, Action from_diameter) {
  return {esc_choice(esc_row),
          label_choice(console::keys::f1, label_row, left_label, true, from_radius),
          label_choice(console::keys::f2, label_row, right_label, true, from_diameter)};
}

}  // namespace

const FigureMenu& cone_menu_table() {
  static const std::vector<std::string_view> cone_rows =
      rows_titled("      ║                    Cone Menu                              ║");
  static const MenuChoices choices = choices_for([] { choose(catalogue::Shape::cone, 1); },
                                                 [] { choose(catalogue::Shape::cone, 2); });
  static const FigureMenu menu{cone_rows, choices};
  return menu;
}

const FigureMenu& cylinder_menu_table() {
  static const std::vector<std::string_view> cylinder_rows =
      rows_titled("      ║                    Cylinder Menu                          ║");
  static const MenuChoices choices = choices_for([] { choose(catalogue::Shape::cylinder, 1); },
                                                 [] { choose(catalogue::Shape::cylinder, 2); });
  static const FigureMenu menu{cylinder_rows, choices};
  return menu;
}

void cone_menu() {
  run_figure_menu(cone_menu_table());
}
void cylinder_menu() {
  run_figure_menu(cylinder_menu_table());
}

}  // namespace screens
