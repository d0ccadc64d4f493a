#include <cmath>

#include "calculations/degree_trig.h"
#include "calculations/degrees.h"
#include "calculations/derived_givens.h"
#include "calculations/formulas.h"

namespace calculations {
namespace {

// 180 degrees less D° M' S", part by part: the seconds borrow from the minutes and the minutes
// from the degrees, so the two triples add up to 180° as their parts stand.
void supplement_triple(const Worksheet& w, double& degrees, double& minutes, double& seconds) {
  const bool seconds_borrow = w.entry_sec > 0;
  seconds = seconds_borrow ? 60 - w.entry_sec : 0;
  const double taken_minutes = w.entry_min + (seconds_borrow ? 1 : 0);
  const bool minutes_borrow = taken_minutes > 0;
  minutes = minutes_borrow ? 60 - taken_minutes : 0;
  degrees = 180 - w.entry_deg - (minutes_borrow ? 1 : 0);
}

void store_supplement(Worksheet& w, double decimal_degrees) {
  w.angle2 = decimal_degrees;
  supplement_triple(w, w.angle2_deg, w.angle2_min, w.angle2_sec);
}

// The sides a and b with the angle between them, its sine and cosine, and the sine and cosine
// of its half.
struct SidesAndAngle {
  double a, b, sine, cosine, half_sine, half_cosine;
};

SidesAndAngle sides_and_angle(double a, double b, Degrees angle) {
  const Degrees half{angle.high / 2, angle.low / 2};
  return {a, b, sin_degrees(angle), cos_degrees(angle), sin_degrees(half), cos_degrees(half)};
}

// √(ab), exact for equal sides; apart where the product would leave the doubles' range.
double geometric_mean(double a, double b) {
  const double product = a * b;
  if (std::isnormal(product)) return std::sqrt(product);
  return std::sqrt(a) * std::sqrt(b);
}

// The diagonals, each in a form of positive terms only. The one facing the angle,
// √(a² + b² − 2ab cos θ), is the hypotenuse of a − b cos θ and b sin θ; that sum cancels once
// the angle is acute, and it is then (a − b)² + 4ab sin²(θ/2). The other alike, with + 2ab cos θ
// and cos²(θ/2). A right angle takes √(a² + b²) for both, as a rectangle's.
void store_diagonals(Worksheet& w, const SidesAndAngle& s) {
  const double across = s.b * s.sine;
  const double mean_twice = 2 * geometric_mean(s.a, s.b);
  w.diagonal1 = s.cosine <= 0 ? std::hypot(s.a - s.b * s.cosine, across)
                              : std::hypot(s.a - s.b, mean_twice * s.half_sine);
  w.diagonal2 = s.cosine >= 0 ? std::hypot(s.a + s.b * s.cosine, across)
                              : std::hypot(s.a - s.b, mean_twice * s.half_cosine);
}

// The angle between the sides as the typed triple makes it, kept to its last digits.
Degrees typed_angle(const Worksheet& w) {
  return triple_sum(w.entry_deg, w.entry_min, w.entry_sec);
}

// 180 degrees less the typed triple, in seconds ((180 − D)·60 − M)·60 − S (exact but for the
// seconds' last rounding: the degrees and minutes are whole), then in degrees.
double typed_supplement(const Worksheet& w) {
  return (((180 - w.entry_deg) * 60 - w.entry_min) * 60 - w.entry_sec) / 3600;
}

}  // namespace

Outcome compute_parallelogram(Worksheet& w) {
  const SidesAndAngle s = sides_and_angle(w.side1, w.side2, typed_angle(w));
  store_supplement(w, typed_supplement(w));
  store_diagonals(w, s);
  w.height1 = w.side2 * s.sine;
  w.height2 = w.side1 * s.sine;
  w.area = w.side1 * w.height1;
  w.perimeter = 2 * w.side1 + 2 * w.side2;
  return worksheet::solved;
}

Outcome compute_rhombus(Worksheet& w) {
  w.side2 = w.side1;
  compute_parallelogram(w);
  w.inradius = w.height1 / 2;
  return worksheet::solved;
}

RhombusAngles rhombus_angles(double diagonal1, double diagonal2) {
  const double p = diagonal1, q = diagonal2;
  RhombusAngles angles;
  // Half the angle is atan(p / q). Within a factor 2 of a square it is taken as 45° plus
  // atan((p − q) / (p + q)), exact for a square and not cancelling near one.
  if (p <= 2 * q && q <= 2 * p) {
    const double sum = p + q;
    const double tilt = std::isinf(sum) ? (p / 2 - q / 2) / (p / 2 + q / 2) : (p - q) / sum;
    const double turn = 2 * degrees_of(std::atan(tilt));
    angles.angle = 90 + turn;
    angles.angle2 = 90 - turn;
  } else {
    angles.angle = 2 * degrees_of(std::atan2(p, q));
    angles.angle2 = 2 * degrees_of(std::atan2(q, p));
  }
  return angles;
}

void rhombus_side_and_angle(Worksheet& w) {
  w.side1 = std::hypot(w.diagonal1, w.diagonal2) / 2;
  const RhombusAngles angles = rhombus_angles(w.diagonal1, w.diagonal2);
  w.central_angle = angles.angle;
  if (angles.angle <= 90) {
    split_degrees_floored(angles.angle, w.entry_deg, w.entry_min, w.entry_sec);
    return;
  }
  Worksheet rest;
  split_degrees_floored(angles.angle2, rest.entry_deg, rest.entry_min, rest.entry_sec);
  supplement_triple(rest, w.entry_deg, w.entry_min, w.entry_sec);
}

Outcome compute_rhombus_from_diagonals(Worksheet& w) {
  const double p = w.diagonal1, q = w.diagonal2;
  const double hypotenuse = std::hypot(p, q);
  w.side1 = w.side2 = hypotenuse / 2;
  store_supplement(w, rhombus_angles(p, q).angle2);
  w.area = p / 2 * q;
  w.perimeter = 2 * hypotenuse;
  w.inradius = w.area / hypotenuse;
  return worksheet::solved;
}

}  // namespace calculations
