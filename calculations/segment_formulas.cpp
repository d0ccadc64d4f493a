// The circular segment and the horizontal tank, whose liquid's end is a segment of its circle.
#include <cmath>
#include <utility>

#include "calculations/degrees.h"
#include "calculations/derived_givens.h"
#include "calculations/formulas.h"
#include "segment_area.h"
#include "worksheet/arithmetic.h"
#include "worksheet/reason_text.h"

namespace calculations {
namespace {

using worksheet::square;

// The ratio of the segment's area to (4/3)·half_chord·height, as a series in u = t², t the
// height over the half chord (at most ½ here): Σ (−1)^(k+1) · 3k(k+1) / (2(2k+1)) · u^(k−1).
// From the area r²(θ − sin θ)/2 with θ = 4·atan t and r = half_chord·(1 + t²)/(2t): each term
// is known to the last place, where θ − sin θ would carry three times the rounding of θ. At
// t = ½ the 36th term is below 2⁻⁵³ of the sum.
double flat_segment_factor(double u) {
  constexpr int terms = 36;
  double sum = 0;
  for (int k = terms; k >= 1; --k) {
    const double coefficient = 3.0 * k * (k + 1) / (2.0 * (2 * k + 1));
    sum = (k % 2 == 1 ? coefficient : -coefficient) + u * sum;
  }
  return sum;
}

// The smaller segment, height ≤ half_chord (θ ≤ π).
double minor_segment_area(double radius, double half_chord, double height) {
  if (height == 0) return 0;
  const double t = height / half_chord;
  if (t <= 0.5) {
    const double u = square(t);
    return half_chord * height * 4 / 3 * square(1 + u) * flat_segment_factor(u);
  }
  return angle_less_sine(4 * std::atan2(height, half_chord)) * 0.5 * square(radius);
}

// r·r·L·π to about twice a double's precision, as hi + lo.
struct TwoPart {
  double hi, lo;
};
TwoPart cylinder_volume(double radius, double length, double pi) {
  const double rr = radius * radius;
  const double rr_lo = std::fma(radius, radius, -rr);
  const double v = rr * length;
  const double v_lo = std::fma(rr, length, -v) + rr_lo * length;
  const double hi = v * pi;
  return {hi, std::fma(v, pi, -hi) + v_lo * pi + v * pi_tail};
}

// The segment's angle, arc and area once the radius, the half chord (in chord_length) and the
// height are known.
Outcome segment(Worksheet& w) {
  const double a = w.chord_length / 2, h = w.height;
  const double theta = 4 * std::atan2(h, a);
  w.central_angle = theta * 180 / w.pi;
  split_degrees_floored(w.central_angle, w.entry_deg, w.entry_min, w.entry_sec);
  w.s = w.radius * theta;  // the arc
  w.area = segment_area(w.radius, a, h, w.pi);
  return worksheet::solved;
}

// The tank from its radius, length and depth: its volume and the part of it filled.
void tank_volumes(Worksheet& w) {
  w.diameter = 2 * w.radius;
  const double circle = square(w.radius) * w.pi;
  w.volume = circle * w.length;
}

}  // namespace

double angle_less_sine(double theta) {
  // θ³/3! − θ⁵/5! + θ⁷/7! − ..., by Horner's scheme θ³/3! · (1 − θ²/(4·5) · (1 − θ²/(6·7) ·
  // (1 − ...))): the series' terms fall fast enough over the whole range (the 17th is below
  // 2⁻⁵³ of the sum at π).
  const double t2 = square(theta);
  double nested = 1;
  for (int k = 17; k >= 1; --k) nested = 1 - t2 / ((2.0 * k + 2) * (2.0 * k + 3)) * nested;
  return square(theta) * theta / 6 * nested;
}

double segment_area(double radius, double half_chord, double height, double pi) {
  if (height <= half_chord) return minor_segment_area(radius, half_chord, height);
  // The chords' theorem: the two heights over the chord multiply to the half chord squared.
  const double other = half_chord / height * half_chord;
  return square(radius) * pi - minor_segment_area(radius, half_chord, other);
}

double segment_half_chord(double radius, double height) {
  // 2r − h is exact once h ≥ r, where the product would otherwise lose the digits of a small
  // remainder.
  return std::sqrt(height * (2 * radius - height));
}

double minor_segment_height(double radius, double area) {
  if (area <= 0) return 0;
  const auto area_at = [radius](double h) {
    return minor_segment_area(radius, segment_half_chord(radius, h), h);
  };
  // The area rises as (4/3)·√(2r)·h^(3/2) from 0 and falls below that by at most a sixth of it
  // up to h = r: 1.15 times the height of that estimate is above the root.
  const double estimate = std::cbrt(square(area * 3 / (4 * std::sqrt(2 * radius))));
  double h = std::fmin(radius, 1.15 * estimate);
  if (area_at(h) < area) h = radius;
  // The area is convex in h up to the radius: Newton's steps from above the root fall
  // monotonically to it, and end where rounding stops them falling.
  for (int step = 0; step < 100; ++step) {
    const double slope = 2 * segment_half_chord(radius, h);
    const double next = h - (area_at(h) - area) / slope;
    if (!(next < h) || next < 0) break;
    h = next;
  }
  return h;
}

Outcome compute_segment_from_chord_and_height(Worksheet& w) {
  const double a = w.chord_length / 2, h = w.height;
  w.radius = std::fma(a, a, square(h)) / (2 * h);
  return segment(w);
}

Outcome compute_segment_shape(Worksheet& w) {
  return segment(w);
}

Result<double> segment_height_from_chord(double chord, double radius) {
  const double a = chord / 2;
  const Result<double> distance = worksheet::leg(radius, a);
  if (distance.refused()) {
    return worksheet::no_figure_result<double>(
        "no segment: chord = " + worksheet::reason_number(chord, 2 * radius) +
        " is longer than the diameter 2·radius = " + worksheet::reason_number(2 * radius, chord));
  }
  // r − d cancels for a short chord: a² / (r + d) does not.
  return {a / (radius + distance.value) * a};
}

Result<double> segment_chord_from_height(double height, double radius) {
  if (height > 2 * radius) {
    return worksheet::no_figure_result<double>(
        "no segment: height = " + worksheet::reason_number(height, 2 * radius) +
        " is more than the diameter 2·radius = " + worksheet::reason_number(2 * radius, height));
  }
  return {2 * segment_half_chord(radius, height)};
}

Outcome compute_tank(Worksheet& w) {
  if (w.depth > 2 * w.radius) {
    return worksheet::data_refused_because(
        "no tank: depth = " + worksheet::reason_number(w.depth, 2 * w.radius) +
        " is more than the diameter 2·radius = " + worksheet::reason_number(2 * w.radius, w.depth));
  }
  tank_volumes(w);
  const double end = segment_area(w.radius, segment_half_chord(w.radius, w.depth), w.depth, w.pi);
  w.fill_volume = end * w.length;
  w.fill_percent = end / (square(w.radius) * w.pi) * 100;
  return worksheet::solved;
}

Outcome compute_tank_from_fill(Worksheet& w) {
  tank_volumes(w);
  w.fill_percent = w.fill_volume / w.volume * 100;
  return worksheet::solved;
}

Result<double> tank_depth_from_fill(double fill_volume, double radius, double length, double pi) {
  const TwoPart whole = cylinder_volume(radius, length, pi);
  // A volume too large for a double is the answer's to report, as any overflow.
  if (!std::isfinite(whole.hi)) return {whole.hi};
  // The empty part, exact but for its last rounding once the fill is above half the whole.
  const double empty = (whole.hi - fill_volume) + whole.lo;
  if (empty < 0) {
    return worksheet::no_figure_result<double>(
        "no tank: fill_volume = " + worksheet::reason_number(fill_volume, whole.hi) +
        " is more than the whole tank's π·radius²·length = " +
        worksheet::reason_number(whole.hi, fill_volume));
  }
  if (fill_volume <= whole.hi / 2) return {minor_segment_height(radius, fill_volume / length)};
  return {2 * radius - minor_segment_height(radius, empty / length)};
}

}  // namespace calculations
