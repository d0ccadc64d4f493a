#include "calculations/triangle_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calculations {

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

namespace {

// Sums, differences and products in pairs of doubles, and a pair rounded once.
Degrees plus(Degrees a, Degrees b) {
  return pair_sum(a, b);
}
Degrees minus(Degrees a, Degrees b) {
  return pair_sum(a, {-b.high, -b.low});
}
Degrees times(Degrees a, Degrees b) {
  return pair_product(a, b);
}

}  // namespace

TrianglePoints corner_points(PlanePoint a, PlanePoint b, PlanePoint c) {
  // The ways from B to A (u) and to C (v), exactly.
  const Degrees ux = minus(a.x, b.x), uy = minus(a.y, b.y);
  const Degrees vx = minus(c.x, b.x), vy = minus(c.y, b.y);
  const auto from_b = [&](Degrees dx, Degrees dy) {
    return PlanePoint{plus(b.x, dx).high, plus(b.y, dy).high};
  };
  TrianglePoints p;
  p.a = a;
  p.b = b;
  p.c = c;
  p.centroid = from_b(pair_quotient(plus(ux, vx), 3), pair_quotient(plus(uy, vy), 3));
  // The incenter: the corners weighted by the sides facing them.
  const double side_a = std::hypot(c.x - b.x, c.y - b.y), side_b = std::hypot(a.x - c.x, a.y - c.y);
  const double side_c = std::hypot(a.x - b.x, a.y - b.y);
  const Degrees perimeter = plus(plus(side_a, side_b), side_c);
  p.incenter = from_b(pair_quotient(plus(times(side_a, ux), times(side_c, vx)), perimeter),
                      pair_quotient(plus(times(side_a, uy), times(side_c, vy)), perimeter));
  // The circumcenter where the perpendicular bisectors of u and v meet; the orthocenter 3G - 2O,
  // that is u + v less twice the circumcenter, from B.
  const Degrees cross = times(minus(times(ux, vy), times(uy, vx)), 2);
  const Degrees uu = plus(times(ux, ux), times(uy, uy)), vv = plus(times(vx, vx), times(vy, vy));
  const Degrees ox = pair_quotient(minus(times(uu, vy), times(vv, uy)), cross);
  const Degrees oy = pair_quotient(minus(times(vv, ux), times(uu, vx)), cross);
  p.circumcenter = from_b(ox, oy);
  p.orthocenter = from_b(minus(plus(ux, vx), times(ox, 2)), minus(plus(uy, vy), times(oy, 2)));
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

}  // namespace calculations
