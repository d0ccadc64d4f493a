#include "triangle/three_sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "console/number_format.h"
#include "entry/angle_entry.h"
#include "entry/degrees.h"
#include "entry/result_sheet.h"
#include "triangle/arc_cosine_heron.h"
#include "triangle/degree_trig.h"
#include "triangle/picture.h"
#include "worksheet/worksheet.h"

namespace triangle {
namespace {

using worksheet::Worksheet;
using worksheet::ws;

// A side is missing or longer than the other two together; equal to their sum passes.
bool sides_refused(const Worksheet& w) {
  return w.x * w.y == 0 || w.z * w.y == 0 || w.x * w.z == 0 || w.x + w.y < w.z || w.z + w.x < w.y ||
         w.z + w.y < w.x;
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

constexpr std::string_view side_x = "           side x   ######.####";
constexpr std::string_view side_y = "           side y   ######.####";
constexpr std::string_view side_z = "           side z   ######.####";
constexpr std::string_view angle_a = "           angle A  ### deg ## min ##.#### sec";
constexpr std::string_view angle_b = "           angle B  ### deg ## min ##.#### sec";
constexpr std::string_view angle_c = "           angle C  ### deg ## min ##.#### sec";
constexpr std::string_view area = "           area     ######.####";
constexpr std::string_view perimeter = "      perimeter     ######.####";

void print_sheet(const Worksheet& w) {
  const auto row = [](int r, std::string_view left) { return with_picture(left, r); };
  console::print_line(row(1, ""));
  console::print_line(row(2, ""));
  console::print_formatted(row(3, side_x), w.x);
  console::print_line(row(4, ""));
  console::print_formatted(row(5, side_y), w.y);
  console::print_line(row(6, ""));
  console::print_formatted(row(7, side_z), w.z);
  console::print_line(row(8, ""));
  console::print_formatted(row(9, angle_a), w.angle_a_deg, w.angle_a_min, w.angle_a_sec);
  console::print_line(row(10, ""));
  console::print_formatted(row(11, angle_b), w.angle_b_deg, w.angle_b_min, w.angle_b_sec);
  console::print_line(row(12, ""));
  console::print_formatted(row(13, angle_c), w.angle_c_deg, w.angle_c_min, w.angle_c_sec);
  console::print_line(row(14, ""));
  console::print_formatted(row(15, area), w.area);
  console::print_line(row(16, ""));
  console::print_formatted(std::string(perimeter) + std::string(40, ' '), perimeter_of_sides(w));
  console::print_line(std::string(72, ' '));
  console::print_line(std::string(71, ' '));
}

}  // namespace

Degrees typed_degrees(const AngleSlots& slots, const Worksheet& w) {
  const double degrees = w.*slots.degrees, minutes = w.*slots.minutes, seconds = w.*slots.seconds;
  if (entry::triple_degrees(degrees, minutes, seconds) != w.*slots.decimal) return w.*slots.decimal;
  return triple_sum(degrees, minutes, seconds);
}

const AngleSlots& slots_of(double Worksheet::*decimal) {
  if (decimal == angle_a_slots.decimal) return angle_a_slots;
  if (decimal == angle_b_slots.decimal) return angle_b_slots;
  return angle_c_slots;
}

void write_angle(const AngleSlots& slots, double degrees, Worksheet& w) {
  w.*slots.decimal = degrees;
  entry::split_degrees(degrees, w.*slots.degrees, w.*slots.minutes, w.*slots.seconds);
}

Outcome compute_from_sides(Worksheet& w) {
  if (sides_refused(w)) return worksheet::data_refused;
  const std::array<double, 3> facing = angles_facing_sides(w);
  write_angle(angle_a_slots, facing[2], w);
  write_angle(angle_b_slots, facing[1], w);
  write_angle(angle_c_slots, facing[0], w);
  if (!heron_area(w.x, w.y, w.z, w.area, w)) return {true, 1, 0};
  return worksheet::solved;
}

double perimeter_of_sides(const Worksheet& w) {
  return w.x + w.y + w.z;
}

void print_triangle_sheet(const Worksheet& w) {
  console::clear_screen();
  print_sheet(w);
}

void show_sides_outcome(const Worksheet& w, Outcome outcome) {
  entry::present_outcome(outcome, [&] { print_triangle_sheet(w); });
}

void solve_and_show_sides() {
  show_sides_outcome(ws, compute_from_sides(ws));
}

}  // namespace triangle
