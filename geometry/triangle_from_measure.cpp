#include "geometry/triangle_from_measure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "geometry/root_search.h"

namespace geometry {
namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The angle facing side i is angle 2 - i, and the side facing angle a is side 2 - a.
constexpr int facing(int index) {
  return 2 - index;
}

double sum(Degrees d) {
  return d.high + d.low;
}

// Heron's area with the sides sorted (Kahan's arrangement); NaN for sides that make no triangle.
double area_of_sides(std::array<double, 3> s) {
  std::sort(s.begin(), s.end(), [](double a, double b) { return a > b; });
  const double a = s[0], b = s[1], c = s[2];
  const double shortfall = c - (a - b);
  if (!(c > 0) || shortfall < 0) return not_a_number;
  return 0.25 * std::sqrt((a + (b + c)) * shortfall * (c + (a - b)) * (a + (b - c)));
}

// The free angle's triangles: the sides for each value of the free angle.
using SidesOf = std::function<std::array<double, 3>(double)>;

// Every root of the measure less `value` as the free angle runs over (0, upper).
std::vector<double> search(TriangleMeasure measure, double value, const SidesOf& sides_of,
                           double upper) {
  const auto f = [&](double t) { return measure_of_sides(measure, sides_of(t)) - value; };
  constexpr double tangent_units = 64 * std::numeric_limits<double>::epsilon();
  return roots_between(f, 0, upper, tangent_units * value);
}

TrianglePart angle_part(int index, double degrees) {
  return {true, index, degrees};
}

TrianglePart side_part(int index, double length) {
  return {false, index, length};
}

// The angle or angles below 180 degrees whose sine is `sine`: one where it is 1, the acute and
// the obtuse one below that.
std::vector<TrianglePart> angles_of_sine(int index, double sine) {
  if (!(sine > 0) || sine > 1) return {};
  if (sine == 1) return {angle_part(index, 90)};
  const double acute = degrees_of(std::asin(sine));
  return {angle_part(index, acute), angle_part(index, 180 - acute)};
}

// The third side of length `r` when it closes a triangle with p and q (a flat one is none).
std::vector<TrianglePart> third_side(int index, double r, double p, double q) {
  if (!(r > std::fabs(p - q)) || !(r < p + q) || !std::isfinite(r)) return {};
  return {side_part(index, r)};
}

// A side worked out beside two typed parts, when it is a length.
std::vector<TrianglePart> positive_side(int index, double length) {
  if (!(length > 0) || !std::isfinite(length)) return {};
  return {side_part(index, length)};
}

std::vector<TrianglePart> from_root_angles(int index, const std::vector<double>& roots) {
  std::vector<TrianglePart> parts;
  for (double root : roots) parts.push_back(angle_part(index, root));
  return parts;
}

// Sides i and j of lengths p and q: the angle between them is free.
std::vector<TrianglePart> two_sides(TriangleMeasure m, double v, int i, double p, int j, double q) {
  const int k = 3 - i - j;  // the third side
  const int g = facing(k);  // the angle between p and q, facing it
  switch (m.kind) {
    case MeasureKind::area:
      return angles_of_sine(g, 2 * v / p / q);
    case MeasureKind::perimeter:
      return third_side(k, (v - p) - q, p, q);
    case MeasureKind::altitude:
      // The altitude onto one of them is the other times the sine between them.
      if (m.of == i) return angles_of_sine(g, v / q);
      if (m.of == j) return angles_of_sine(g, v / p);
      break;
    case MeasureKind::median: {
      // Four times the median's square is twice the squares of the sides beside it less the
      // square of its own.
      const double four_v2 = 4 * v * v;
      const double r2 = m.of == k   ? 2 * p * p + 2 * q * q - four_v2
                        : m.of == i ? (four_v2 + p * p - 2 * q * q) / 2
                                    : (four_v2 + q * q - 2 * p * p) / 2;
      if (!(r2 > 0)) return {};
      return third_side(k, std::sqrt(r2), p, q);
    }
    case MeasureKind::bisector:
      // The bisector between them is 2pq cos(half the angle) / (p + q).
      if (m.of == g) {
        const double cosine = v * (p + q) / (2 * p * q);
        if (!(cosine > 0 && cosine < 1)) return {};
        return {angle_part(g, 2 * degrees_of(std::acos(cosine)))};
      }
      break;
    case MeasureKind::inradius:
    case MeasureKind::circumradius:
      break;
  }
  const SidesOf sides_of = [=](double theta) {
    std::array<double, 3> s{};
    s[static_cast<std::size_t>(i)] = p;
    s[static_cast<std::size_t>(j)] = q;
    s[static_cast<std::size_t>(k)] =
        std::hypot(p - q, 2 * sin_degrees(theta / 2) * std::sqrt(p) * std::sqrt(q));
    return s;
  };
  return from_root_angles(g, search(m, v, sides_of, 180));
}

// Side i of length p and angle a (alpha) at one of its ends: the angle at its other end is free.
std::vector<TrianglePart> side_and_end_angle(TriangleMeasure m, double v, int i, double p, int a,
                                             Degrees alpha) {
  const int b = 3 - a - facing(i);  // the other end of side i
  const int j = facing(b);          // the other side at angle a
  const double sin_alpha = sin_degrees(alpha);
  switch (m.kind) {
    case MeasureKind::area:
      return positive_side(j, 2 * v / (p * sin_alpha));
    case MeasureKind::altitude:
      if (m.of == i) return positive_side(j, v / sin_alpha);
      break;
    case MeasureKind::bisector:
      // The bisector of alpha is 2pq cos(alpha/2) / (p + q).
      if (m.of == a) {
        const double cosine = cos_degrees({alpha.high / 2, alpha.low / 2});
        const double room = 2 * p * cosine - v;
        if (!(room > 0)) return {};
        return positive_side(j, v * p / room);
      }
      break;
    default:
      break;
  }
  const double upper = 180 - sum(alpha);
  const SidesOf sides_of = [=](double beta) {
    const double sin_gamma = sin_degrees(sum(alpha) + beta);
    std::array<double, 3> s{};
    s[static_cast<std::size_t>(i)] = p;
    s[static_cast<std::size_t>(facing(a))] = p * sin_alpha / sin_gamma;
    s[static_cast<std::size_t>(j)] = p * sin_degrees(beta) / sin_gamma;
    return s;
  };
  return from_root_angles(b, search(m, v, sides_of, upper));
}

// Side i of length p and the angle g (gamma) facing it: the angle at its end e1 is free, and the
// circumradius is p / (2 sin gamma) whatever it is.
std::vector<TrianglePart> side_and_facing_angle(TriangleMeasure m, double v, int i, double p, int g,
                                                Degrees gamma) {
  const int e1 = g == 0 ? 1 : 0, e2 = 3 - g - e1;
  const double sin_gamma = sin_degrees(gamma);
  const double upper = 180 - sum(gamma);
  // The two angles at the ends of p from their difference delta: (upper +- delta) / 2, the
  // two triangles mirror images of each other.
  const auto by_difference = [&](double delta) -> std::vector<TrianglePart> {
    if (!(delta >= 0) || !(delta < upper)) return {};
    if (delta == 0) return {angle_part(e1, upper / 2)};
    return {angle_part(e1, (upper + delta) / 2), angle_part(e1, (upper - delta) / 2)};
  };
  switch (m.kind) {
    case MeasureKind::area:
    case MeasureKind::altitude: {
      if (m.kind == MeasureKind::altitude && m.of != i) break;
      // The area is p^2 sin(alpha) sin(beta) / (2 sin gamma), and 2 sin(alpha) sin(beta) is
      // cos(alpha - beta) + cos(gamma).
      const double area = m.kind == MeasureKind::area ? v : v * p / 2;
      const double cosine = 4 * area * sin_gamma / (p * p) - cos_degrees(gamma);
      if (!(cosine <= 1)) return {};
      return by_difference(degrees_of(std::acos(cosine)));
    }
    case MeasureKind::perimeter: {
      // The two other sides together are 2p cos((alpha - beta) / 2) / (2 sin(gamma / 2)).
      const double cosine = (v - p) * sin_degrees({gamma.high / 2, gamma.low / 2}) / p;
      if (!(cosine <= 1)) return {};
      return by_difference(2 * degrees_of(std::acos(cosine)));
    }
    default:
      break;
  }
  const SidesOf sides_of = [=](double alpha) {
    std::array<double, 3> s{};
    s[static_cast<std::size_t>(i)] = p;
    s[static_cast<std::size_t>(facing(e1))] = p * sin_degrees(alpha) / sin_gamma;
    s[static_cast<std::size_t>(facing(e2))] = p * sin_degrees(sum(gamma) + alpha) / sin_gamma;
    return s;
  };
  return from_root_angles(e1, search(m, v, sides_of, upper));
}

// Two angles: the shape is fixed and the measure fixes its size, as it grows with the sides (the
// area with their squares). The side between the two angles is given back.
std::vector<TrianglePart> two_angles(TriangleMeasure m, double v, int a, Degrees alpha, int b,
                                     Degrees beta) {
  const int c = 3 - a - b;
  if (!(rest_to_180(alpha, beta).degrees > 0)) return {};
  const double sin_gamma = sin_of_sum_extended(alpha, beta).high;
  std::array<double, 3> unit{};
  unit[static_cast<std::size_t>(facing(c))] = 1;
  unit[static_cast<std::size_t>(facing(a))] = sin_degrees(alpha) / sin_gamma;
  unit[static_cast<std::size_t>(facing(b))] = sin_degrees(beta) / sin_gamma;
  const double of_unit = measure_of_sides(m, unit);
  const double scale = m.kind == MeasureKind::area ? std::sqrt(v / of_unit) : v / of_unit;
  return positive_side(facing(c), scale);
}

}  // namespace

