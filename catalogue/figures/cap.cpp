// The spherical cap (a dome, a spherical tank's fill), only `solve` takes: from the sphere's
// radius or the cap's base radius, and the cap's height.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Spherical Cap"),
      value("                  Sphere Radius  =  ######.####  ", "radius", &W::radius),
      value("                     Cap Height  =  ######.####  ", "height", &W::height),
      value("                    Base Radius  =  ######.####  ", "base_radius", &W::base_radius),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                 Curved Surface  =  ######.####  ", "surface", &W::surface_area),
      value("                  Total Surface  =  ######.####  ", "total_surface",
            &W::total_surface),
  }};
  return sheet;
}

}  // namespace

Figure cap() {
  Figure figure{"cap",
                "radius and height",
                Shape::cap,
                {{0, {&unprompted_radius, &unprompted_height}, g::compute_cap, &sheet()}}};
  figure.solve_only = true;
  // The base radius stays as given; the sphere's radius is derived beside it.
  add(figure, 0,
      {{{&base_radius, &unprompted_height},
        [](W& w) {
          return store(w.radius, calculations::cap_radius_from_base(w.base_radius, w.height));
        },
        worksheet::no_figure,
        g::compute_cap_from_base_radius}});
  figure.steps = {
      rule("radius",
           [](In& in) {
             return (square(in("base_radius")) + square(in("height"))) / (2 * in("height"));
           }),
      rule("base_radius",
           [](In& in) { return sqrt(in("height") * (2 * in("radius") - in("height"))); }),
      rule("volume",
           [](In& in) {
             return pi() * square(in("height")) * (3 * in("radius") - in("height")) / 3;
           }),
      rule("surface", [](In& in) { return 2 * pi() * in("radius") * in("height"); }),
      rule("total_surface",
           [](In& in) { return pi() * in("height") * (4 * in("radius") - in("height")); }),
  };
  return figure;
}

}  // namespace catalogue::figures
