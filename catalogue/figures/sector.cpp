// A sector of a circle: from its radius and central angle, or (`solve` only) other pairs.
#include "records.h"

namespace catalogue::figures {
namespace {

// The middle ordinate is read from `height` and the arc from `s`, whereas the derivations below
// take a given arc from `arc_length`. The angle is shown as degrees, minutes and seconds only.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                   Sector                     "),
      value("                              Radius  =   ######.####     ", "radius", &W::radius),
      {RowKind::value,
       "                       Central Angle  =   ### deg ## min ##.#### sec   ",
       {central_angle()}},
      value("                      Area of Sector  =   ######.####     ", "area", &W::area),
      value("                     Area of Segment  =   ######.####     ", "segment_area",
            &W::segment_area),
      value("                     Length of Chord  =   ######.####     ", "chord_length",
            &W::chord_length),
      value("       Distance from Center to Chord  =   ######.####     ", "chord_distance",
            &W::chord_distance),
      value("                     Middle Ordinate  =   ######.####     ", "middle_ordinate",
            &W::height),
      value("                       Length of Arc  =   ######.####     ", "arc", &W::s),
  }};
  return sheet;
}

}  // namespace

Figure sector() {
  // The single menu choice is in slot 5, not 0 or 1, and the call to `add` must use the same
  // number.
  Figure figure{"sector",
                "radius and angle",
                Shape::sector,
                {{5, {&radius, &sector_angle}, g::compute_sector, &sheet()}}};
  // From the radius the angle's supplement is known more closely than from the derived angle:
  // those two take calculations of their own.
  add(figure, 5,
      {{{&radius, &arc},
        [](W& w) {
          // An arc of 15.7080 on a radius of 10 gives 15.7080 * 180 / (10 pi) = 90°. `store_angle`
          // fills the decimal angle and its triple together, so the two agree.
          return store_angle(w, calculations::sector_angle_from_arc(w.arc_length, w.radius, w.pi));
        },
        {"Arc too long for the radius!"},
        calculations::compute_sector_from_arc},
       {{&radius, &area},
        [](W& w) {
          // The area grows with the square of the radius: 78.5398 on a radius of 10 gives 78.5398
          // * 360 / (100 pi) = 90°.
          return store_angle(w, calculations::sector_angle_from_area(w.area, w.radius, w.pi));
        },
        {"Area too large for the radius!"},
        calculations::compute_sector_from_area},
       {{&sector_angle, &arc},
        [](W& w) {
          // With the angle given, the radius is a plain length, so `store` is enough and slot 5's
          // own calculation follows.
          return store(w.radius,
                       calculations::sector_radius_from_arc(w.arc_length, w.central_angle, w.pi));
        }},
       {{&sector_angle, &area}, [](W& w) {
          // The area relation solved for the radius: 78.5398 at 90° gives sqrt(100) = 10.
          return store(w.radius,
                       calculations::sector_radius_from_area(w.area, w.central_angle, w.pi));
        }}});
  // Two relations lead to the angle and two to the radius, one each from the arc and from the
  // area, to match the four derived pairs. The rest start from radius and angle; the chord's
  // distance and the middle ordinate add up to the radius, 7.0711 + 2.9289 = 10 at 90°.
  figure.steps = {
      rule("angle", [](In& in) { return in("arc") * 180 / (pi() * in("radius")); }),
      rule("angle", [](In& in) { return in("area") * 360 / (pi() * square(in("radius"))); }),
      rule("radius", [](In& in) { return in("arc") * 180 / (pi() * in("angle")); }),
      rule("radius", [](In& in) { return sqrt(in("area") * 360 / (pi() * in("angle"))); }),
      rule("area", [](In& in) { return pi() * square(in("radius")) * in("angle") / 360; }),
      rule("segment_area",
           [](In& in) {
             // The sector less its triangle. The first term needs the angle in radians, hence pi /
             // 180, while `sin_deg` takes degrees: 100 * (1.5708 - 1) / 2 = 28.54 for radius 10
             // and 90°.
             return square(in("radius")) * (in("angle") * pi() / 180 - sin_deg(in("angle"))) / 2;
           }),
      rule("chord_length", [](In& in) { return 2 * in("radius") * sin_deg(in("angle") / 2); }),
      rule("chord_distance", [](In& in) { return in("radius") * cos_deg(in("angle") / 2); }),
      rule("middle_ordinate", [](In& in) { return in("radius") * (1 - cos_deg(in("angle") / 2)); }),
      rule("arc", [](In& in) { return pi() * in("radius") * in("angle") / 180; }),
  };
  return figure;
}

}  // namespace catalogue::figures
