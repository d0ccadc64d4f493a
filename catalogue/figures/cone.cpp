// The cone: from its radius or diameter and its height, or (`solve` only) other pairs.
#include "records.h"

namespace catalogue::figures {
namespace {

// Sets up the cone around its radius and height, from which the remaining results follow. Two menu
// choices take the height with either the radius or the diameter. The added choices start from the
// volume or the slant height and one more quantity, and leave both radius and height in the
// worksheet. All of them are laid out by one sheet, whose keys the steps reuse.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Cone"),
      value("                         Radius  =  ######.####  ", "radius", &W::radius),
      value("                       Diameter  =  ######.####  ", "diameter", &W::diameter),
      value("                         Height  =  ######.####  ", "height", &W::height),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                   Slant Height  =  ######.####  ", "slant", &W::slant_height),
      value("                Lateral Surface  =  ######.####  ", "lateral_surface",
            &W::lateral_surface),
      value("                  Total Surface  =  ######.####  ", "total_surface",
            &W::total_surface),
  }};
  return sheet;
}

}  // namespace

Figure cone() {
  Figure figure{"cone",
                "radius or diameter, and height",
                Shape::cone,
                {{1, {&radius, &height}, g::compute_cone_from_radius, &sheet()},
                 {2, {&halved_diameter, &height}, g::compute_cone_from_diameter, &sheet()}}};
  // A diameter given beside a derived quantity is halved first, as the menu halves it.
  add(figure, 1,
      {{{&unprompted_volume, &height},
        [](W& w) {
          // The radius enters the volume squared, so a root is needed: volume 37.70 and height 4
          // give a square of about 9 and a radius of 3.
          return store(w.radius, calculations::cone_radius_from_volume(w.volume, w.height, w.pi));
        }},
       {{&unprompted_volume, &radius},
        [](W& w) {
          return store(w.height, calculations::cone_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&unprompted_volume, &diameter},
        [](W& w) {
          // Has to come before the next call, which reads the radius and not the diameter.
          w.radius = w.diameter / 2;
          return store(w.height, calculations::cone_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&slant, &radius},
        [](W& w) {
          // Radius and height are the legs of a right triangle with the slant as its hypotenuse,
          // so the slant has to be the longest: slant 5 and radius 3 give height 4.
          return store(w.height, calculations::cone_height_from_slant(w.slant_height, w.radius));
        }},
       {{&slant, &diameter},
        [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height, calculations::cone_height_from_slant(w.slant_height, w.radius));
        }},
       {{&slant, &height}, [](W& w) {
          return store(w.radius, calculations::cone_radius_from_slant(w.slant_height, w.height));
        }}});
  // Rules for radius come before those for height, since a given diameter must become a radius
  // before the height can use it. Volume, slant and the surfaces follow once both are known.
  figure.steps = {
      rule("radius", [](In& in) { return in("diameter") / 2; }),
      rule("radius", [](In& in) { return sqrt(3 * in("volume") / (pi() * in("height"))); }),
      rule("radius", [](In& in) { return sqrt(square(in("slant")) - square(in("height"))); }),
      rule("height", [](In& in) { return 3 * in("volume") / (pi() * square(in("radius"))); }),
      rule("height", [](In& in) { return sqrt(square(in("slant")) - square(in("radius"))); }),
      rule("diameter", [](In& in) { return 2 * in("radius"); }),
      rule("volume", [](In& in) { return pi() * square(in("radius")) * in("height") / 3; }),
      rule("slant", [](In& in) { return sqrt(square(in("radius")) + square(in("height"))); }),
      rule("lateral_surface", [](In& in) { return pi() * in("radius") * in("slant"); }),
      rule("total_surface",
           [](In& in) { return pi() * in("radius") * (in("slant") + in("radius")); }),
  };
  return figure;
}

}  // namespace catalogue::figures
