#include "screens/cone_cylinder.h"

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

// Both menus offer the same givens; only the title on row 2 tells them apart.
std::vector<std::string_view> rows_titled(std::string_view title) {
  return menu_rows(title,
                   {{"      ║  ║ F1 ║ Radius & Height       ║ F2 ║ Diameter & Height    ║"}});
}

constexpr int esc_row = 10;
constexpr int label_row = 7;

using MenuChoices = std::array<Choice, 3>;

MenuChoices choices_for(Action from_radius, Action from_diameter) {
  return {esc_choice(esc_row),
          label_choice(console::keys::f1, label_row, left_label, true, from_radius),
          label_choice(console::keys::f2, label_row, right_label, true, from_diameter)};
}

}  // namespace

void print_cone_sheet(const Worksheet& w) {
  const geometry::ConeSurfaces surfaces = geometry::cone_surfaces(w);
  console::clear_screen();
  sheet_title("                                Cone");
  sheet_line("                         Radius  =  ######.####  ", w.radius);
  sheet_line("                       Diameter  =  ######.####  ", w.diameter);
  sheet_line("                         Height  =  ######.####  ", w.height);
  sheet_line("                         Volume  =  ######.####  ", w.volume);
  sheet_line("                   Slant Height  =  ######.####  ", surfaces.slant_height);
  sheet_line("                Lateral Surface  =  ######.####  ", surfaces.lateral_surface);
  sheet_line("                  Total Surface  =  ######.####  ", surfaces.total_surface);
}

void print_cylinder_sheet(const Worksheet& w) {
  console::clear_screen();
  sheet_title("                                Cylinder       ");
  sheet_line("                       Radius  =  ######.####   ", w.radius);
  sheet_line("                     Diameter  =  ######.####   ", w.diameter);
  sheet_line("                       Height  =  ######.####   ", w.height);
  sheet_line("                       Volume  =  ######.####   ", w.volume);
  sheet_line("                 Surface Area  =  ######.####   ", w.surface_area);
}

const FigureMenu& cone_menu_table() {
  static const std::vector<std::string_view> cone_rows =
      rows_titled("      ║                    Cone Menu                              ║");
  static const MenuChoices choices =
      choices_for([] { run_choice(choice_of("cone", console::keys::f1)); },
                  [] { run_choice(choice_of("cone", console::keys::f2)); });
  static const FigureMenu menu{cone_rows, choices};
  return menu;
}

const FigureMenu& cylinder_menu_table() {
  static const std::vector<std::string_view> cylinder_rows =
      rows_titled("      ║                    Cylinder Menu                          ║");
  static const MenuChoices choices =
      choices_for([] { run_choice(choice_of("cylinder", console::keys::f1)); },
                  [] { run_choice(choice_of("cylinder", console::keys::f2)); });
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
