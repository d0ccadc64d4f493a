// The frustum of a cone (a cone cut parallel to its base), only `solve` takes: from its two
// radii, in either order, and its height, its volume or its slant height.
#include "records.h"

namespace catalogue::figures {
namespace {

// All the frustum's choices share this sheet, and the radii keep the order in which they were
// given, since their rows are bound to `radius1` and `radius2` separately.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Frustum of a Cone"),
      value("                       Radius 1  =  ######.####  ", "radius1", &W::radius1),
      value("                       Radius 2  =  ######.####  ", "radius2", &W::radius2),
      value("                         Height  =  ######.####  ", "height", &W::height),
      value("                   Slant Height  =  ######.####  ", "slant", &W::slant_height),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                Lateral Surface  =  ######.####  ", "lateral_surface",
            &W::lateral_surface),
      value("                  Total Surface  =  ######.####  ", "total_surface",
            &W::total_surface),
  }};
  return sheet;
}

}  // namespace

Figure frustum() {
  Figure figure{"frustum",
                "radius1, radius2 and height",
                Shape::frustum,
                {{0,
                  {&unprompted_radius1, &unprompted_radius2, &unprompted_height},
                  g::compute_frustum,
                  &sheet()}}};
  figure.solve_only = true;
  // Both additions supply only the missing height. The radii are already givens of slot 0, so its
  // calculation can run as soon as `w.height` is stored.
  add(figure, 0,
      {{{&unprompted_volume, &unprompted_radius1, &unprompted_radius2},
        [](W& w) {
          // Radii 3 and 6 with a volume of 84 pi give a height of 3 * 84 pi / (pi * 63) = 4.
          return store(w.height, calculations::frustum_height_from_volume(w.volume, w.radius1,
                                                                          w.radius2, w.pi));
        }},
       {{&slant, &unprompted_radius1, &unprompted_radius2}, [](W& w) {
          // The slant height is the hypotenuse over the height and the difference of the radii, so
          // it must be longer than that difference: 5 with radii 3 and 6 gives sqrt(25 - 9) = 4.
          return store(w.height, calculations::frustum_height_from_slant(w.slant_height, w.radius1,
                                                                         w.radius2));
        }}});
  figure.steps = {
      rule("height",
           [](In& in) {
             // The sum a^2 + ab + b^2 is the same whichever radius comes first. With equal radii
             // it becomes 3a^2 and the relation turns into the cylinder's, volume / (pi a^2).
             const Expr a = in("radius1"), b = in("radius2");
             return 3 * in("volume") / (pi() * (square(a) + a * b + square(b)));
           }),
      rule(
          "height",
          [](In& in) { return sqrt(square(in("slant")) - square(in("radius1") - in("radius2"))); }),
      rule("slant",
           [](In& in) {
             // The difference is squared, so its sign, and with it the order of the radii, does
             // not matter.
             return sqrt(square(in("height")) + square(in("radius1") - in("radius2")));
           }),
      rule("volume",
           [](In& in) {
             const Expr a = in("radius1"), b = in("radius2");
             // This is the inverse of the height relation above, and the two must change together:
             // 4 pi * 63 / 3 = 84 pi for radii 3 and 6 and height 4.
             return pi() * in("height") * (square(a) + a * b + square(b)) / 3;
           }),
      rule("lateral_surface",
           [](In& in) { return pi() * (in("radius1") + in("radius2")) * in("slant"); }),
      rule("total_surface",
           [](In& in) {
             // Both ends are added to the lateral surface, which has a relation of its own: with
             // slant height 5 that is 45 pi + 45 pi = 282.7433.
             return in("lateral_surface") + pi() * (square(in("radius1")) + square(in("radius2")));
           }),
  };
  return figure;
}

}  // namespace catalogue::figures
