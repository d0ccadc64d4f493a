#include <cmath>

#include "calculations/degree_trig.h"
#include "calculations/degrees.h"
#include "calculations/derived_givens.h"
#include "calculations/formulas.h"
#include "worksheet/arithmetic.h"

namespace calculations {

using worksheet::square;

Outcome compute_ellipse(Worksheet& w) {
  // The diameters need not come in order: both formulas are symmetric in the semi-axes.
  const double a = w.long_diameter / 2;
  const double b = w.short_diameter / 2;
  w.area = a * w.pi * b;
  // The root-mean-square approximation 2π√((a² + b²) / 2), hence "[Approx.]" on the sheet.
  w.perimeter = std::sqrt((square(a) + square(b)) * 0.5) * 2 * w.pi;
  w.exact_perimeter = ellipse_perimeter(w.long_diameter, w.short_diameter, w.pi);
  return worksheet::solved;
}

Outcome compute_trapezoid(Worksheet& w) {
  w.area = (w.parallel_side1 + w.parallel_side2) * 0.5 * w.height;
  return worksheet::solved;
}

PolygonShape polygon_shape(const Worksheet& w) {
  const double n = w.side_count;
  const double side = w.length;
  PolygonShape shape{};
  shape.interior_angle = (n * 180 + (-360)) / n;
  split_degrees(shape.interior_angle, shape.whole_degrees, shape.minutes, shape.seconds);
  // Half the central angle of one side, 180/n degrees, whose sine and cosine are exact where the
  // degrees make them so (a hexagon's side is its circumradius).
  const Degrees half_central = polygon_half_angle(n);
  const double sine = sin_degrees(half_central);
  const double tangent = sine / cos_degrees(half_central);
  shape.inscribed_radius = side / (tangent * 2);
  shape.circumscribed_radius = side / (sine * 2);
  shape.area = square(shape.inscribed_radius) * tangent * n;
  shape.perimeter = w.side_count * side;
  return shape;
}

Outcome compute_regular_polygon(Worksheet& w) {
  const PolygonShape shape = polygon_shape(w);
  w.entry_deg = shape.whole_degrees;
  w.s = w.length;
  w.area = shape.area;
  w.interior_angle = shape.interior_angle;
  w.interior_angle_min = shape.minutes;
  w.interior_angle_sec = shape.seconds;
  w.inscribed_radius = shape.inscribed_radius;
  w.circumscribed_radius = shape.circumscribed_radius;
  w.polygon_perimeter = shape.perimeter;
  return worksheet::solved;
}

}  // namespace calculations
