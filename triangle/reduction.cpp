#include "triangle/reduction.h"

#include <cmath>

#include "triangle/three_sides.h"
#include "worksheet/arithmetic.h"

namespace triangle {
namespace {

using worksheet::square;
using Quantity = double Worksheet::*;

// The side facing `angle`, from the sides p and q that enclose it.
struct CosineLaw {
  Quantity angle;
  Quantity p, q;
  Quantity side;
};

constexpr CosineLaw y_from_x_z_b{&Worksheet::angle_b, &Worksheet::x, &Worksheet::z, &Worksheet::y};
constexpr CosineLaw z_from_x_y_a{&Worksheet::angle_a, &Worksheet::x, &Worksheet::y, &Worksheet::z};
constexpr CosineLaw x_from_z_y_c{&Worksheet::angle_c, &Worksheet::z, &Worksheet::y, &Worksheet::x};

Outcome complete_by_cosines(const CosineLaw& law, Worksheet& w) {
  // The angle is left in radians; compute_from_sides writes it again in degrees.
  w.*law.angle = w.*law.angle * w.pi / 180;
  const double p = w.*law.p;
  const double q = w.*law.q;
  w.*law.side = std::sqrt(square(p) + (square(q) - std::cos(w.*law.angle) * 2 * p * q));
  return compute_from_sides(w);
}

// One side with the angles at its ends (`first`, `second`), the angle facing it (`third`), and
// the two other sides, each facing one of the end angles.
struct SineLaw {
  Quantity side;
  Quantity first, second, third;
  Quantity facing_first, facing_second;
};

constexpr SineLaw from_x{&Worksheet::x,       &Worksheet::angle_b, &Worksheet::angle_a,
                         &Worksheet::angle_c, &Worksheet::y,       &Worksheet::z};
constexpr SineLaw from_y{&Worksheet::y,       &Worksheet::angle_a, &Worksheet::angle_c,
                         &Worksheet::angle_b, &Worksheet::z,       &Worksheet::x};
constexpr SineLaw from_z{&Worksheet::z,       &Worksheet::angle_b, &Worksheet::angle_c,
                         &Worksheet::angle_a, &Worksheet::y,       &Worksheet::x};

double sine_of_degrees(double degrees, const Worksheet& w) {
  return std::sin(degrees * w.pi / 180);
}

Outcome complete_by_sines(const SineLaw& law, Worksheet& w) {
  w.*law.third = 180 - w.*law.first - w.*law.second;
  // Angles that leave nothing for the third describe no triangle; its sine would be a divisor
  // of 0 or of the wrong sign.
  if (w.*law.third <= 0) return worksheet::data_refused;
  const double side = w.*law.side;
  const double third_sine = sine_of_degrees(w.*law.third, w);
  w.*law.facing_first = sine_of_degrees(w.*law.first, w) / third_sine * side;
  w.*law.facing_second = sine_of_degrees(w.*law.second, w) / third_sine * side;
  return compute_from_sides(w);
}

// The angle `missing` at the side's other end, then the side's solution.
Outcome complete_with_missing_angle(Quantity missing, Quantity first, Quantity second,
                                    const SineLaw& law, Worksheet& w) {
  w.*missing = 180 - w.*first - w.*second;
  if (w.*missing <= 0) return worksheet::data_refused;
  return complete_by_sines(law, w);
}

}  // namespace

Outcome complete_y_by_cosines(Worksheet& w) {
  return complete_by_cosines(y_from_x_z_b, w);
}
Outcome complete_z_by_cosines(Worksheet& w) {
  return complete_by_cosines(z_from_x_y_a, w);
}
Outcome complete_x_by_cosines(Worksheet& w) {
  return complete_by_cosines(x_from_z_y_c, w);
}

Outcome complete_from_side_x(Worksheet& w) {
  return complete_by_sines(from_x, w);
}
Outcome complete_from_side_y(Worksheet& w) {
  return complete_by_sines(from_y, w);
}
Outcome complete_from_side_z(Worksheet& w) {
  return complete_by_sines(from_z, w);
}

Outcome complete_z_with_a_and_b(Worksheet& w) {
  return complete_with_missing_angle(&Worksheet::angle_c, &Worksheet::angle_a, &Worksheet::angle_b,
                                     from_z, w);
}
Outcome complete_y_with_c_and_b(Worksheet& w) {
  return complete_with_missing_angle(&Worksheet::angle_a, &Worksheet::angle_c, &Worksheet::angle_b,
                                     from_y, w);
}
Outcome complete_x_with_a_and_c(Worksheet& w) {
  return complete_with_missing_angle(&Worksheet::angle_b, &Worksheet::angle_a, &Worksheet::angle_c,
                                     from_x, w);
}
Outcome complete_y_with_a_and_b(Worksheet& w) {
  return complete_with_missing_angle(&Worksheet::angle_c, &Worksheet::angle_a, &Worksheet::angle_b,
                                     from_y, w);
}
Outcome complete_x_with_c_and_b(Worksheet& w) {
  return complete_with_missing_angle(&Worksheet::angle_a, &Worksheet::angle_c, &Worksheet::angle_b,
                                     from_x, w);
}
Outcome complete_z_with_a_and_c(Worksheet& w) {
  return complete_with_missing_angle(&Worksheet::angle_b, &Worksheet::angle_a, &Worksheet::angle_c,
                                     from_z, w);
}

}  // namespace triangle
