#include <cmath>

#include "calculations/degrees.h"
#include "calculations/formulas.h"
#include "worksheet/arithmetic.h"
#include "worksheet/reason_text.h"

namespace calculations {
namespace {

using worksheet::square;

// Once both sides are known: the perimeter and the diagonal's angles.
Outcome finish_rectangle(Worksheet& w) {
  w.perimeter = 2 * w.length + 2 * w.width;
  const DiagonalAngles a = diagonal_angles(w);
  w.diagonal_angle1 = a.angle1;
  w.diagonal_angle1_deg = a.degrees1;
  w.diagonal_angle1_min = a.minutes1;
  w.diagonal_angle1_sec = a.seconds1;
  w.diagonal_angle2 = a.angle2;
  w.diagonal_angle2_deg = a.degrees2;
  w.diagonal_angle2_min = a.minutes2;
  w.diagonal_angle2_sec = a.seconds2;
  return worksheet::solved;
}

// Why a diagonal shorter than the side it was given with admits no rectangle.
Outcome diagonal_too_short(double diagonal, std::string_view side_name, double side) {
  return worksheet::data_refused_because(
      "no rectangle: diagonal = " + worksheet::reason_number(diagonal, side) + " is shorter than " +
      std::string(side_name) + " = " + worksheet::reason_number(side, diagonal));
}

// The missing side from the diagonal and the given one; false when the diagonal is shorter than
// the side.
bool other_side(double diagonal, double side, double& other) {
  const worksheet::Result<double> found = worksheet::leg(diagonal, side);
  if (!found.refused()) other = found.value;
  return !found.refused();
}

}  // namespace

Outcome compute_rectangle_from_length_and_width(Worksheet& w) {
  w.area = w.length * w.width;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  return finish_rectangle(w);
}

Outcome compute_rectangle_from_length_and_diagonal(Worksheet& w) {
  if (!other_side(w.diagonal, w.length, w.width)) {
    return diagonal_too_short(w.diagonal, "length", w.length);
  }
  w.area = w.width * w.length;
  return finish_rectangle(w);
}

Outcome compute_rectangle_from_length_and_area(Worksheet& w) {
  w.width = w.area / w.length;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  return finish_rectangle(w);
}

Outcome compute_rectangle_from_width_and_diagonal(Worksheet& w) {
  if (!other_side(w.diagonal, w.width, w.length)) {
    return diagonal_too_short(w.diagonal, "width", w.width);
  }
  w.area = w.width * w.length;
  return finish_rectangle(w);
}

Outcome compute_rectangle_from_width_and_area(Worksheet& w) {
  w.length = w.area / w.width;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  return finish_rectangle(w);
}

// The sides are the roots of t^2 - D^2 t + A^2 = 0 in t = side^2; the longer one is the length.
// The discriminant D^4 - 4A^2 is taken as (D^2 - 2A)(D^2 + 2A), the first factor with one
// rounding (by a fused multiply-add): for a rectangle near a square D^2 is close to 2A, and
// D^4 - 4A^2 would keep only the rounding of D^4. Its root is the product of the factors' roots,
// so that nothing squared twice overflows. The shorter root, (D^2 - q) / 2, cancels badly for a
// thin rectangle, so the width is taken from the area instead: W = A / L. The length is then
// never the shorter side.
Outcome compute_rectangle_from_area_and_diagonal(Worksheet& w) {
  const double d2 = square(w.diagonal);
  const double spread = std::fma(w.diagonal, w.diagonal, -2 * w.area);
  if (spread < 0) {
    // The square on the diagonal encloses the most, D²/2.
    return worksheet::data_refused_because(
        "no rectangle: a diagonal of " + worksheet::reason_number(w.diagonal) +
        " encloses at most " + worksheet::reason_number(d2 / 2, w.area) +
        ", less than area = " + worksheet::reason_number(w.area, d2 / 2));
  }
  const double q = std::sqrt(spread) * std::sqrt(d2 + 2 * w.area);
  w.length = std::sqrt((d2 + q) / 2);
  w.width = w.area / w.length;
  w.area = w.length * w.width;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  return finish_rectangle(w);
}

DiagonalAngles diagonal_angles(const Worksheet& w) {
  DiagonalAngles a;
  // A length of 0 (a diagonal equal to the width) lays the diagonal along the width: take the
  // formula's limit rather than divide by zero.
  a.angle1 = w.length == 0 ? 90.0 : std::atan(w.width / w.length) * 180 / w.pi;
  split_degrees(a.angle1, a.degrees1, a.minutes1, a.seconds1);
  a.angle2 = 90 - a.angle1;
  split_degrees(a.angle2, a.degrees2, a.minutes2, a.seconds2);
  return a;
}

}  // namespace calculations
