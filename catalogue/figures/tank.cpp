// A horizontal cylindrical tank partly filled, which only `solve` takes: from its radius or
// diameter, its length, and the liquid's depth or volume.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Horizontal Tank"),
      value("                         Radius  =  ######.####  ", "radius", &W::radius),
      value("                       Diameter  =  ######.####  ", "diameter", &W::diameter),
      value("                         Length  =  ######.####  ", "length", &W::length),
      value("                          Depth  =  ######.####  ", "depth", &W::depth),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                    Fill Volume  =  ######.####  ", "fill_volume", &W::fill_volume),
      value("                   Fill Percent  =  ######.####  ", "fill_percent", &W::fill_percent),
  }};
  return sheet;
}

// Gives halve_diameter the Refusal result a derivation must return. It has no failing case of its
// own, so it always answers taken.
Refusal halve(W& w) {
  calculations::halve_diameter(w);
  return worksheet::taken;
}

// Reads the radius and length from the worksheet, so both must be there before the call. What
// store returns goes back unchanged, so a refusal of the depth reaches the caller.
Refusal depth_from_fill(W& w) {
  return store(w.depth,
               calculations::tank_depth_from_fill(w.fill_volume, w.radius, w.length, w.pi));
}

}  // namespace

Figure tank() {
  Figure figure{"tank",
                "radius, length and depth",
                Shape::tank,
                {{0, {&unprompted_radius, &unprompted_length, &depth}, g::compute_tank, &sheet()}}};
  figure.solve_only = true;
  // The liquid's volume given stays as given: its depth is derived, the rest follows.
  add(figure, 0,
      {{{&unprompted_diameter, &unprompted_length, &depth}, halve},
       {{&unprompted_radius, &unprompted_length, &fill_volume},
        depth_from_fill,
        worksheet::no_figure,
        g::compute_tank_from_fill},
       {{&unprompted_diameter, &unprompted_length, &fill_volume},
        [](W& w) {
          // The radius has to come first, because depth_from_fill reads w.radius and not the
          // diameter. The result of halve can be dropped, as it is always taken.
          halve(w);
          return depth_from_fill(w);
        },
        worksheet::no_figure,
        g::compute_tank_from_fill}});
  figure.steps = {
      rule("radius", [](In& in) { return in("diameter") / 2; }),
      rule("diameter", [](In& in) { return 2 * in("radius"); }),
      rule("volume", [](In& in) { return pi() * square(in("radius")) * in("length"); }),
      note("depth",
           [](In& in) -> std::string {
             // The text needs the plain number, so it uses in.value, where the rules use in(...)
             // to build an expression.
             return "no closed form: the depth whose segment of the end, times the length, "
                    "holds fill_volume = " +
                    working::shown_number(in.value("fill_volume")) + ", found by a root search";
           }),
      // The liquid's end is a segment of the circle, of angle 2·arccos((r − depth) / r).
      rule("fill_volume",
           [](In& in) {
             // The angle stays in degrees for sin_deg and is turned into radians for the sector
             // term. Radius 2, length 10 and depth 1 give 2 · 60 = 120 degrees and a fill of about
             // 24.567, which is 19.55 percent of 125.664. Depth 0 gives angle 0 and no fill; a
             // depth equal to the diameter gives 360 degrees and the whole volume.
             const Expr angle = 2 * acos_deg((in("radius") - in("depth")) / in("radius"));
             return in("length") * square(in("radius")) * (angle * pi() / 180 - sin_deg(angle)) / 2;
           }),
      rule("fill_percent", [](In& in) { return 100 * in("fill_volume") / in("volume"); }),
  };
  return figure;
}

}  // namespace catalogue::figures
