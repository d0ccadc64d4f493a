#include "triangle/side_side_angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "console/console.h"
#include "console/number_format.h"
#include "entry/acknowledge.h"
#include "entry/angle_entry.h"
#include "entry/degrees.h"
#include "entry/result_sheet.h"
#include "triangle/arc_cosine_heron.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace triangle {
namespace {

using worksheet::square;
using worksheet::Worksheet;
using worksheet::ws;
using Quantity = double Worksheet::*;

// Where the arranged data come from: the given angle, the given side next to it and the given
// side facing it. All are read before any is written.
struct Arrangement {
  Quantity angle, next_side, facing_side;
};

constexpr std::array<Arrangement, arrangements> arranged_from = {{
    {&Worksheet::angle_a, &Worksheet::x, &Worksheet::z},
    {&Worksheet::angle_b, &Worksheet::z, &Worksheet::y},
    {&Worksheet::angle_c, &Worksheet::y, &Worksheet::x},
    {&Worksheet::angle_c, &Worksheet::z, &Worksheet::x},
    {&Worksheet::angle_b, &Worksheet::x, &Worksheet::y},
    {&Worksheet::angle_a, &Worksheet::y, &Worksheet::z},
}};

void arrange(int arrangement, Worksheet& w) {
  const Arrangement& from = arranged_from[arrangement - 1];
  const double angle = w.*from.angle;
  const double next = w.*from.next_side;
  const double facing = w.*from.facing_side;
  w.angle_a = angle;
  w.x = next;
  w.z = facing;
}

// What each row of the sheet shows, in the arranged names.
enum class Shown {
  arranged_x,
  arranged_z,
  missing_side,  // missing_side1, and missing_side2 in brackets
  typed_angle,   // the given angle's triple as typed
  angle_b,       // B1 and B2: between the arranged x and z
  angle_c,       // C1 and C2: between the missing side and the arranged z
};

// Side x, side y, side z, angle A, angle B, angle C for each arrangement.
using Mapping = std::array<Shown, 6>;
constexpr std::array<Mapping, arrangements> mappings = {{
    {Shown::arranged_x, Shown::missing_side, Shown::arranged_z, Shown::typed_angle, Shown::angle_b,
     Shown::angle_c},
    {Shown::missing_side, Shown::arranged_z, Shown::arranged_x, Shown::angle_c, Shown::typed_angle,
     Shown::angle_b},
    {Shown::arranged_z, Shown::arranged_x, Shown::missing_side, Shown::angle_b, Shown::angle_c,
     Shown::typed_angle},
    {Shown::arranged_z, Shown::missing_side, Shown::arranged_x, Shown::angle_c, Shown::angle_b,
     Shown::typed_angle},
    {Shown::arranged_x, Shown::arranged_z, Shown::missing_side, Shown::angle_b, Shown::typed_angle,
     Shown::angle_c},
    {Shown::missing_side, Shown::arranged_x, Shown::arranged_z, Shown::typed_angle, Shown::angle_c,
     Shown::angle_b},
}};

ShownAngle angle_of_radians(double radians, const Worksheet& w) {
  ShownAngle t;
  t.degrees = radians * 180 / w.pi;
  entry::split_degrees(t.degrees, t.whole_degrees, t.minutes, t.seconds);
  return t;
}

// The given angle as typed, by the row it is shown on (A, B or C); its decimal degrees are the
// ones its dialog wrote.
ShownAngle typed_angle(int angle_row, const Worksheet& w) {
  ShownAngle t;
  switch (angle_row) {
    case 0:
      t = {0, w.angle_a_deg, w.angle_a_min, w.angle_a_sec};
      break;
    case 1:
      t = {0, w.angle_b_deg, w.angle_b_min, w.angle_b_sec};
      break;
    default:
      t = {0, w.angle_c_deg, w.angle_c_min, w.angle_c_sec};
      break;
  }
  t.degrees = entry::triple_degrees(t.whole_degrees, t.minutes, t.seconds);
  return t;
}

constexpr std::array<std::string_view, 3> side_lines = {
    "           side x   ######.####",
    "           side y   ######.####",
    "           side z   ######.####",
};
constexpr std::array<std::string_view, 3> angle_lines = {
    "           angle A  ### deg ## min ##.#### sec",
    "           angle B  ### deg ## min ##.#### sec",
    "           angle C  ### deg ## min ##.#### sec",
};
constexpr std::string_view side_bracket = "                   [######.####]";
constexpr std::string_view angle_bracket = "                   [### deg ## min ##.#### sec]";

// A side's or an angle's group: the first triangle's value, and the second's in
// brackets where the two differ.
void print_side(int side, const TwoSolutionValues& v, bool differs) {
  console::print_formatted(side_lines[side], v.triangles[0].sides[side]);
  if (v.second_triangle && differs) {
    console::print_formatted(side_bracket, v.triangles[1].sides[side]);
  }
  console::print_line("");
}

void print_angle(int angle, const TwoSolutionValues& v, bool differs) {
  const ShownAngle& first = v.triangles[0].angles[angle];
  console::print_formatted(angle_lines[angle], first.whole_degrees, first.minutes, first.seconds);
  if (v.second_triangle && differs) {
    const ShownAngle& second = v.triangles[1].angles[angle];
    console::print_formatted(angle_bracket, second.whole_degrees, second.minutes, second.seconds);
  }
  console::print_line("");
}

void print_sides_and_angles(const Mapping& mapping, const TwoSolutionValues& v) {
  for (int side = 0; side < 3; ++side) {
    print_side(side, v, mapping[side] == Shown::missing_side);
  }
  for (int angle = 0; angle < 3; ++angle) {
    print_angle(angle, v, mapping[3 + angle] != Shown::typed_angle);
  }
}

void print_pair(std::string_view main, std::string_view bracket, double first, double second,
                bool second_triangle) {
  console::print_formatted(main, first);
  if (second_triangle) console::print_formatted(bracket, second);
  console::print_line("");
}

void print_areas_and_perimeters(const TwoSolutionValues& v) {
  const TriangleValues& one = v.triangles[0];
  const TriangleValues& two = v.triangles[1];
  print_pair("           area 1   ######.####", "           area 2  [######.####]", one.area,
             two.area, v.second_triangle);
  print_pair("      perimeter 1   ######.####", "      perimeter 2  [######.####]", one.perimeter,
             two.perimeter, v.second_triangle);
}

// The cosine of B (between x and z) and of C (between the missing side and z) for a missing
// side of `missing`.
double cosine_b(double missing, const Worksheet& w) {
  return ((square(missing) - square(w.x)) - square(w.z)) / ((w.z * w.x) * (-2));
}
double cosine_c(double missing, const Worksheet& w) {
  return ((square(w.x) - square(w.z)) - square(missing)) / ((missing * w.z) * (-2));
}

// The angle between x and z (B) and the one between the missing side and z (C), in radians, for
// both roots; the second root's stay 0 when it makes no triangle.
struct RootAngles {
  std::array<double, 2> b{}, c{};
};

// A root solves the law of cosines, so its cosines lie in -1..1 but for rounding: fit them in.
double fitted(double cosine) {
  return std::clamp(cosine, -1.0, 1.0);
}

void solve_root_angles(RootAngles& radians, Worksheet& w) {
  arc_cosine(fitted(cosine_b(w.missing_side1, w)), radians.b[0], w);
  arc_cosine(fitted(cosine_c(w.missing_side1, w)), radians.c[0], w);
  if (w.missing_side2 > 0) {
    arc_cosine(fitted(cosine_b(w.missing_side2, w)), radians.b[1], w);
    arc_cosine(fitted(cosine_c(w.missing_side2, w)), radians.c[1], w);
  }
}

// The sides and angles of both triangles under the names the user gave.
TwoSolutionValues named_values(int arrangement, const RootAngles& radians, const Worksheet& w) {
  const Mapping& mapping = mappings[arrangement - 1];
  TwoSolutionValues v;
  v.second_triangle = w.missing_side2 > 0;
  const std::array<double, 2> missing = {w.missing_side1, w.missing_side2};
  const std::array<ShownAngle, 2> b = {angle_of_radians(radians.b[0], w),
                                       angle_of_radians(radians.b[1], w)};
  const std::array<ShownAngle, 2> c = {angle_of_radians(radians.c[0], w),
                                       angle_of_radians(radians.c[1], w)};
  for (std::size_t t = 0; t < 2; ++t) {
    TriangleValues& triangle = v.triangles[t];
    for (int side = 0; side < 3; ++side) {
      const Shown shown = mapping[side];
      triangle.sides[side] = shown == Shown::arranged_x   ? w.x
                             : shown == Shown::arranged_z ? w.z
                                                          : missing[t];
    }
    for (int angle = 0; angle < 3; ++angle) {
      const Shown shown = mapping[3 + angle];
      triangle.angles[angle] = shown == Shown::typed_angle ? typed_angle(angle, w)
                               : shown == Shown::angle_b   ? b[t]
                                                           : c[t];
    }
  }
  return v;
}

// Heron's area of each triangle and its perimeter; how many areas Heron's product refused.
int add_areas(TwoSolutionValues& v, Worksheet& w) {
  int refused = 0;
  if (!heron_area(w.x, w.missing_side1, w.z, v.triangles[0].area, w)) ++refused;
  if (!heron_area(w.x, w.missing_side2, w.z, v.triangles[1].area, w)) ++refused;
  v.triangles[0].perimeter = w.x + w.missing_side1 + w.z;
  v.triangles[1].perimeter = w.x + w.missing_side2 + w.z;
  return refused;
}

constexpr std::array<std::string_view, 9> small_triangle = {
    "             A          ", "             *          ", "            * *         ",
    "           *   *        ", "        x *     * y     ", "         *       *      ",
    "        *         *     ", "       * * * * * * *    ", "     B       z      C   ",
};

// A discriminant above this (-0.0000001 as a single-precision constant) counts by its magnitude,
// for sides of 1 and more. The discriminant has the dimension of a squared side, so for shorter
// sides the floor shrinks with the square of the longer given side.
constexpr double discriminant_floor = -1.0000000116860974e-07;

double floor_for_sides(double x, double z) {
  return discriminant_floor * std::min(1.0, square(std::max(x, z)));
}

// A root within a few units in the last place of the sides is 0: cos 90 degrees is 6.1e-17 in
// doubles, which leaves a root of about 1e-16 where the exact one is 0.
double zero_within_rounding(double root, double x, double z) {
  const double rounding = std::max(x, z) * 4 * std::numeric_limits<double>::epsilon();
  return std::fabs(root) <= rounding ? 0.0 : root;
}

}  // namespace

