#include "screens/ellipse_trapezoid.h"

#include "console/console.h"
#include "entry/result_sheet.h"
#include "screens/catalogue.h"

namespace screens {

using entry::sheet_line;
using entry::sheet_title;
using worksheet::Worksheet;

void print_ellipse_sheet(const Worksheet& w) {
  console::clear_screen();
  sheet_title("                                 Ellipse");
  sheet_line("             Long Diameter  =  ######.#### ", w.long_diameter);
  sheet_line("            Short Diameter  =  ######.#### ", w.short_diameter);
  sheet_line("                      Area  =  ######.#### ", w.area);
  sheet_line("                 Perimeter  =  ######.#### ", w.perimeter);
  console::print_line("                 [Approx.]");
}

void print_trapezoid_sheet(const Worksheet& w) {
  console::clear_screen();
  sheet_title("                                   Trapezoid         ");
  sheet_line("                  Parallel Side One  = ######.####    ", w.parallel_side1);
  sheet_line("                  Parallel Side Two  = ######.####    ", w.parallel_side2);
  sheet_line("                             Height  = ######.####     ", w.height);
  sheet_line("                               Area  = ######.####     ", w.area);
}

void solve_ellipse() {
  run_choice(choice_of("ellipse", ""));
}

void solve_trapezoid() {
  run_choice(choice_of("trapezoid", ""));
}

}  // namespace screens
