#include "calculations/derived_givens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "calculations/degree_trig.h"
#include "calculations/formulas.h"
#include "worksheet/arithmetic.h"
#include "worksheet/reason_text.h"

namespace calculations {
namespace {

using worksheet::reason_number;
using worksheet::square;

// Why a derived quantity that is not a finite number fixes no figure.
std::string too_large(std::string_view what, double value) {
  // Not a number only where a step on the way overflowed (infinity less infinity).
  return "the " + std::string(what) + " these give " + (std::isnan(value) ? "passes" : "comes to") +
         " more than 1.8e+308, too large to compute";
}

// A result that is not a finite number (an overflow, the root of a negative) fixes no figure a
// sheet can show; `what` names it in the reason.
Result<double> finite(double value, std::string_view what) {
  if (!std::isfinite(value)) return worksheet::no_figure_result<double>(too_large(what, value));
  return {value};
}

// A remainder: 0 is given back for the caller's check, below 0 there is no figure, for the
// reason `why` builds.
template <class Why>
Result<double> remainder_at_least_zero(double value, std::string_view what, Why why) {
  if (value < 0) return worksheet::no_figure_result<double>(why());
  return finite(value, what);
}

// The other leg of a right triangle (worksheet::leg), when it is finite: no figure when the
// hypotenuse is shorter, for the reason "no FIGURE: HYPOTENUSE = h is shorter than LEG = l".
Result<double> leg(double hypotenuse, double other_leg, std::string_view figure,
                   std::string_view hypotenuse_name, std::string_view leg_name,
                   std::string_view what) {
  const Result<double> found = worksheet::leg(hypotenuse, other_leg);
  if (found.refused()) {
    return worksheet::no_figure_result<double>(
        "no " + std::string(figure) + ": " + std::string(hypotenuse_name) + " = " +
        reason_number(hypotenuse, other_leg) + " is shorter than " + std::string(leg_name) + " = " +
        reason_number(other_leg, hypotenuse));
  }
  return finite(found.value, what);
}

// a·b − c·d to within about one rounding (Kahan's way, with fused multiply-adds), where the
// plain difference would lose its digits to cancellation.
double difference_of_products(double a, double b, double c, double d) {
  const double cd = c * d;
  const double cd_error = std::fma(-c, d, cd);
  return std::fma(a, b, -cd) + cd_error;
}

// The sides of a rectangle from half its perimeter s = L + W and its area p = L·W: the roots of
// t² − s·t + p = 0 with (L − W)² = `spread`. The longer root takes the sum of two non-negative
// terms, the shorter comes of p / L, so neither cancels.
Result<RectangleSides> sides_from_sum_and_spread(double half_perimeter, double product,
                                                 double spread) {
  const double length = (half_perimeter + std::sqrt(spread)) / 2;
  const double width = product / length;
  if (!std::isfinite(length) || !std::isfinite(width)) {
    return worksheet::no_figure_result<RectangleSides>(too_large(
        std::isfinite(length) ? "width" : "length", std::isfinite(length) ? width : length));
  }
  return {RectangleSides{length, width}};
}

// π·x as a sum of two doubles, hi + lo, to about twice a double's precision: the product's own
// rounding error (by a fused multiply-add) and the part of π beyond `pi` go into lo.
struct TwoPart {
  double hi, lo;
};
TwoPart times_pi(double x, double pi) {
  const double hi = pi * x;
  return {hi, std::fma(pi, x, -hi) + pi_tail * x};
}

double radians(double degrees, double pi) {
  return degrees * pi / 180;
}

}  // namespace

Result<double> cylinder_radius_from_volume(double volume, double height, double pi) {
  return finite(std::sqrt(volume / (pi * height)), "radius");
}

Result<double> cylinder_height_from_volume(double volume, double radius, double pi) {
  return finite(volume / (pi * square(radius)), "height");
}

// S = 2πr² + 2πrh, so h = (S − 2πr·r) / (2πr). S/(2πr) − r would cancel where the height is
// small beside the radius, leaving the rounding of S/(2πr) (and of π) in its place; here 2πr is
// carried in two parts, and S − 2πr·r is taken with one rounding.
Result<double> cylinder_height_from_surface(double surface_area, double radius, double pi) {
  const TwoPart circumference = times_pi(2 * radius, pi);
  const double rest = std::fma(-circumference.hi, radius, surface_area) - circumference.lo * radius;
  return remainder_at_least_zero(rest / circumference.hi, "height", [&] {
    return "the surface " + reason_number(surface_area) + " is less than the two ends' 2·π·r² = " +
           reason_number(2 * pi * square(radius), surface_area);
  });
}

Result<double> cone_radius_from_volume(double volume, double height, double pi) {
  return finite(std::sqrt(3 * volume / (pi * height)), "radius");
}

Result<double> cone_height_from_volume(double volume, double radius, double pi) {
  return finite(3 * volume / (pi * square(radius)), "height");
}

Result<double> cone_height_from_slant(double slant_height, double radius) {
  return leg(slant_height, radius, "cone", "slant", "radius", "height");
}

Result<double> cone_radius_from_slant(double slant_height, double height) {
  return leg(slant_height, height, "cone", "slant", "height", "radius");
}

// V = πh(a² + ab + b²)/3: a sum of positive terms.
Result<double> frustum_height_from_volume(double volume, double radius1, double radius2,
                                          double pi) {
  const double a = radius1, b = radius2;
  return finite(3 * volume / (pi * (square(a) + a * b + square(b))), "height");
}

// h = √(s² − d²) with d = |a − b|, as √((s − d)(s + d)). The difference d is carried in two
// parts (its rounding error exactly), so that s − d keeps its digits when the slant is barely
// longer than d even where the radii are far apart.
Result<double> frustum_height_from_slant(double slant_height, double radius1, double radius2) {
  const double a = std::max(radius1, radius2), b = std::min(radius1, radius2);
  const double d = a - b;
  const double d_error = (a - d) - b;  // exact: a ≥ b ≥ 0
  const double shorter = (slant_height - d) - d_error;
  const double longer = (slant_height + d) + d_error;
  if (shorter < 0) {
    return worksheet::no_figure_result<double>(
        "no frustum: slant = " + reason_number(slant_height, d) +
        " is shorter than the radii's difference |radius1 − radius2| = " +
        reason_number(d, slant_height));
  }
  return finite(std::sqrt(shorter * longer), "height");
}

// V = LWh/3, divided one side at a time as the box's edge is.
Result<double> pyramid_height_from_volume(double volume, double length, double width) {
  return finite(3 * volume / length / width, "height");
}

// V = base·h, the base's area as the prism's own calculation takes it.
Result<double> prism_height_from_volume(double volume, double side_count, double side, double pi) {
  return finite(volume / prism_base_area(side_count, side, pi), "height");
}

// R = (a² + h²) / (2h), from a² = h(2R − h).
Result<double> cap_radius_from_base(double base_radius, double height) {
  return finite((square(base_radius) + square(height)) / (2 * height), "radius");
}

Result<double> sphere_radius_from_surface(double surface_area, double pi) {
  return finite(std::sqrt(surface_area / (4 * pi)), "radius");
}

Result<double> cube_side_from_surface(double surface_area) {
  return finite(std::sqrt(surface_area / 6), "side");
}

Result<RectangleSides> rectangle_from_perimeter_and_length(double perimeter, double length) {
  const Result<double> width = remainder_at_least_zero(perimeter / 2 - length, "width", [&] {
    return "no rectangle: perimeter = " + reason_number(perimeter, 2 * length) +
           " is less than 2·length = " + reason_number(2 * length, perimeter);
  });
  if (width.refused()) return {{}, width.refusal};
  return {RectangleSides{length, width.value}};
}

Result<RectangleSides> rectangle_from_perimeter_and_width(double perimeter, double width) {
  const Result<double> length = remainder_at_least_zero(perimeter / 2 - width, "length", [&] {
    return "no rectangle: perimeter = " + reason_number(perimeter, 2 * width) +
           " is less than 2·width = " + reason_number(2 * width, perimeter);
  });
  if (length.refused()) return {{}, length.refusal};
  return {RectangleSides{length.value, width}};
}

// (L − W)² = (L + W)² − 4LW = 4((P/4)² − A), the quarter perimeter's square taken with one
// rounding.
Result<RectangleSides> rectangle_from_perimeter_and_area(double perimeter, double area) {
  const double quarter = perimeter / 4;
  const double spread = 4 * std::fma(quarter, quarter, -area);
  if (spread < 0) {
    // The square of that perimeter encloses the most, (P/4)².
    return worksheet::no_figure_result<RectangleSides>(
        "no rectangle: a perimeter of " + reason_number(perimeter) + " encloses at most " +
        reason_number(square(quarter), area) +
        ", less than area = " + reason_number(area, square(quarter)));
  }
  return sides_from_sum_and_spread(perimeter / 2, area, spread);
}

// With s = L + W = P/2 and L² + W² = D²: LW = (s² − D²)/2 and (L − W)² = 2D² − s². No rectangle
// when the diagonal is not shorter than s (LW ≤ 0) or shorter than the square's (2D² < s²).
Result<RectangleSides> rectangle_from_perimeter_and_diagonal(double perimeter, double diagonal) {
  const double half = perimeter / 2;
  const double product = (half - diagonal) * (half + diagonal) / 2;
  if (!(product > 0)) {
    return worksheet::no_figure_result<RectangleSides>(
        "no rectangle: diagonal = " + reason_number(diagonal, half) +
        " is not shorter than half the perimeter, " + reason_number(half, diagonal));
  }
  const double spread = difference_of_products(2 * diagonal, diagonal, half, half);
  if (spread < 0) {
    // The square's diagonal, s/√2, is the shortest a perimeter allows.
    const double shortest = half / std::sqrt(2.0);
    return worksheet::no_figure_result<RectangleSides>(
        "no rectangle: diagonal = " + reason_number(diagonal, shortest) +
        " is shorter than the square's of that perimeter, (perimeter/2)/√2 = " +
        reason_number(shortest, diagonal));
  }
  return sides_from_sum_and_spread(half, product, spread);
}

Result<double> polygon_side_from_perimeter(double perimeter, double side_count) {
  return finite(perimeter / side_count, "side");
}

Degrees polygon_half_angle(double side_count) {
  const double degrees = 180 / side_count;
  return {degrees, std::fma(-degrees, side_count, 180) / side_count};
}

namespace {

double polygon_tangent(double side_count) {
  const Degrees half = polygon_half_angle(side_count);
  return sin_degrees(half) / cos_degrees(half);
}

}  // namespace

// A = n·s² / (4·tan(180°/n)).
Result<double> polygon_side_from_area(double area, double side_count) {
  return finite(std::sqrt(4 * area * polygon_tangent(side_count) / side_count), "side");
}

Result<double> polygon_side_from_apothem(double apothem, double side_count) {
  return finite(2 * apothem * polygon_tangent(side_count), "side");
}

Result<double> polygon_side_from_circumradius(double circumradius, double side_count) {
  return finite(2 * circumradius * sin_degrees(polygon_half_angle(side_count)), "side");
}

// Arc = θ·r and area = θ·r²/2 with θ in radians.
Result<double> sector_angle_from_arc(double arc_length, double radius, double pi) {
  return finite(arc_length * 180 / (pi * radius), "angle");
}

Result<double> sector_angle_from_area(double area, double radius, double pi) {
  return finite(area * 360 / (pi * square(radius)), "angle");
}

Result<double> sector_radius_from_arc(double arc_length, double angle_degrees, double pi) {
  return finite(arc_length / radians(angle_degrees, pi), "radius");
}

Result<double> sector_radius_from_area(double area, double angle_degrees, double pi) {
  return finite(std::sqrt(2 * area / radians(angle_degrees, pi)), "radius");
}

Pair sector_radians_from_arc(double arc_length, double radius) {
  return pair_quotient(Pair(arc_length), Pair(radius));
}

Pair sector_radians_from_area(double area, double radius) {
  const double r2 = radius * radius;
  return pair_quotient(Pair(2 * area), Pair(r2, std::fma(radius, radius, -r2)));
}

// π − s/r = (π·r − s) / r, with π·r in two parts: near 180° the difference is small and would
// otherwise be the rounding of s/r (or of π). From 90° on π·r − s is exact in its high part.
Pair sector_supplement_from_arc(double arc_length, double radius, double pi) {
  const TwoPart half_turn = times_pi(radius, pi);
  return pair_quotient(pair_sum(half_turn.hi - arc_length, half_turn.lo), radius);
}

// π − 2A/r² = (π·r² − 2A) / r², with r² and π·r² in two parts each.
Pair sector_supplement_from_area(double area, double radius, double pi) {
  const double r2 = radius * radius;
  const double r2_lo = std::fma(radius, radius, -r2);
  const TwoPart disc = times_pi(r2, pi);
  return pair_quotient(pair_sum(disc.hi - 2 * area, disc.lo + pi * r2_lo), Pair(r2, r2_lo));
}

// Area = π·L·S/4.
Result<double> ellipse_diameter_from_area(double area, double diameter, double pi) {
  return finite(4 * area / (pi * diameter), "diameter");
}

namespace {

// E(k)·4 for the complete elliptic integral of the second kind with k' = √(1 − k²) = `ratio`
// below 1/100: its expansion in k', 1 + k'²/2·(L − 1/2) + 3k'⁴/16·(L − 13/12) + 15k'⁶/128·(L − 6/5)
// with L = ln(4/k'), whose next term is below 2⁻⁵⁴ of the sum there.
double flat_perimeter_ratio(double ratio) {
  const double l = std::log(4.0) - std::log(ratio);
  const double k2 = square(ratio);
  return 4 * (1 + k2 * ((l - 0.5) / 2 +
                        k2 * (3 * (l - 13.0 / 12) / 16 + k2 * 15 * (l - 6.0 / 5) / 128)));
}

}  // namespace

// With semi-axes a ≥ b, scaled by a so that no square can overflow or underflow:
// P = 2π·a·(1 − Σ_{n≥0} 2^(n−1)·c_n²) / M, where M is the arithmetic-geometric mean of 1 and b/a
// and c_n the half-differences of its steps (c_0² = 1 − (b/a)²). The AGM converges
// quadratically, so a handful of steps reach double precision. For a thin ellipse 1 − Σ cancels
// (about ln(a/b) units in the last place are lost), so below b/a = 1/100 the expansion in b/a
// takes over.
double ellipse_perimeter(double diameter1, double diameter2, double pi) {
  const double a = std::max(diameter1, diameter2) / 2;
  const double ratio = std::min(diameter1, diameter2) / 2 / a;
  // Flattened onto its long diameter (or too flat for a double to tell): traced there and back.
  if (!(ratio > 0)) return 4 * a;
  if (ratio < 0.01) return a * flat_perimeter_ratio(ratio);
  constexpr double epsilon = std::numeric_limits<double>::epsilon();
  double arithmetic = 1;
  double geometric = ratio;
  double weight = 0.5;
  double sum = weight * (1 - ratio) * (1 + ratio);
  while (arithmetic - geometric > epsilon * arithmetic) {
    const double c = (arithmetic - geometric) / 2;
    const double next = (arithmetic + geometric) / 2;
    geometric = std::sqrt(arithmetic * geometric);
    arithmetic = next;
    weight *= 2;
    sum += weight * square(c);
  }
  return 2 * pi * a * ((1 - sum) / arithmetic);
}

// Area = (s1 + s2)·h / 2.
Result<double> trapezoid_height_from_area(double area, double side1, double side2) {
  return finite(2 * area / (side1 + side2), "height");
}

// s = (2A − other·h) / h, the difference with one rounding: 2A/h − other would cancel where the
// other side is long beside the one sought.
Result<double> trapezoid_side_from_area(double area, double other_side, double height) {
  return remainder_at_least_zero(std::fma(-other_side, height, 2 * area) / height, "side", [&] {
    return "no trapezoid: area = " + reason_number(area, other_side * height / 2) +
           " is less than the given parallel side's share, side·height/2 = " +
           reason_number(other_side * height / 2, area);
  });
}

// Divided one edge at a time, so that no product of the two edges can overflow on its own.
Result<double> box_edge_from_volume(double volume, double edge1, double edge2) {
  return finite(volume / edge1 / edge2, "edge");
}

}  // namespace calculations
