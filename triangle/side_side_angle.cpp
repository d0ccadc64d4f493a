#include "triangle/side_side_angle.h"

#include <array>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "console/number_format.h"
#include "entry/acknowledge.h"
#include "entry/degrees.h"
#include "triangle/arc_cosine_heron.h"
#include "worksheet/worksheet.h"

namespace triangle {
namespace {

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

void arrange(int arrangement) {
  const Arrangement& from = arranged_from[arrangement - 1];
  const double angle = ws.*from.angle;
  const double next = ws.*from.next_side;
  const double facing = ws.*from.facing_side;
  ws.angle_a = angle;
  ws.x = next;
  ws.z = facing;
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

struct Triple {
  double degrees = 0, minutes = 0, seconds = 0;
};

// The computed angles of both triangles, as triples.
struct Solutions {
  std::array<Triple, 2> b, c;
};

Triple triple_of_radians(double radians) {
  Triple t;
  const double degrees = radians * 180 / ws.pi;
  entry::split_degrees(degrees, t.degrees, t.minutes, t.seconds);
  return t;
}

// The given angle's typed triple, by the row it is shown on (A, B or C).
Triple typed_triple(int angle_row) {
  switch (angle_row) {
    case 0:
      return {ws.angle_a_deg, ws.angle_a_min, ws.angle_a_sec};
    case 1:
      return {ws.angle_b_deg, ws.angle_b_min, ws.angle_b_sec};
    default:
      return {ws.angle_c_deg, ws.angle_c_min, ws.angle_c_sec};
  }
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

void print_side_group(std::string_view line, Shown shown, bool second_triangle) {
  switch (shown) {
    case Shown::arranged_x:
      console::print_formatted(line, ws.x);
      break;
    case Shown::arranged_z:
      console::print_formatted(line, ws.z);
      break;
    default:
      console::print_formatted(line, ws.missing_side1);
      if (second_triangle) console::print_formatted(side_bracket, ws.missing_side2);
      break;
  }
  console::print_line("");
}

void print_angle_group(int angle_row, Shown shown, const Solutions& solved, bool second_triangle) {
  const std::string_view line = angle_lines[angle_row];
  if (shown == Shown::typed_angle) {
    const Triple t = typed_triple(angle_row);
    console::print_formatted(line, t.degrees, t.minutes, t.seconds);
  } else {
    const std::array<Triple, 2>& both = shown == Shown::angle_b ? solved.b : solved.c;
    console::print_formatted(line, both[0].degrees, both[0].minutes, both[0].seconds);
    if (second_triangle) {
      console::print_formatted(angle_bracket, both[1].degrees, both[1].minutes, both[1].seconds);
    }
  }
  console::print_line("");
}

void print_pair(std::string_view main, std::string_view bracket, double first, double second,
                bool second_triangle) {
  console::print_formatted(main, first);
  if (second_triangle) console::print_formatted(bracket, second);
  console::print_line("");
}

void print_sheet(const Mapping& mapping, const Solutions& solved) {
  const bool second_triangle = ws.missing_side2 > 0;
  for (int side = 0; side < 3; ++side) {
    print_side_group(side_lines[side], mapping[side], second_triangle);
  }
  for (int angle = 0; angle < 3; ++angle) {
    print_angle_group(angle, mapping[3 + angle], solved, second_triangle);
  }
  double area1 = 0;
  double area2 = 0;
  heron_area(ws.x, ws.missing_side1, ws.z, area1);
  heron_area(ws.x, ws.missing_side2, ws.z, area2);
  print_pair("           area 1   ######.####", "           area 2  [######.####]", area1, area2,
             second_triangle);
  print_pair("      perimeter 1   ######.####", "      perimeter 2  [######.####]",
             ws.x + ws.missing_side1 + ws.z, ws.x + ws.missing_side2 + ws.z, second_triangle);
}

// The cosine of B (between x and z) and of C (between the missing side and z) for a missing
// side of `missing`.
double cosine_b(double missing) {
  return ((std::pow(missing, 2) - std::pow(ws.x, 2)) - std::pow(ws.z, 2)) / ((ws.z * ws.x) * (-2));
}
double cosine_c(double missing) {
  return ((std::pow(ws.x, 2) - std::pow(ws.z, 2)) - std::pow(missing, 2)) /
         ((missing * ws.z) * (-2));
}

constexpr std::array<std::string_view, 9> small_triangle = {
    "             A          ", "             *          ", "            * *         ",
    "           *   *        ", "        x *     * y     ", "         *       *      ",
    "        *         *     ", "       * * * * * * *    ", "     B       z      C   ",
};

// A discriminant above this (-0.0000001 as a single-precision constant) counts by its magnitude.
constexpr double discriminant_floor = -1.0000000116860974e-07;

}  // namespace

void solve_and_show_side_side_angle(int arrangement) {
  arrange(arrangement);
  solve_side_side_angle();
  show_two_solution_sheet(arrangement);
}

void solve_side_side_angle() {
  ws.angle_a = ws.angle_a * ws.pi / 180;
  const double b = std::cos(ws.angle_a) * (-1) * ws.x * (-2);
  const double d =
      std::pow(std::cos(ws.angle_a) * (-2) * ws.x, 2) - (std::pow(ws.x, 2) - std::pow(ws.z, 2)) * 4;
  if (d < discriminant_floor) {
    ws.data_error = "yes";
    entry::show_data_error();
    return;
  }
  const double r = std::sqrt(std::fabs(d));
  ws.missing_side1 = (b + r) / 2;
  ws.missing_side2 = (b - r) / 2;
  // Neither root positive: a right or obtuse angle facing a side no longer than the one next to
  // it. No triangle has such data.
  if (ws.missing_side1 < 0) {
    ws.data_error = "yes";
    entry::show_data_error();
  }
}

void show_two_solution_sheet(int arrangement) {
  console::clear_screen();
  if (ws.data_error == "yes") return;
  if (ws.x * ws.z == 0 || ws.z * ws.missing_side1 == 0) {
    entry::show_data_error();
    return;
  }
  // All four in this order, also when there is no second triangle; each starts at 0.
  std::array<double, 2> b{}, c{};
  arc_cosine(cosine_b(ws.missing_side1), b[0]);
  arc_cosine(cosine_b(ws.missing_side2), b[1]);
  arc_cosine(cosine_c(ws.missing_side1), c[0]);
  if (ws.missing_side2 != 0) arc_cosine(cosine_c(ws.missing_side2), c[1]);
  if (ws.data_error == "yes") return;

  Solutions solved;
  solved.b[0] = triple_of_radians(b[0]);
  solved.b[1] = triple_of_radians(b[1]);
  solved.c[0] = triple_of_radians(c[0]);
  solved.c[1] = triple_of_radians(c[1]);
  print_sheet(mappings[arrangement - 1], solved);
  draw_small_triangle();
  entry::wait_for_acknowledge();
}

void draw_small_triangle() {
  for (int row = 1; row <= static_cast<int>(small_triangle.size()); ++row) {
    console::move_cursor(row, 50);
    console::print_line(small_triangle[row - 1]);
  }
}

}  // namespace triangle
