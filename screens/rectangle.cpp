#include "screens/rectangle.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "figure_choices.h"

namespace screens {

namespace {

using console::print_line;

constexpr std::string_view stars =
    "********************************************************************************";

void choose(int slot) {
  screens::choose(catalogue::Shape::rectangle, slot);
}

}  // namespace

const FigureMenu& rectangle_menu_table() {
  static const std::vector<std::string_view> rectangle_rows =
      menu_rows("      ║                    Rectangle Menu                         ║",
                {{"      ║  ║ F1 ║ Length & Width        ║ F2 ║ Length & Diagonal    ║"},
                 {"      ║  ║ F3 ║ Length & Area         ║ F4 ║ Width & Diagonal     ║"},
                 {"      ║  ║ F5 ║ Width & Area          ║ F6 ║ Area & Diagonal      ║"}});
  using namespace console;
  // No key choice hides the pointer here; a click always does.
  static const std::array<Choice, 7> choices = {
      esc_choice(16),
      label_choice(keys::f1, 7, left_label, false, [] { choose(1); }),
      label_choice(keys::f2, 7, right_label, false, [] { choose(2); }),
      label_choice(keys::f3, 10, left_label, false, [] { choose(3); }),
      label_choice(keys::f4, 10, right_label, false, [] { choose(4); }),
      label_choice(keys::f5, 13, left_label, false, [] { choose(5); }),
      label_choice(keys::f6, 13, right_label, false, [] { choose(6); }),
  };
  // Rows, choices and menu are static and built in this order on the first call, so the returned
  // reference stays valid afterwards.
  static const FigureMenu menu{rectangle_rows, choices};
  return menu;
}

void rectangle_menu() {
  run_figure_menu(rectangle_menu_table());
}

}  // namespace screens
