#include "calculations/triangle_from_measure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "calculations/root_search.h"

namespace calculations {
namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The angle facing side i is angle 2 - i, and the side facing angle a is side 2 - a.
constexpr int facing(int index) {
  return 2 - index;
}

double sum(Degrees d) {
  return d.high + d.low;
}

// A triangle as the measures are worked out from: its sides (x, y, z), and the sine and the
// cosine of half of each angle (A, B, C), each formed from the angles themselves, so that a thin
// or flat triangle's measures keep their digits where its sides alone would lose them.
struct Shape {
  std::array<double, 3> side{}, sine{}, half_cosine{};
};

double at(const std::array<double, 3>& values, int index) {
  return values[static_cast<std::size_t>(index)];
}

// The measure of a shape: the area from two sides and the sine between them, the medians and
// bisectors from the cosines of the half angles (four times a median's square is (q - r)^2 + 4qr
// cos^2(P/2), with no difference that cancels), the circumradius from the longest side.
double measure_of_shape(TriangleMeasure m, const Shape& t) {
  const auto side = [&](int i) { return at(t.side, i); };
  const double area = 0.5 * side(0) * side(1) * at(t.sine, 0);  // x and y meet at A
  const double perimeter = (side(0) + side(1)) + side(2);
  // The angle `angle` and the two sides at it.
  const auto beside = [&](int angle, double& q, double& r) {
    q = side((facing(angle) + 1) % 3);
    r = side((facing(angle) + 2) % 3);
  };
  double q = 0, r = 0;
  switch (m.kind) {
    case MeasureKind::area:
      return area;
    case MeasureKind::perimeter:
      return perimeter;
    case MeasureKind::altitude:
      return 2 * area / side(m.of);
    case MeasureKind::median: {
      const int angle = facing(m.of);
      beside(angle, q, r);
      const double half = at(t.half_cosine, angle);
      return 0.5 * std::sqrt((q - r) * (q - r) + 4 * q * r * half * half);
    }
    case MeasureKind::bisector:
      beside(m.of, q, r);
      return 2 * q * r * at(t.half_cosine, m.of) / (q + r);
    case MeasureKind::inradius:
      return 2 * area / perimeter;
    case MeasureKind::circumradius: {
      const int longest =
          static_cast<int>(std::max_element(t.side.begin(), t.side.end()) - t.side.begin());
      return side(longest) / (2 * at(t.sine, facing(longest)));
    }
  }
  return not_a_number;
}

// The shape of three angles (degrees, the third the rest of the other two to 180) with side
// `known` of length `length`: the other sides by the law of sines.
Shape shape_of_angles(const std::array<Degrees, 3>& angles, const std::array<double, 3>& sines,
                      int known, double length) {
  Shape t;
  t.sine = sines;
  for (int k = 0; k < 3; ++k) {
    const Degrees& a = angles[static_cast<std::size_t>(k)];
    t.half_cosine[static_cast<std::size_t>(k)] = cos_degrees({a.high / 2, a.low / 2});
    t.side[static_cast<std::size_t>(facing(k))] = length * at(sines, k) / at(sines, facing(known));
  }
  return t;
}

// The shape of two typed angles a and b and the side `known`: the third angle is their rest.
Shape shape_of_two_angles(int a, Degrees alpha, int b, Degrees beta, int known, double length) {
  const int c = 3 - a - b;
  std::array<Degrees, 3> angles{0, 0, 0};
  std::array<double, 3> sines{};
  angles[static_cast<std::size_t>(a)] = alpha;
  angles[static_cast<std::size_t>(b)] = beta;
  angles[static_cast<std::size_t>(c)] = rest_to_180(alpha, beta).degrees;
  sines[static_cast<std::size_t>(a)] = sin_degrees(alpha);
  sines[static_cast<std::size_t>(b)] = sin_degrees(beta);
  sines[static_cast<std::size_t>(c)] = sin_of_sum_extended(alpha, beta).high;
  return shape_of_angles(angles, sines, known, length);
}

// The free angle's triangles: the shape for each value of the free angle.
using ShapeOf = std::function<Shape(double)>;

// Every root of the measure less `value` as the free angle runs over (0, upper).
std::vector<double> search(TriangleMeasure measure, double value, const ShapeOf& shape_of,
                           double upper) {
  const auto f = [&](double t) {
    // No triangle where the free angle leaves nothing of 180 degrees (the grid's last points
    // may round onto the end).
    if (!(rest_to_180(t, 180 - upper).degrees > 0)) return not_a_number;
    return measure_of_shape(measure, shape_of(t)) - value;
  };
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
  // The third side as the law of cosines gives it without cancelling, the angles facing p and q
  // by atan2(own sin C, (other - own) + 2 own sin^2(C/2)).
  const ShapeOf shape_of = [=](double theta) {
    Shape t;
    const double sine = sin_degrees(theta), half_sine = sin_degrees(theta / 2);
    const double r = std::hypot(p - q, 2 * half_sine * std::sqrt(p) * std::sqrt(q));
    t.side[static_cast<std::size_t>(i)] = p;
    t.side[static_cast<std::size_t>(j)] = q;
    t.side[static_cast<std::size_t>(k)] = r;
    const auto facing_angle = [&](double own, double other) {
      return degrees_of(std::atan2(own * sine, (other - own) + 2 * own * half_sine * half_sine));
    };
    t.sine[static_cast<std::size_t>(g)] = sine;
    t.half_cosine[static_cast<std::size_t>(g)] = cos_degrees(theta / 2);
    for (const auto& [own, other, index] : {std::tuple{p, q, i}, std::tuple{q, p, j}}) {
      t.sine[static_cast<std::size_t>(facing(index))] = own * sine / r;
      t.half_cosine[static_cast<std::size_t>(facing(index))] =
          cos_degrees(facing_angle(own, other) / 2);
    }
    return t;
  };
  return from_root_angles(g, search(m, v, shape_of, 180));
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
  const ShapeOf shape_of = [=](double beta) {
    return shape_of_two_angles(a, alpha, b, beta, i, p);
  };
  return from_root_angles(b, search(m, v, shape_of, upper));
}

// Side i of length p and the angle g (gamma) facing it: the angle at its end e1 is free, and the
// circumradius is p / (2 sin gamma) whatever it is.
std::vector<TrianglePart> side_and_facing_angle(TriangleMeasure m, double v, int i, double p, int g,
                                                Degrees gamma) {
  const int e1 = g == 0 ? 1 : 0;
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
  const ShapeOf shape_of = [=](double alpha) {
    return shape_of_two_angles(g, gamma, e1, alpha, i, p);
  };
  return from_root_angles(e1, search(m, v, shape_of, upper));
}

// Two angles: the shape is fixed and the measure fixes its size, as it grows with the sides (the
// area with their squares). The side between the two angles is given back.
std::vector<TrianglePart> two_angles(TriangleMeasure m, double v, int a, Degrees alpha, int b,
                                     Degrees beta) {
  const int c = 3 - a - b;
  if (!(rest_to_180(alpha, beta).degrees > 0)) return {};
  const double of_unit = measure_of_shape(m, shape_of_two_angles(a, alpha, b, beta, facing(c), 1));
  const double scale = m.kind == MeasureKind::area ? std::sqrt(v / of_unit) : v / of_unit;
  return positive_side(facing(c), scale);
}

}  // namespace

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
}  // namespace calculations
