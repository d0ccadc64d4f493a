// The regular polygon: from its number of sides and its side, or (`solve` only) the number
// of sides and another measure.
#include "records.h"

namespace catalogue::figures {
namespace {

// Several rows read other fields than the derivations below: the side is shown from `s` but
// derived into `length`, and the circumradius is shown from `circumscribed_radius` but given in
// `radius`. The interior angle takes its whole degrees from `entry_deg`, while its minutes and
// seconds have fields of their own.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Regular Polygon"),
      value("                  Number of Sides  =  ######     ", "sides", &W::side_count),
      value("              Length of Each Side  =  ######.####  ", "side", &W::s),
      {RowKind::value,
       "              Each Interior Angle  =  ### deg ## min ##.#### sec ",
       {{"interior_angle", &W::interior_angle, &W::entry_deg, &W::interior_angle_min,
         &W::interior_angle_sec}}},
      value("       Radius of Inscribed Circle  =  ######.#### ", "apothem", &W::inscribed_radius),
      value("   Radius of Circumscribed Circle  =  ######.#### ", "circumradius",
            &W::circumscribed_radius),
      value("                             Area  =  ######.#### ", "area", &W::area),
      value("                        Perimeter  =  ######.#### ", "perimeter",
            &W::polygon_perimeter),
  }};
  return sheet;
}

}  // namespace

Figure polygon() {
  Figure figure{"polygon",
                "sides (a whole number) and side",
                Shape::polygon,
                {{0, {&side_count, &polygon_side}, g::compute_regular_polygon, &sheet()}}};
  // The polygon's side is the length its calculation reads.
  add(figure, 0,
      {{{&side_count, &perimeter},
        [](W& w) {
          // The perimeter is shared equally among the sides: 24 over 6 sides gives 4. The number
          // of sides is a given in all these pairs, so only the side has to be found.
          return store(w.length,
                       calculations::polygon_side_from_perimeter(w.perimeter, w.side_count));
        }},
       {{&side_count, &area},
        [](W& w) {
          // For a square of area 16 the result is sqrt(4 * 16 * tan 45° / 4) = 4.
          return store(w.length, calculations::polygon_side_from_area(w.area, w.side_count));
        }},
       {{&side_count, &apothem},
        [](W& w) {
          // The apothem reaches the middle of a side, so half the side is apothem * tan(180° / n):
          // 2 with 4 sides gives 4.
          return store(w.length,
                       calculations::polygon_side_from_apothem(w.inscribed_radius, w.side_count));
        }},
       {{&side_count, &circumradius}, [](W& w) {
          // The circumradius reaches a corner, so the sine replaces the tangent: 4 with 6 sides
          // gives 2 * 4 * sin 30° = 4.
          return store(w.length,
                       calculations::polygon_side_from_circumradius(w.radius, w.side_count));
        }}});
  // In these relations 180° / sides is half the angle that one side takes up at the centre, 30°
  // for a hexagon. It splits each of the polygon's triangles into two right-angled ones.
  figure.steps = {
      rule("side", [](In& in) { return in("perimeter") / in("sides"); }),
      rule("side",
           [](In& in) {
             // This is the area relation below solved for the side, so a change to one needs the
             // same change in the other.
             return sqrt(4 * in("area") * tan_deg(half_turn() / in("sides")) / in("sides"));
           }),
      rule("side", [](In& in) { return 2 * in("apothem") * tan_deg(half_turn() / in("sides")); }),
      rule("side",
           [](In& in) { return 2 * in("circumradius") * sin_deg(half_turn() / in("sides")); }),
      rule("interior_angle", [](In& in) { return (in("sides") - 2) * half_turn() / in("sides"); }),
      rule("apothem", [](In& in) { return in("side") / (2 * tan_deg(half_turn() / in("sides"))); }),
      rule("circumradius",
           [](In& in) { return in("side") / (2 * sin_deg(half_turn() / in("sides"))); }),
      rule("area",
           [](In& in) {
             // A hexagon of side 4 gives 6 * 16 / (4 tan 30°) = 41.5692.
             return in("sides") * square(in("side")) / (4 * tan_deg(half_turn() / in("sides")));
           }),
      rule("perimeter", [](In& in) { return in("sides") * in("side"); }),
  };
  return figure;
}

}  // namespace catalogue::figures
