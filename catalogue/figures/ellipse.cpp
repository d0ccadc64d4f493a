// The ellipse: from its long and short diameters, or (`solve` only) its area and one of them.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                 Ellipse"),
      value("             Long Diameter  =  ######.#### ", "long", &W::long_diameter),
      value("            Short Diameter  =  ######.#### ", "short", &W::short_diameter),
      value("                      Area  =  ######.#### ", "area", &W::area),
      value("                 Perimeter  =  ######.#### ", "perimeter", &W::perimeter),
      text("                 [Approx.]"),
      // The sheet's perimeter is an approximation; `solve` gives the true one after it.
      {RowKind::value,
       "           Exact Perimeter  =  ######.#### ",
       {{"perimeter_exact", &W::exact_perimeter}},
       false,
       true},
  }};
  return sheet;
}

}  // namespace

Figure ellipse() {
  Figure figure{"ellipse",
                "long and short (the diameters)",
                Shape::ellipse,
                {{0, {&long_diameter, &short_diameter}, g::compute_ellipse, &sheet()}}};
  add(figure, 0,
      {{{&area, &long_diameter},
        [](W& w) {
          return store(w.short_diameter,
                       geometry::ellipse_diameter_from_area(w.area, w.long_diameter, w.pi));
        }},
       {{&area, &short_diameter}, [](W& w) {
          return store(w.long_diameter,
                       geometry::ellipse_diameter_from_area(w.area, w.short_diameter, w.pi));
        }}});
  return figure;
}

}  // namespace catalogue::figures
