#include "triangle/three_sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "console/number_format.h"
#include "entry/acknowledge.h"
#include "entry/degrees.h"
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
bool sides_refused() {
  return ws.x * ws.y == 0 || ws.z * ws.y == 0 || ws.x * ws.z == 0 || ws.x + ws.y < ws.z ||
         ws.z + ws.x < ws.y || ws.z + ws.y < ws.x;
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

void solve_angle(const CosineAngle& a) {
  const double o = ws.*a.opposite;
  const double p = ws.*a.p;
  const double q = ws.*a.q;
  double cosine = ((square(o) - square(p)) - square(q)) / ((q * p) * 2) * (-1);
  // The sides passed the triangle checks, so a cosine beyond -1 or 1 is rounding at the edge of
  // the triangle inequality: the triangle is degenerate and the angle is 0 or 180 degrees.
  cosine = std::clamp(cosine, -1.0, 1.0);
  double radians = 0;
  arc_cosine(cosine, radians);
  ws.*a.angle = radians * 180 / ws.pi;
}

constexpr std::string_view side_x = "           side x   ######.####";
constexpr std::string_view side_y = "           side y   ######.####";
constexpr std::string_view side_z = "           side z   ######.####";
constexpr std::string_view angle_a = "           angle A  ### deg ## min ##.#### sec";
constexpr std::string_view angle_b = "           angle B  ### deg ## min ##.#### sec";
constexpr std::string_view angle_c = "           angle C  ### deg ## min ##.#### sec";
constexpr std::string_view area = "           area     ######.####";
constexpr std::string_view perimeter = "      perimeter     ######.####";

void print_sheet() {
  const auto row = [](int r, std::string_view left) { return with_picture(left, r); };
  console::print_line(row(1, ""));
  console::print_line(row(2, ""));
  console::print_formatted(row(3, side_x), ws.x);
  console::print_line(row(4, ""));
  console::print_formatted(row(5, side_y), ws.y);
  console::print_line(row(6, ""));
  console::print_formatted(row(7, side_z), ws.z);
  console::print_line(row(8, ""));
  console::print_formatted(row(9, angle_a), ws.angle_a_deg, ws.angle_a_min, ws.angle_a_sec);
  console::print_line(row(10, ""));
  console::print_formatted(row(11, angle_b), ws.angle_b_deg, ws.angle_b_min, ws.angle_b_sec);
  console::print_line(row(12, ""));
  console::print_formatted(row(13, angle_c), ws.angle_c_deg, ws.angle_c_min, ws.angle_c_sec);
  console::print_line(row(14, ""));
  console::print_formatted(row(15, area), ws.area);
  console::print_line(row(16, ""));
  console::print_formatted(std::string(perimeter) + std::string(40, ' '), perimeter_of_sides());
  console::print_line(std::string(72, ' '));
  console::print_line(std::string(71, ' '));
}

}  // namespace

void solve_from_sides() {
  console::clear_screen();
  if (sides_refused()) {
    entry::show_data_error();
    return;
  }
  for (const CosineAngle& a : cosine_angles) solve_angle(a);
  for (const CosineAngle& a : {cosine_angles[0], cosine_angles[2], cosine_angles[1]}) {
    entry::split_degrees(ws.*a.angle, ws.*a.degrees, ws.*a.minutes, ws.*a.seconds);
  }
  heron_area(ws.x, ws.y, ws.z, ws.area);
}

double perimeter_of_sides() {
  return ws.x + ws.y + ws.z;
}

void show_triangle_sheet() {
  if (sides_refused()) return;
  console::clear_screen();
  print_sheet();
  entry::wait_for_acknowledge();
}

void solve_and_show_sides() {
  solve_from_sides();
  show_triangle_sheet();
}

}  // namespace triangle
