#include <cmath>
#include <utility>

#include "geometry/degrees.h"
#include "geometry/derived_givens.h"
#include "geometry/formulas.h"
#include "segment_area.h"
#include "worksheet/arithmetic.h"

namespace geometry {

using worksheet::square;

Outcome compute_circle_from_diameter(Worksheet& w) {
  w.area = square(w.diameter) * w.pi / 4;
  w.circumference = w.pi * w.diameter;
  w.radius = w.diameter / 2;
  return worksheet::solved;
}

Outcome compute_circle_from_radius(Worksheet& w) {
  w.area = square(w.radius) * w.pi;
  w.diameter = 2 * w.radius;
  w.circumference = w.pi * w.diameter;
  return worksheet::solved;
}

Outcome compute_circle_from_area(Worksheet& w) {
  w.radius = std::sqrt(w.area / w.pi);
  w.diameter = 2 * w.radius;
  w.circumference = w.pi * w.diameter;
  return worksheet::solved;
}

Outcome compute_circle_from_circumference(Worksheet& w) {
  w.diameter = w.circumference / w.pi;
  w.radius = w.diameter / 2;
  w.area = square(w.radius) * w.pi;
  return worksheet::solved;
}

namespace {

// The sector from its radius and central angle, and the angle's supplement π − θ in radians,
// which a caller may know more closely than 180° less the angle. Each quantity in a form that
// does not cancel: the middle ordinate r − r·cos(θ/2) as 2r·sin²(θ/4), the distance to the chord
// r·cos(θ/2) from the supplement once θ/2 passes 45° (where the cosine of an angle near 90° keeps
// only the digits of its argument's rounding), and θ − sin θ by its series.
Outcome sector(Worksheet& w, double supplement) {
  const double r = w.radius;
  const double degrees = w.central_angle;
  const double theta = degrees * w.pi / 180;
  w.area = square(r) * w.pi * degrees / 360;
  w.chord_length = std::sin(degrees * w.pi / 360) * 2 * r;
  w.segment_area = angle_less_sine(theta) * 0.5 * r * r;
  w.chord_distance = degrees > 90 ? std::sin(supplement / 2) * r : std::cos(theta / 2) * r;
  w.height = square(std::sin(theta / 4)) * 2 * r;  // the middle ordinate
  w.s = degrees * w.pi * r / 180;                  // the arc length
  return worksheet::solved;
}

}  // namespace

// The supplement from the typed triple when the angle is its sum, as the angle entry leaves it:
// 180° less D° M' S" in seconds, ((180 − D)·60 − M)·60 − S, is exact up to its last rounding
// (the degrees and minutes are whole), where 180° less the sum would keep the sum's rounding
// (for 179°59'59.99999964" a thousandth of the supplement). Otherwise 180° less the angle, exact
// from 90° up.
Outcome compute_sector(Worksheet& w) {
  const double typed = triple_degrees(w.entry_deg, w.entry_min, w.entry_sec);
  const double supplement_degrees =
      typed == w.central_angle
          ? (((180 - w.entry_deg) * 60 - w.entry_min) * 60 - w.entry_sec) / 3600
          : 180 - w.central_angle;
  return sector(w, supplement_degrees * w.pi / 180);
}

Outcome compute_sector_from_arc(Worksheet& w) {
  return sector(w, sector_supplement_from_arc(w.arc_length, w.radius, w.pi));
}

Outcome compute_sector_from_area(Worksheet& w) {
  return sector(w, sector_supplement_from_area(w.area, w.radius, w.pi));
}

void order_radii(Worksheet& w) {
  // The first radius is always the inner one, whatever order they were typed in.
  if (w.radius1 > w.radius2) std::swap(w.radius1, w.radius2);
}

Outcome compute_annulus_sector(Worksheet& w) {
  const double theta = w.central_angle;
  w.arc_length1 = theta * w.pi * w.radius1 / 180;
  w.arc_length2 = theta * w.pi * w.radius2 / 180;
  w.area = (w.radius2 - w.radius1) * (w.arc_length1 + w.arc_length2) * 0.5;
  return worksheet::solved;
}

}  // namespace geometry
