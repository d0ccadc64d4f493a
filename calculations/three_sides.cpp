#include "calculations/three_sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calculations/arc_cosine_heron.h"
#include "calculations/degree_trig.h"
#include "calculations/degrees.h"
#include "worksheet/reason_text.h"
#include "worksheet/worksheet.h"

namespace calculations {
namespace {

using worksheet::Worksheet;

// A side is missing or longer than the other two together; equal to their sum passes.
bool sides_refused(const Worksheet& w) {
  return w.x * w.y == 0 || w.z * w.y == 0 || w.x * w.z == 0 || w.x + w.y < w.z || w.z + w.x < w.y ||
         w.z + w.y < w.x;
}

// Which of sides_refused's conditions failed, with the numbers.
std::string sides_reason(const Worksheet& w) {
  using worksheet::reason_number;
  const double sides[3] = {w.x, w.y, w.z};
  constexpr const char* names[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    if (sides[i] == 0) return std::string("no triangle: side ") + names[i] + " is 0";
  }
  for (int i = 0; i < 3; ++i) {
    const double rest = sides[(i + 1) % 3] + sides[(i + 2) % 3];
    if (rest < sides[i]) {
      const char* first = names[std::min((i + 1) % 3, (i + 2) % 3)];
      const char* second = names[std::max((i + 1) % 3, (i + 2) % 3)];
      return std::string("no triangle: ") + names[i] + " = " + reason_number(sides[i], rest) +
             " is longer than " + first + " + " + second + " = " + reason_number(rest, sides[i]);
    }
  }
  // The products of two sides came to 0: sides too small for a double to multiply.
  return "no triangle: the sides " + reason_number(w.x) + ", " + reason_number(w.y) + " and " +
         reason_number(w.z) + " are too small to multiply";
}

// The angles facing the sides x, y and z, in degrees, from the half-angle tangents
//   tan(alpha / 2) = sqrt((s - b)(s - c) / (s (s - a)))
// with each of s, s - a, s - b, s - c formed from the sides sorted a >= b >= c, so that no
// factor cancels (Kahan's arrangement of Heron's product): the arc cosine of the law of cosines
// loses the digits of angles near 0 and 180 degrees. A shortfall of the shorter sides below the
// longest, left by rounding, is the degenerate triangle's 0.
std::array<double, 3> angles_facing_sides(const Worksheet& w) {
  std::array<int, 3> order = {0, 1, 2};
  const std::array<double, 3> side = {w.x, w.y, w.z};
  std::sort(order.begin(), order.end(), [&](int i, int j) { return side[i] > side[j]; });
  const double a = side[order[0]], b = side[order[1]], c = side[order[2]];
  // The square roots of 2s, 2(s - a), 2(s - b) and 2(s - c).
  const double root_s = std::sqrt(a + (b + c));
  const double root_less_a = std::sqrt(std::max(0.0, c - (a - b)));
  const double root_less_b = std::sqrt(c + (a - b));
  const double root_less_c = std::sqrt(a + (b - c));
  const auto half_angle = [&](double other1, double other2, double own) {
    return degrees_of(2 * std::atan2(other1 * other2, root_s * own));
  };
  std::array<double, 3> facing{};
  facing[order[0]] = half_angle(root_less_b, root_less_c, root_less_a);
  facing[order[1]] = half_angle(root_less_a, root_less_c, root_less_b);
  facing[order[2]] = half_angle(root_less_a, root_less_b, root_less_c);
  return facing;
}

}  // namespace

Degrees typed_degrees(const AngleSlots& slots, const Worksheet& w) {
  const double degrees = w.*slots.degrees, minutes = w.*slots.minutes, seconds = w.*slots.seconds;
  if (triple_degrees(degrees, minutes, seconds) != w.*slots.decimal) return w.*slots.decimal;
  return triple_sum(degrees, minutes, seconds);
}

std::string_view triangle_name_of(double Worksheet::*quantity) {
  if (quantity == &Worksheet::x) return "x";
  if (quantity == &Worksheet::y) return "y";
  if (quantity == &Worksheet::z) return "z";
  if (quantity == &Worksheet::angle_a) return "A";
  if (quantity == &Worksheet::angle_b) return "B";
  return "C";
}

const AngleSlots& slots_of(double Worksheet::*decimal) {
  if (decimal == angle_a_slots.decimal) return angle_a_slots;
  if (decimal == angle_b_slots.decimal) return angle_b_slots;
  return angle_c_slots;
}

void write_angle(const AngleSlots& slots, double degrees, Worksheet& w) {
  w.*slots.decimal = degrees;
  split_degrees(degrees, w.*slots.degrees, w.*slots.minutes, w.*slots.seconds);
}

Outcome compute_from_sides(Worksheet& w) {
  if (sides_refused(w)) return worksheet::data_refused_because(sides_reason(w));
  const std::array<double, 3> facing = angles_facing_sides(w);
  write_angle(angle_a_slots, facing[2], w);
  write_angle(angle_b_slots, facing[1], w);
  write_angle(angle_c_slots, facing[0], w);
  w.triangle_perimeter = perimeter_of_sides(w);
  if (!heron_area(w.x, w.y, w.z, w.area, w)) {
    return {true, 1, 0,
            "no triangle: Heron's product s·(s − x)·(s − y)·(s − z) comes out below 0 for x = " +
                worksheet::reason_number(w.x) + ", y = " + worksheet::reason_number(w.y) +
                ", z = " + worksheet::reason_number(w.z)};
  }
  return worksheet::solved;
}

double perimeter_of_sides(const Worksheet& w) {
  return w.x + w.y + w.z;
}

}  // namespace calculations
