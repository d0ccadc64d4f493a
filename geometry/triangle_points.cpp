#include "geometry/triangle_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

TrianglePoints standard_points(const std::array<double, 3>& sides,
                               const std::array<double, 3>& angles, const TriangleMeasures& m) {
  const double x = sides[0], y = sides[1], z = sides[2];
  const double cos_a = cos_degrees(angles[0]), cos_b = cos_degrees(angles[1]);
  const double cos_c = cos_degrees(angles[2]);
  const double half_cos_b = cos_degrees(angles[1] / 2);
  TrianglePoints p;
  p.b = {0, 0};
  p.c = {z, 0};
  p.a = {x * cos_b, m.altitude_z};
  p.centroid = {(p.a.x + z) / 3, p.a.y / 3};
  p.incenter = {2 * x * z * half_cos_b * half_cos_b / ((x + y) + z), m.inradius};
  p.circumcenter = {z / 2, m.circumradius * cos_a};
  p.orthocenter = {p.a.x, 2 * m.circumradius * cos_b * cos_c};
  return p;
}

TrianglePoints points_in_frame(const TrianglePoints& standard, PlanePoint a, PlanePoint b,
                               PlanePoint c) {
  // The unit vector from B to C, and the one across it towards A.
  const double length = std::hypot(c.x - b.x, c.y - b.y);
  const PlanePoint along{(c.x - b.x) / length, (c.y - b.y) / length};
  const double side = along.x * (a.y - b.y) - along.y * (a.x - b.x);
  const double turn = side < 0 ? -1 : 1;
  const PlanePoint across{-along.y * turn, along.x * turn};
  const auto moved = [&](PlanePoint p) {
    return PlanePoint{b.x + p.x * along.x + p.y * across.x, b.y + p.x * along.y + p.y * across.y};
  };
  TrianglePoints p;
  p.a = a;
  p.b = b;
  p.c = c;
  p.centroid = moved(standard.centroid);
  p.incenter = moved(standard.incenter);
  p.circumcenter = moved(standard.circumcenter);
  p.orthocenter = moved(standard.orthocenter);
  return p;
}

bool corners_collinear(PlanePoint a, PlanePoint b, PlanePoint c) {
  const PlanePoint u{b.x - a.x, b.y - a.y}, v{c.x - a.x, c.y - a.y};
  const double cross = u.x * v.y - u.y * v.x;
  // Each coordinate holds its typed decimal to half a unit in its last place: the differences
  // to that of the largest, and the cross product to that times the lengths, plus its own.
  const double largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y),
                                   std::fabs(c.x), std::fabs(c.y)});
  const double lu = std::hypot(u.x, u.y), lv = std::hypot(v.x, v.y);
  constexpr double eps = std::numeric_limits<double>::epsilon();
  return std::fabs(cross) <= 8 * eps * (largest * (lu + lv) + lu * lv);
}

}  // namespace geometry
