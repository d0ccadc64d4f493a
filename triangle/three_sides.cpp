#include "triangle/three_sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "console/number_format.h"
#include "entry/degrees.h"
#include "entry/result_sheet.h"
#include "triangle/arc_cosine_heron.h"
#include "triangle/picture.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace triangle {
namespace {

using worksheet::square;
using worksheet::Worksheet;
using worksheet::ws;
using Quantity = double Worksheet::*;

// A side is missing or longer than the other two together; equal to their sum passes.
bool sides_refused(const Worksheet& w) {
  return w.x * w.y == 0 || w.z * w.y == 0 || w.x * w.z == 0 || w.x + w.y < w.z || w.z + w.x < w.y ||
         w.z + w.y < w.x;
}

// One angle by the law of cosines: the angle between sides p and q, facing side o, and its
// triple.
struct CosineAngle {
  Quantity angle;
  Quantity opposite, p, q;
  Quantity degrees, minutes, seconds;
};

// In the order they are computed: A, C, B.
constexpr std::array<CosineAngle, 3> cosine_angles = {{
    {&Worksheet::angle_a, &Worksheet::z, &Worksheet::x, &Worksheet::y, &Worksheet::angle_a_deg,
     &Worksheet::angle_a_min, &Worksheet::angle_a_sec},
    {&Worksheet::angle_c, &Worksheet::x, &Worksheet::z, &Worksheet::y, &Worksheet::angle_c_deg,
     &Worksheet::angle_c_min, &Worksheet::angle_c_sec},
    {&Worksheet::angle_b, &Worksheet::y, &Worksheet::x, &Worksheet::z, &Worksheet::angle_b_deg,
     &Worksheet::angle_b_min, &Worksheet::angle_b_sec},
}};

void solve_angle(const CosineAngle& a, Worksheet& w) {
  const double o = w.*a.opposite;
  const double p = w.*a.p;
  const double q = w.*a.q;
  double cosine = ((square(o) - square(p)) - square(q)) / ((q * p) * 2) * (-1);
  // The sides passed the triangle checks, so a cosine beyond -1 or 1 is rounding at the edge of
  // the triangle inequality: the triangle is degenerate and the angle is 0 or 180 degrees.
  cosine = std::clamp(cosine, -1.0, 1.0);
  double radians = 0;
  arc_cosine(cosine, radians, w);
  w.*a.angle = radians * 180 / w.pi;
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

Outcome compute_from_sides(Worksheet& w) {
  if (sides_refused(w)) return worksheet::data_refused;
  for (const CosineAngle& a : cosine_angles) solve_angle(a, w);
  for (const CosineAngle& a : {cosine_angles[0], cosine_angles[2], cosine_angles[1]}) {
    entry::split_degrees(w.*a.angle, w.*a.degrees, w.*a.minutes, w.*a.seconds);
  }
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
