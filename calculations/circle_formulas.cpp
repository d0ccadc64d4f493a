#include <cmath>
#include <utility>

#include "calculations/degrees.h"
#include "calculations/derived_givens.h"
#include "calculations/formulas.h"
#include "segment_area.h"
#include "worksheet/arithmetic.h"

namespace calculations {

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

// 1 − x.
Pair one_less(Pair x) {
  return pair_sum(1, Pair(-x.high, -x.low));
}

// Σ (−1)^k x^(n+2k) / (n+2k)! over k ≥ 0 for a pair x of 0 to π, in pairs: θ − sin θ for n = 3,
// 1 − cos x for n = 2. By Horner's scheme, x^n/n! · (1 − x²/((n+1)(n+2)) · (1 − x²/((n+3)(n+4)) ·
// (1 − ...))); at π the first term left out is below 1e-34 of the sum.
Pair sine_series_tail(Pair x, int n) {
  const Pair x2 = pair_product(x, x);
  Pair nested = 1;
  for (int k = 20; k >= 1; --k) {
    const Pair step = pair_quotient(x2, (n + 2.0 * k - 1) * (n + 2.0 * k));
    nested = one_less(pair_product(step, nested));
  }
  Pair power = x;
  double factorial = 1;
  for (int i = 2; i <= n; ++i) {
    power = pair_product(power, x);
    factorial *= i;
  }
  return pair_product(pair_quotient(power, factorial), nested);
}

// sin x as x less its tail, for x of 0 to π/2: to the pairs' digits, where the library's sine
// is rounded to one double.
Pair sine(Pair x) {
  const Pair tail = sine_series_tail(x, 3);
  return pair_sum(x, Pair(-tail.high, -tail.low));
}

// r times a pair, rounded once.
double times(Pair x, double r) {
  return pair_product(x, r).high;
}

// The sector from its radius and central angle θ in radians as a pair, and the supplement π − θ:
// each quantity a function of θ formed in pairs and multiplied by the radius in pairs, rounded
// once at the end, so that no digit of θ is lost on the way (through degrees, or by θ − sin θ
// tripling its rounding). The middle ordinate is r·(1 − cos(θ/2)), the distance to the chord
// r·cos(θ/2) up to 90° and from the supplement beyond.
Outcome sector_of_radians(Worksheet& w, Pair theta, Pair supplement) {
  const double r = w.radius;
  const Pair half(theta.high / 2, theta.low / 2);
  const Pair versine = sine_series_tail(half, 2);
  w.area = times(pair_product(theta, r), r) / 2;
  w.segment_area = times(pair_product(sine_series_tail(theta, 3), r), r) / 2;
  w.chord_length = times(sine(half), 2 * r);
  w.chord_distance = w.central_angle > 90
                         ? times(sine(Pair(supplement.high / 2, supplement.low / 2)), r)
                         : times(one_less(versine), r);
  w.height = times(versine, r);
  w.s = times(theta, r);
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
  return sector_of_radians(w, sector_radians_from_arc(w.arc_length, w.radius),
                           sector_supplement_from_arc(w.arc_length, w.radius, w.pi));
}

Outcome compute_sector_from_area(Worksheet& w) {
  return sector_of_radians(w, sector_radians_from_area(w.area, w.radius),
                           sector_supplement_from_area(w.area, w.radius, w.pi));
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

}  // namespace calculations