bool solve_side_side_angle(Worksheet& w) {
  w.angle_a = w.angle_a * w.pi / 180;
  const double b = std::cos(w.angle_a) * (-1) * w.x * (-2);
  const double d = square(std::cos(w.angle_a) * (-2) * w.x) - (square(w.x) - square(w.z)) * 4;
  if (d < floor_for_sides(w.x, w.z)) {
    w.data_error = "yes";
    return false;
  }
  const double r = std::sqrt(std::fabs(d));
  w.missing_side1 = zero_within_rounding((b + r) / 2, w.x, w.z);
  w.missing_side2 = zero_within_rounding((b - r) / 2, w.x, w.z);
  // Neither root positive: a right or obtuse angle facing a side no longer than the one next to
  // it. No triangle has such data.
  if (w.missing_side1 <= 0) {
    w.data_error = "yes";
    return false;
  }
  return true;
}

Outcome compute_side_side_angle(int arrangement, Worksheet& w, TwoSolutionValues& values) {
  arrange(arrangement, w);
  if (!solve_side_side_angle(w)) return worksheet::data_refused;
  if (w.x * w.z == 0 || w.z * w.missing_side1 == 0) return worksheet::data_refused;
  RootAngles radians;
  solve_root_angles(radians, w);
  values = named_values(arrangement, radians, w);
  // The areas come after the sides and angles are printed: an area that is refused shows its
  // box over them.
  return {true, 0, add_areas(values, w)};
}

void print_two_solution_sides_and_angles(int arrangement, const TwoSolutionValues& values) {
  console::clear_screen();
  print_sides_and_angles(mappings[arrangement - 1], values);
}

void print_two_solution_rest(const TwoSolutionValues& values) {
  print_areas_and_perimeters(values);
  draw_small_triangle();
}

void show_two_solution_outcome(int arrangement, const TwoSolutionValues& values, Outcome outcome) {
  entry::present_outcome(outcome, [&] {
    print_two_solution_sides_and_angles(arrangement, values);
    entry::show_data_errors(outcome.boxes_within_sheet);
    print_two_solution_rest(values);
  });
}

void solve_and_show_side_side_angle(int arrangement) {
  TwoSolutionValues values;
  const Outcome outcome = compute_side_side_angle(arrangement, ws, values);
  show_two_solution_outcome(arrangement, values, outcome);
}

void draw_small_triangle() {
  for (int row = 1; row <= static_cast<int>(small_triangle.size()); ++row) {
    console::move_cursor(row, 50);
    console::print_line(small_triangle[row - 1]);
  }
}

}  // namespace triangle
