#include "geometry/triangle_measures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace geometry {
namespace {

// Side x faces C, y faces B, z faces A: the angle facing side i is angle 2 - i.
constexpr int facing_angle(int side) {
  return 2 - side;
}

// A typed angle's distance from 90 degrees within the rounding of the pair of doubles that holds
// it (as the rest to 180 degrees takes it) is 90 degrees.
constexpr double pair_rounding = 0x1p-90 * 180;

// Computed sides this close (relative to the longer) are equal, and a computed angle this close
// to 90 degrees is right: their rounding, a few units in the last place, decides nothing.
constexpr double side_tolerance = 16 * std::numeric_limits<double>::epsilon();
constexpr double right_angle_tolerance = 8 * 0x1p-46;  // 8 units in the last place of 90

// A sum and its rounding error (Knuth's two-sum).
void two_sum(double a, double b, double& sum, double& error) {
  sum = a + b;
  const double b_part = sum - a;
  error = (a - (sum - b_part)) + (b - b_part);
}

// The exact sum of `terms`, rounded once: they are added into a nonoverlapping expansion
// (Shewchuk's grow-expansion, zeros dropped), whose components, summed from the smallest, give
// the sum to its last place and always with its sign.
double exact_sum(const std::array<double, 6>& terms) {
  std::array<double, 6> expansion{};  // each term adds at most one component
  std::size_t size = 0;
  for (double term : terms) {
    double carried = term;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < size; ++k) {
      double sum = 0, error = 0;
      two_sum(carried, expansion[k], sum, error);
      if (error != 0) expansion[kept++] = error;
      carried = sum;
    }
    if (carried != 0) expansion[kept++] = carried;
    size = kept;
  }
  double sum = 0;
  for (std::size_t k = 0; k < size; ++k) sum += expansion[k];
  return sum;
}

AngleKind kind_of_cosine(double cosine) {
  // The cosine of an angle within the tolerance of 90 degrees.
  static const double right_cosine = radians_of(right_angle_tolerance);
  if (std::fabs(cosine) <= right_cosine) return AngleKind::right;
  return cosine > 0 ? AngleKind::acute : AngleKind::obtuse;
}

// The kind of a triangle of three given sides by the cosine of the angle facing the longest,
// a: (b^2 + c^2 - a^2) / 2bc, its numerator exact. The sides are scaled by a power of two
// (exactly) so that a lies in [1, 2); each square is then the sum of its rounded product and
// that product's error (fma), and the six terms are added without rounding. So the one
// rounding is the quotient's, and the tolerance that decides a right angle is the computed
// angles' own: sides typed as decimals that make a right triangle (0.3, 0.4, 0.5) are doubles
// a hair off one. Two longest sides typed equal are an isosceles triangle's, whose base angles
// are acute however short the base; otherwise a shortest side below 2^-27 cannot outweigh the
// difference of the two longer squares, at least 2^-53.
AngleKind kind_of_sides(std::array<double, 3> sides) {
  std::sort(sides.begin(), sides.end(), std::greater<>());
  if (sides[0] == sides[1]) return AngleKind::acute;
  const int scale = -std::ilogb(sides[0]);
  const double a = std::ldexp(sides[0], scale);
  const double b = std::ldexp(sides[1], scale);
  const double c = std::ldexp(sides[2], scale);
  if (c < 0x1p-27) return AngleKind::obtuse;
  const double aa = a * a, bb = b * b, cc = c * c;
  const double excess =
      exact_sum({bb, std::fma(b, b, -bb), cc, std::fma(c, c, -cc), -aa, -std::fma(a, a, -aa)});
  return kind_of_cosine(excess / (2 * b * c));
}

AngleKind kind_of_typed(Degrees angle) {
  const double from_right = (90 - angle.high) - angle.low;
  if (std::fabs(from_right) <= pair_rounding) return AngleKind::right;
  return from_right < 0 ? AngleKind::obtuse : AngleKind::acute;
}

AngleKind kind_of_computed(double degrees) {
  if (std::fabs(degrees - 90) <= right_angle_tolerance) return AngleKind::right;
  return degrees > 90 ? AngleKind::obtuse : AngleKind::acute;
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

bool sides_equal(const SolvedTriangle& t, int first, int second) {
  if (t.side_given[first] && t.side_given[second]) return t.sides[first] == t.sides[second];
  const Degrees facing_first = t.angles[facing_angle(first)];
  const Degrees facing_second = t.angles[facing_angle(second)];
  if (t.angle_given[facing_angle(first)] && t.angle_given[facing_angle(second)]) {
    return facing_first.high == facing_second.high && facing_first.low == facing_second.low;
  }
  const double longer = std::max(t.sides[first], t.sides[second]);
  return std::fabs(t.sides[first] - t.sides[second]) <= side_tolerance * longer;
}

SidesKind sides_kind(const SolvedTriangle& t) {
  const int equal_pairs =
      int{sides_equal(t, 0, 1)} + int{sides_equal(t, 0, 2)} + int{sides_equal(t, 1, 2)};
  if (equal_pairs == 3) return SidesKind::equilateral;
  return equal_pairs > 0 ? SidesKind::isosceles : SidesKind::scalene;
}

AngleKind angle_kind(const SolvedTriangle& t) {
  if (t.side_given[0] && t.side_given[1] && t.side_given[2]) return kind_of_sides(t.sides);
  bool right = false;
  for (int angle = 0; angle < 3; ++angle) {
    const Degrees degrees = t.angles[angle];
    AngleKind kind = AngleKind::acute;
    if (t.angle_given[angle]) {
      kind = kind_of_typed(degrees);
    } else {
      // The angles facing two equal sides are the base angles of an isosceles triangle.
      const int side = facing_angle(angle);
      const bool base =
          sides_equal(t, side, (side + 1) % 3) || sides_equal(t, side, (side + 2) % 3);
      if (!base) kind = kind_of_computed(degrees.high + degrees.low);
    }
    if (kind == AngleKind::obtuse) return AngleKind::obtuse;
    right = right || kind == AngleKind::right;
  }
  return right ? AngleKind::right : AngleKind::acute;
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
  m.kind = angle_kind(t);
  m.sides_kind = sides_kind(t);
  return m;
}

}  // namespace geometry
