/*
 * Builds the circle's menu on first use and runs it: F1 to F4 pass the circle's shape with slots 1
 * to 4, while F5 and F6 call the two sector functions, which pass shapes of their own.
 */
#include "screens/circle.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "figure_choices.h"

namespace screens {

namespace {

// The call is qualified because this one-argument name hides the outer choose inside the unnamed
// namespace.
void choose(int slot) {
  screens::choose(catalogue::Shape::circle, slot);
}

}  // namespace

const FigureMenu& circle_menu_table() {
  static const std::vector<std::string_view> circle_rows =
      menu_rows("      ║                    Circle Menu                            ║",
                {{"      ║  ║ F1 ║ Diameter              ║ F2 ║ Radius               ║"},
                 {"      ║  ║ F3 ║ Area                  ║ F4 ║ Circumference        ║"},
                 {"      ║  ║ F5 ║ Sector                ║ F6 ║ Sector of an Annulus ║"}});
  using namespace console;
  // Only the annulus sector leaves the pointer shown when chosen by its key.
  static const std::array<Choice, 7> choices = {
      esc_choice(16),
      label_choice(keys::f1, 7, left_label, true, [] { choose(1); }),
      label_choice(keys::f2, 7, right_label, true, [] { choose(2); }),
      label_choice(keys::f3, 10, left_label, true, [] { choose(3); }),
      label_choice(keys::f4, 10, right_label, true, [] { choose(4); }),
      label_choice(keys::f5, 13, left_label, true, solve_sector),
      label_choice(keys::f6, 13, right_label, false, solve_annulus_sector),
  };
  static const FigureMenu menu{circle_rows, choices};
  return menu;
}

void circle_menu() {
  run_figure_menu(circle_menu_table());
}

// The sector is a shape apart from the circle, yet it keeps slot 5, matching its key F5 on the
// circle's menu.
void solve_sector() {
  choose(catalogue::Shape::sector, 5);
}

void solve_annulus_sector() {
  choose(catalogue::Shape::annulus, 6);
}

}  // namespace screens
