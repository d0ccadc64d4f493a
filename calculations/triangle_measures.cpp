#include "calculations/triangle_measures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace calculations {
namespace {

// Side x faces C, y faces B, z faces A: the angle facing side i is angle 2 - i.
constexpr int facing_angle(int side) {
  return 2 - side;
}

// An angle in radians from its degrees, both doubles of the pair converted.
double radians_of_pair(Degrees degrees) {
  return radians_of(degrees.high) + radians_of(degrees.low);
}

}  // namespace

std::string_view angle_kind_name(AngleKind kind) {
  switch (kind) {
    case AngleKind::acute:
      return "acute";
    case AngleKind::right:
      return "right";
    case AngleKind::obtuse:
      break;
  }
  return "obtuse";
}

std::string_view sides_kind_name(SidesKind kind) {
  switch (kind) {
    case SidesKind::scalene:
      return "scalene";
    case SidesKind::isosceles:
      return "isosceles";
    case SidesKind::equilateral:
      break;
  }
  return "equilateral";
}

void set_supplements(SolvedTriangle& t) {
  for (int i = 0; i < 3; ++i) {
    const Degrees& angle = t.angles[i];
    if (t.angle_given[i]) {
      // 180 - high is exact once the angle is 90 degrees or more, the only angles it serves.
      t.supplements[i] = {180 - angle.high, -angle.low};
    } else {
      const Degrees& one = t.angles[(i + 1) % 3];
      const Degrees& other = t.angles[(i + 2) % 3];
      t.supplements[i] = (one.high + other.high) + (one.low + other.low);
    }
  }
}

TriangleMeasures measure_triangle(const SolvedTriangle& t) {
  const std::array<double, 3>& side = t.sides;
  const double area = t.area;

  // The cosine of half the angle facing each side: of the half angle itself up to 90 degrees,
  // where it is at least cos 45 and keeps its digits; above that, the sine of half the angle's
  // distance from 180 degrees. Halving a pair of doubles is exact.
  std::array<double, 3> half_cosine{};
  for (int i = 0; i < 3; ++i) {
    const int angle = facing_angle(i);
    const Degrees& degrees = t.angles[angle];
    const Degrees& supplement = t.supplements[angle];
    half_cosine[i] = degrees.high > 90 ? sin_degrees({supplement.high / 2, supplement.low / 2})
                                       : cos_degrees({degrees.high / 2, degrees.low / 2});
  }

  std::array<double, 3> altitude{}, median{}, bisector{};
  for (int i = 0; i < 3; ++i) {
    const double p = side[i], q = side[(i + 1) % 3], r = side[(i + 2) % 3];
    // Twice the area over the side.
    altitude[i] = 2 * (area / p);
    // 4 m^2 = 2q^2 + 2r^2 - p^2 = (q - r)^2 + 4 q r cos^2(P/2): two terms that cannot cancel.
    median[i] = 0.5 * std::hypot(q - r, 2 * std::sqrt(q) * std::sqrt(r) * half_cosine[i]);
    // 2 q r cos(P/2) / (q + r), the angle's bisector as far as the side p.
    bisector[i] = 2 * half_cosine[i] * r * (q / (q + r));
  }

  TriangleMeasures m;
  m.altitude_x = altitude[0], m.altitude_y = altitude[1], m.altitude_z = altitude[2];
  m.median_x = median[0], m.median_y = median[1], m.median_z = median[2];
  // The bisector of A ends on z, of B on y, of C on x.
  m.bisector_a = bisector[2], m.bisector_b = bisector[1], m.bisector_c = bisector[0];
  // r = area / s, and R = p / (2 sin P) for the shortest side p, with sin P = 2 area / (q r).
  std::array<double, 3> sorted = side;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  const auto [a, b, c] = sorted;
  m.inradius = 2 * (area / (a + (b + c)));
  const double sine_of_smallest = 2 * (area / a) / b;
  m.circumradius =
      sine_of_smallest > 0 ? c / (2 * sine_of_smallest) : std::numeric_limits<double>::infinity();
  m.a_radians = radians_of_pair(t.angles[0]);
  m.b_radians = radians_of_pair(t.angles[1]);
  m.c_radians = radians_of_pair(t.angles[2]);
  return m;
}

}  // namespace calculations
