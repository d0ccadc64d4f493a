// The torus (an O-ring), only `solve` takes: from its major radius (from its centre to the
// tube's centre) and its minor radius (the tube's).
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Torus"),
      value("                   Major Radius  =  ######.####  ", "major_radius", &W::major_radius),
      value("                   Minor Radius  =  ######.####  ", "minor_radius", &W::minor_radius),
      value("                   Inner Radius  =  ######.####  ", "inner_radius", &W::inner_radius),
      value("                   Outer Radius  =  ######.####  ", "outer_radius", &W::outer_radius),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                   Surface Area  =  ######.####  ", "surface", &W::surface_area),
  }};
  return sheet;
}

}  // namespace

Figure torus() {
  Figure figure{"torus",
                "major_radius and minor_radius",
                Shape::torus,
                {{0, {&major_radius, &minor_radius}, g::compute_torus, &sheet()}}};
  figure.solve_only = true;
  return figure;
}

}  // namespace catalogue::figures
