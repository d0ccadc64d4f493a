#include "triangle/reduction.h"

#include <cmath>

#include "entry/acknowledge.h"
#include "triangle/three_sides.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace triangle {
namespace {

using worksheet::square;
using worksheet::Worksheet;
using worksheet::ws;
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

void complete_by_cosines(const CosineLaw& law) {
  // The angle is left in radians; solve_from_sides writes it again in degrees.
  ws.*law.angle = ws.*law.angle * ws.pi / 180;
  const double p = ws.*law.p;
  const double q = ws.*law.q;
  ws.*law.side = std::sqrt(square(p) + (square(q) - std::cos(ws.*law.angle) * 2 * p * q));
  solve_and_show_sides();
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

double sine_of_degrees(double degrees) {
  return std::sin(degrees * ws.pi / 180);
}

bool solve_by_sines(const SineLaw& law) {
  ws.*law.third = 180 - ws.*law.first - ws.*law.second;
  // Angles that leave nothing for the third describe no triangle; its sine would be a divisor
  // of 0 or of the wrong sign.
  if (ws.*law.third <= 0) {
    entry::show_data_error();
    return false;
  }
  const double side = ws.*law.side;
  const double third_sine = sine_of_degrees(ws.*law.third);
  ws.*law.facing_first = sine_of_degrees(ws.*law.first) / third_sine * side;
  ws.*law.facing_second = sine_of_degrees(ws.*law.second) / third_sine * side;
  return true;
}

}  // namespace

void complete_y_by_cosines() {
  complete_by_cosines(y_from_x_z_b);
}
void complete_z_by_cosines() {
  complete_by_cosines(z_from_x_y_a);
}
void complete_x_by_cosines() {
  complete_by_cosines(x_from_z_y_c);
}

bool solve_from_side_x() {
  return solve_by_sines(from_x);
}
bool solve_from_side_y() {
  return solve_by_sines(from_y);
}
bool solve_from_side_z() {
  return solve_by_sines(from_z);
}

void solve_and_show_from_side(bool (*solve_from_side)()) {
  if (solve_from_side()) solve_and_show_sides();
}

void solve_and_show_with_missing_angle(Quantity missing, Quantity first, Quantity second,
                                       bool (*solve_from_side)()) {
  ws.*missing = 180 - ws.*first - ws.*second;
  if (ws.*missing <= 0) {
    entry::show_data_error();
    return;
  }
  solve_and_show_from_side(solve_from_side);
}

}  // namespace triangle
