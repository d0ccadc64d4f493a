#include "screens/triangle_sheets.h"

#include <array>
#include <string>
#include <string_view>

#include "catalogue/triangle_sheets.h"
#include "console/console.h"
#include "console/print_formatted.h"
#include "entry/result_sheet.h"
#include "geometry/three_sides.h"
#include "screens/figure_choices.h"
#include "worksheet/worksheet.h"

namespace screens {
namespace {

using geometry::ShownAngle;
using geometry::TriangleValues;
using geometry::TwoSolutionValues;
using worksheet::Outcome;
using worksheet::Worksheet;
using worksheet::ws;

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

void print_sides_and_angles(const TwoSolutionValues& v) {
  for (int side = 0; side < 3; ++side) print_side(side, v, v.differs[side]);
  for (int angle = 0; angle < 3; ++angle) print_angle(angle, v, v.differs[3 + angle]);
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

constexpr std::array<std::string_view, 9> small_triangle = {
    "             A          ", "             *          ", "            * *         ",
    "           *   *        ", "        x *     * y     ", "         *       *      ",
    "        *         *     ", "       * * * * * * *    ", "     B       z      C   ",
};

}  // namespace

void print_triangle_sheet(const Worksheet& w) {
  console::clear_screen();
  print_rows(catalogue::one_triangle_sheet(), w);
}

void show_sides_outcome(const Worksheet& w, Outcome outcome) {
  entry::present_outcome(outcome, [&] { print_triangle_sheet(w); });
}

void solve_and_show_sides() {
  show_sides_outcome(ws, geometry::compute_from_sides(ws));
}

void print_two_solution_sides_and_angles(const TwoSolutionValues& values) {
  console::clear_screen();
  print_sides_and_angles(values);
}

void print_two_solution_rest(const TwoSolutionValues& values) {
  print_areas_and_perimeters(values);
  draw_small_triangle();
}

void show_two_solution_outcome(const TwoSolutionValues& values, Outcome outcome) {
  entry::present_outcome(outcome, [&] {
    print_two_solution_sides_and_angles(values);
    entry::show_data_errors(outcome.boxes_within_sheet);
    print_two_solution_rest(values);
  });
}

void solve_and_show_side_side_angle(int arrangement) {
  TwoSolutionValues values;
  const Outcome outcome = geometry::compute_side_side_angle(arrangement, ws, values);
  show_two_solution_outcome(values, outcome);
}

void draw_small_triangle() {
  for (int row = 1; row <= static_cast<int>(small_triangle.size()); ++row) {
    console::move_cursor(row, 50);
    console::print_line(small_triangle[row - 1]);
  }
}

void show_solution(const geometry::Solution& solution, const Worksheet& w) {
  if (solution.arrangement != 0) {
    show_two_solution_outcome(solution.two, solution.outcome);
  } else {
    show_sides_outcome(w, solution.outcome);
  }
}

void print_solution_sheet(const geometry::Solution& solution, const Worksheet& w) {
  if (solution.arrangement != 0) {
    print_two_solution_sides_and_angles(solution.two);
    print_two_solution_rest(solution.two);
  } else {
    print_triangle_sheet(w);
  }
}

}  // namespace screens
