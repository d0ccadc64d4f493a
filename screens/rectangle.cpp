#include "screens/rectangle.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "entry/result_sheet.h"
#include "geometry/formulas.h"
#include "screens/catalogue.h"

namespace screens {

using entry::sheet_line;
using entry::sheet_title;
using worksheet::Worksheet;

namespace {

using console::print_line;

constexpr std::string_view stars =
    "********************************************************************************";

void choose(std::string_view key) {
  run_choice(choice_of("rectangle", key));
}

}  // namespace

void print_rectangle_sheet(const Worksheet& w) {
  const geometry::DiagonalAngles a = geometry::diagonal_angles(w);
  console::clear_screen();
  sheet_title("                             RECTANGLE                ");
  print_line(stars);  // 80 characters: fills its row, the next line starts on the next row
  sheet_line("                      Length = ######.#### ", w.length);
  sheet_line("                       Width = ######.#### ", w.width);
  sheet_line("                        Area = ######.#### ", w.area);
  sheet_line("                    Diagonal = ######.#### ", w.diagonal);
  sheet_line("                   Perimeter = ######.#### ", w.perimeter);
  sheet_line("             Angle 1 = ######.####   (### deg ## min ##.#### sec) ", a.angle1,
             a.degrees1, a.minutes1, a.seconds1);
  print_line("             [Angle formed by length & diagonal]");
  // Angle 2's triple as the calculation left it in x, y and z.
  sheet_line("             Angle 2 = ######.####   (### deg ## min ##.#### sec) ", a.angle2, w.x,
             w.y, w.z);
  print_line("             [Angle formed by width & diagonal]");
  print_line("");
  print_line(stars);
}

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
      label_choice(keys::f1, 7, left_label, false, [] { choose(keys::f1); }),
      label_choice(keys::f2, 7, right_label, false, [] { choose(keys::f2); }),
      label_choice(keys::f3, 10, left_label, false, [] { choose(keys::f3); }),
      label_choice(keys::f4, 10, right_label, false, [] { choose(keys::f4); }),
      label_choice(keys::f5, 13, left_label, false, [] { choose(keys::f5); }),
      label_choice(keys::f6, 13, right_label, false, [] { choose(keys::f6); }),
  };
  static const FigureMenu menu{rectangle_rows, choices};
  return menu;
}

void rectangle_menu() {
  run_figure_menu(rectangle_menu_table());
}

}  // namespace screens
