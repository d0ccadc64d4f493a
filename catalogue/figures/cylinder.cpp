// The cylinder: from its radius or diameter and its height, or (`solve` only) other pairs.
#include "records.h"

namespace catalogue::figures {
namespace {

// Both menu choices and the derived ones point at this one object, so it must be returned by
// reference and never rebuilt for each call.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Cylinder       "),
      value("                       Radius  =  ######.####   ", "radius", &W::radius),
      value("                     Diameter  =  ######.####   ", "diameter", &W::diameter),
      value("                       Height  =  ######.####   ", "height", &W::height),
      value("                       Volume  =  ######.####   ", "volume", &W::volume),
      value("                 Surface Area  =  ######.####   ", "surface", &W::surface_area),
  }};
  return sheet;
}

}  // namespace

Figure cylinder() {
  // The two choices differ in their first given and their calculation. The derived pairs below all
  // come to slot 1, so each must leave both a radius and a height in the worksheet.
  Figure figure{"cylinder",
                "radius or diameter, and height",
                Shape::cylinder,
                {{1, {&radius, &height}, g::compute_cylinder_from_radius, &sheet()},
                 {2, {&halved_diameter, &height}, g::compute_cylinder_from_diameter, &sheet()}}};
  // A diameter given beside a derived quantity is halved first, as the menu halves it.
  add(figure, 1,
      {{{&unprompted_volume, &height},
        [](W& w) {
          // With the height given, the radius is what is missing: a volume of 113.0973 and a
          // height of 4 give sqrt(113.0973 / (4 pi)) = 3.
          return store(w.radius,
                       calculations::cylinder_radius_from_volume(w.volume, w.height, w.pi));
        }},
       {{&unprompted_volume, &radius},
        [](W& w) {
          // Here the radius is given and the height is missing: 113.0973 / (9 pi) = 4.
          return store(w.height,
                       calculations::cylinder_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&unprompted_volume, &diameter},
        [](W& w) {
          // This must come before the height is derived, because the next call reads `w.radius`,
          // and slot 1's calculation starts from it too. A diameter of 6 leaves 3.
          w.radius = w.diameter / 2;
          return store(w.height,
                       calculations::cylinder_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&surface, &radius},
        [](W& w) {
          // The surface includes both ends, so it has to exceed 2 pi r^2 for a positive height to
          // remain.
          return store(w.height,
                       calculations::cylinder_height_from_surface(w.surface_area, w.radius, w.pi));
        }},
       {{&surface, &diameter}, [](W& w) {
          // As with the volume, the radius has to be in place before the call below reads it.
          w.radius = w.diameter / 2;
          return store(w.height,
                       calculations::cylinder_height_from_surface(w.surface_area, w.radius, w.pi));
        }}});
  figure.steps = {
      rule("radius", [](In& in) { return in("diameter") / 2; }),
      rule("radius", [](In& in) { return sqrt(in("volume") / (pi() * in("height"))); }),
      rule("height", [](In& in) { return in("volume") / (pi() * square(in("radius"))); }),
      rule("height",
           [](In& in) {
             // The two ends are taken off and the rest is divided by the circumference: a surface
             // of 42 pi with radius 3 gives (42 pi - 18 pi) / (6 pi) = 4.
             return (in("surface") - 2 * pi() * square(in("radius"))) / (2 * pi() * in("radius"));
           }),
      rule("diameter", [](In& in) { return 2 * in("radius"); }),
      rule("volume", [](In& in) { return pi() * square(in("radius")) * in("height"); }),
      rule("surface",
           [](In& in) {
             // The side is written with the diameter, pi d h, and the ends with the radius: 18 pi
             // + 24 pi = 131.9469 for radius 3 and height 4.
             return 2 * pi() * square(in("radius")) + pi() * in("diameter") * in("height");
           }),
  };
  return figure;
}

}  // namespace catalogue::figures
