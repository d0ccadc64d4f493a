// The ellipse: from its long and short diameters, or (`solve` only) its area and one of them.
#include "records.h"

namespace catalogue::figures {
namespace {

// The two perimeters are bound to separate fields, so the approximate value and the exact one can
// stand on the same sheet without one replacing the other.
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
  // The only menu choice sits in slot 0, and `via` must name that slot for its calculation and
  // sheet to be found.
  add(figure, 0,
      {{{&area, &long_diameter},
        [](W& w) {
          // The area is symmetrical in the two diameters, so one formula finds either from the
          // other: an area of 18.8496 and a long diameter of 6 give 4 * 18.8496 / (6 pi) = 4.
          return store(w.short_diameter,
                       calculations::ellipse_diameter_from_area(w.area, w.long_diameter, w.pi));
        }},
       {{&area, &short_diameter}, [](W& w) {
          // The same call with the roles exchanged: the short diameter goes in and the long one is
          // stored.
          return store(w.long_diameter,
                       calculations::ellipse_diameter_from_area(w.area, w.short_diameter, w.pi));
        }}});
  figure.steps = {
      rule("short", [](In& in) { return 4 * in("area") / (pi() * in("long")); }),
      rule("long", [](In& in) { return 4 * in("area") / (pi() * in("short")); }),
      rule("area", [](In& in) { return pi() * in("long") * in("short") / 4; }),
      rule("perimeter",
           [](In& in) {
             // This is the root mean square of the semi-axes times 2 pi. Diameters 6 and 4 give 2
             // pi sqrt(6.5) = 16.0190, a little above the true 15.8654; for equal diameters it is
             // the exact circumference.
             return 2 * pi() * sqrt((square(in("long") / 2) + square(in("short") / 2)) / 2);
           }),
      note("perimeter_exact",
           [](In&) -> std::string {
             // A note takes the place of a relation here, as there is no finite expression to
             // write out with its numbers.
             return "no closed form: the complete elliptic integral of the second kind, by the "
                    "arithmetic-geometric mean of the semi-axes";
           }),
  };
  return figure;
}

}  // namespace catalogue::figures
