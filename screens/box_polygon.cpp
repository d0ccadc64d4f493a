#include "screens/box_polygon.h"

#include "console/console.h"
#include "entry/result_sheet.h"
#include "geometry/formulas.h"
#include "screens/catalogue.h"

namespace screens {

using entry::sheet_line;
using entry::sheet_title;
using worksheet::Worksheet;

void print_box_sheet(const Worksheet& w) {
  console::clear_screen();
  sheet_title("                           Rectangular Box        ");
  sheet_line("                      Length  =  ######.####   ", w.length);
  sheet_line("                       Width  =  ######.####   ", w.width);
  sheet_line("                      Height  =  ######.####   ", w.height);
  sheet_line("                      Volume  =  ######.####   ", w.volume);
  sheet_line("                    Diagonal  =  ######.####   ", w.diagonal);
  sheet_line("                Surface Area  =  ######.####   ", w.surface_area);
}

void print_polygon_sheet(const Worksheet& w) {
  const geometry::PolygonShape shape = geometry::polygon_shape(w);
  console::clear_screen();
  sheet_title("                                Regular Polygon");
  sheet_line("                  Number of Sides  =  ######     ", w.side_count);
  sheet_line("              Length of Each Side  =  ######.####  ", w.s);
  sheet_line("              Each Interior Angle  =  ### deg ## min ##.#### sec ", w.entry_deg,
             shape.minutes, shape.seconds);
  sheet_line("       Radius of Inscribed Circle  =  ######.#### ", shape.inscribed_radius);
  sheet_line("   Radius of Circumscribed Circle  =  ######.#### ", shape.circumscribed_radius);
  sheet_line("                             Area  =  ######.#### ", w.area);
  sheet_line("                        Perimeter  =  ######.#### ", shape.perimeter);
}

void solve_rectangular_box() {
  run_choice(choice_of("box", ""));
}

void solve_regular_polygon() {
  run_choice(choice_of("polygon", ""));
}

}  // namespace screens
