/*
 * Computes the circle family on a worksheet the caller passes in, without prompting or printing. A
 * compute function expects its givens to be in place, writes the derived fields beside them and
 * returns solved without testing its input. For an annulus sector order_radii must run first:
 * compute_annulus_sector takes radius2 as the outer radius, and the area would come out negative
 * if it were the smaller.
 */
#include <cmath>
#include <utility>

#include "figures/formulas.h"
#include "worksheet/arithmetic.h"

namespace figures {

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
  // A negative area would turn the root into NaN and carry it into the diameter and circumference.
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

Outcome compute_sector(Worksheet& w) {
  const double r = w.radius;
  const double theta = w.central_angle;
  w.area = square(r) * w.pi * theta / 360;
  w.chord_length = std::sin(theta * w.pi / 360) * 2 * r;
  w.segment_area = (theta * w.pi / 180 - std::sin(theta * w.pi / 180)) * 0.5 * r * r;
  w.chord_distance = std::cos(theta * w.pi / 360) * r;
  w.height = r - w.chord_distance;  // the middle ordinate
  w.s = theta * w.pi * r / 180;     // the arc length
  return worksheet::solved;
}

// Radii of 8 and 3 become 3 and 8; equal ones stay as they are.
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

}  // namespace figures
