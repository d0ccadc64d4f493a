// The sphere: from its radius, diameter or volume, or (`solve` only) its surface.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  // Built on the first call and kept until the program ends, so the pointer the three choices take
  // with &sheet() stays valid.
  static const Sheet sheet{{
      title("                                 Sphere"),
      value("                      Radius  =  ######.####  ", "radius", &W::radius),
      value("                    Diameter  =  ######.####  ", "diameter", &W::diameter),
      value("                      Volume  =  ######.####  ", "volume", &W::volume),
      value("                Surface Area  =  ######.####  ", "surface", &W::surface_area),
  }};
  return sheet;
}

}  // namespace

Figure sphere() {
  Figure figure{"sphere",
                "one of radius, diameter, volume",
                Shape::sphere,
                {{1, {&radius}, g::compute_sphere_from_radius, &sheet()},
                 {2, {&diameter}, g::compute_sphere_from_diameter, &sheet()},
                 {3, {&volume}, g::compute_sphere_from_volume, &sheet()}}};
  // A surface needs only to be turned into a radius, which is what the radius choice starts from.
  // With w.pi, a surface of 100 gives sqrt(100 / (4π)), about 2.8209.
  add(figure, 1, {{{&surface}, [](W& w) {
                     return store(w.radius,
                                  calculations::sphere_radius_from_surface(w.surface_area, w.pi));
                   }}});
  // The three radius rules each start from a different given, and the other quantities are written
  // from the radius alone. A volume of 33.5103 gives cbrt(8) = 2, then diameter 4 and surface
  // 50.2655.
  figure.steps = {
      rule("radius", [](In& in) { return in("diameter") / 2; }),
      rule("radius", [](In& in) { return cbrt(3 * in("volume") / (4 * pi())); }),
      rule("radius", [](In& in) { return sqrt(in("surface") / (4 * pi())); }),
      rule("diameter", [](In& in) { return 2 * in("radius"); }),
      rule("volume", [](In& in) { return 4 * pi() * power(in("radius"), 3) / 3; }),
      rule("surface", [](In& in) { return 4 * pi() * square(in("radius")); }),
  };
  return figure;
}

}  // namespace catalogue::figures
