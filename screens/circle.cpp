#include "screens/circle.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "entry/result_sheet.h"
#include "screens/catalogue.h"

namespace screens {

using entry::sheet_line;
using entry::sheet_title;
using worksheet::Worksheet;

namespace {

void choose(std::string_view key) {
  run_choice(choice_of("circle", key));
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
      label_choice(keys::f1, 7, left_label, true, [] { choose(keys::f1); }),
      label_choice(keys::f2, 7, right_label, true, [] { choose(keys::f2); }),
      label_choice(keys::f3, 10, left_label, true, [] { choose(keys::f3); }),
      label_choice(keys::f4, 10, right_label, true, [] { choose(keys::f4); }),
      label_choice(keys::f5, 13, left_label, true, solve_sector),
      label_choice(keys::f6, 13, right_label, false, solve_annulus_sector),
  };
  static const FigureMenu menu{circle_rows, choices};
  return menu;
}

void circle_menu() {
  run_figure_menu(circle_menu_table());
}

void print_circle_sheet(const Worksheet& w) {
  console::clear_screen();
  sheet_title("                             Circle                         ");
  sheet_line("                    Radius   =   ######.####                 ", w.radius);
  sheet_line("                  Diameter   =   ######.####                 ", w.diameter);
  sheet_line("                      Area   =   ######.####                 ", w.area);
  sheet_line("             Circumference   =   ######.####                 ", w.circumference);
  console::print_line("");
}

void print_sector_sheet(const Worksheet& w) {
  console::clear_screen();
  sheet_title("                                   Sector                     ");
  sheet_line("                              Radius  =   ######.####     ", w.radius);
  sheet_line("                       Central Angle  =   ### deg ## min ##.#### sec   ", w.entry_deg,
             w.entry_min, w.entry_sec);
  sheet_line("                      Area of Sector  =   ######.####     ", w.area);
  sheet_line("                     Area of Segment  =   ######.####     ", w.segment_area);
  sheet_line("                     Length of Chord  =   ######.####     ", w.chord_length);
  sheet_line("       Distance from Center to Chord  =   ######.####     ", w.chord_distance);
  sheet_line("                     Middle Ordinate  =   ######.####     ", w.height);
  sheet_line("                       Length of Arc  =   ######.####     ", w.s);
}

void print_annulus_sheet(const Worksheet& w) {
  console::clear_screen();
  sheet_title("                                 Annulus                       ");
  sheet_line("                   First Radius  =  ######.####         ", w.radius1);
  sheet_line("                  Second Radius  =  ######.####         ", w.radius2);
  sheet_line("                  Central Angle  =  ### deg ## min ##.#### ", w.entry_deg,
             w.entry_min, w.entry_sec);
  sheet_line("                 Arc Length One  =  ######.####         ", w.arc_length1);
  sheet_line("                 Arc Length Two  =  ######.####         ", w.arc_length2);
  sheet_line("                           Area  =  ######.####         ", w.area);
}

void solve_sector() {
  run_choice(choice_of("sector", console::keys::f5));
}

void solve_annulus_sector() {
  run_choice(choice_of("annulus", console::keys::f6));
}

}  // namespace screens