double measure_of_sides(TriangleMeasure measure, const std::array<double, 3>& s) {
  const double area = area_of_sides(s);
  if (std::isnan(area)) return not_a_number;
  const auto side = [&](int index) { return s[static_cast<std::size_t>(index)]; };
  const int of = measure.of;
  switch (measure.kind) {
    case MeasureKind::area:
      return area;
    case MeasureKind::perimeter:
      return s[0] + s[1] + s[2];
    case MeasureKind::altitude:
      return 2 * area / side(of);
    case MeasureKind::median: {
      const double p = side((of + 1) % 3), q = side((of + 2) % 3), r = side(of);
      return 0.5 * std::sqrt(std::max(0.0, 2 * p * p + 2 * q * q - r * r));
    }
    case MeasureKind::bisector: {
      const int f = facing(of);
      const double p = side((f + 1) % 3), q = side((f + 2) % 3), r = side(f);
      return std::sqrt(p * q * std::max(0.0, (p + q - r)) * (p + q + r)) / (p + q);
    }
    case MeasureKind::inradius:
      return 2 * area / (s[0] + s[1] + s[2]);
    case MeasureKind::circumradius:
      return s[0] * s[1] * s[2] / (4 * area);
  }
  return not_a_number;
}

bool measure_tied(TriangleMeasure measure, const TrianglePart& first, const TrianglePart& second) {
  if (first.angle == second.angle) return false;
  const TrianglePart& side = first.angle ? second : first;
  const TrianglePart& angle = first.angle ? first : second;
  if (angle.index == facing(side.index)) return measure.kind == MeasureKind::circumradius;
  const int other_side = 3 - side.index - facing(angle.index);
  return measure.kind == MeasureKind::altitude && measure.of == other_side;
}

std::vector<TrianglePart> complete_from_measure(TriangleMeasure measure, double value,
                                                const TrianglePart& first,
                                                const TrianglePart& second) {
  if (!(value > 0) || !std::isfinite(value) || measure_tied(measure, first, second)) return {};
  if (!first.angle && !second.angle) {
    return two_sides(measure, value, first.index, first.value.high, second.index,
                     second.value.high);
  }
  if (first.angle && second.angle) {
    return two_angles(measure, value, first.index, first.value, second.index, second.value);
  }
  const TrianglePart& side = first.angle ? second : first;
  const TrianglePart& angle = first.angle ? first : second;
  if (angle.index == facing(side.index)) {
    return side_and_facing_angle(measure, value, side.index, side.value.high, angle.index,
                                 angle.value);
  }
  return side_and_end_angle(measure, value, side.index, side.value.high, angle.index, angle.value);
}
}  // namespace geometry
