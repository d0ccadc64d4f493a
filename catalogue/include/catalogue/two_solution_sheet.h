// The sheet of two sides and an angle: each side and angle of the first triangle, with the
// second's in brackets under it where the two differ, then both areas and perimeters and the
// small picture at the top right. One description for both fronts: `Page` is the screen or
// `solve`'s own page, with filled(template, values) printing a template with its values and
// ending the line, line(text) printing text and ending the line, and at(row, column, text)
// printing text from that cell.
#pragma once

#include <array>
#include <string_view>

#include "calculations/side_side_angle.h"

namespace catalogue {

inline constexpr std::array<std::string_view, 3> two_solution_side_lines = {
    "           side x   ######.####",
    "           side y   ######.####",
    "           side z   ######.####",
};
inline constexpr std::array<std::string_view, 3> two_solution_angle_lines = {
    "           angle A  ### deg ## min ##.#### sec",
    "           angle B  ### deg ## min ##.#### sec",
    "           angle C  ### deg ## min ##.#### sec",
};
inline constexpr std::string_view two_solution_side_bracket = "                   [######.####]";
inline constexpr std::string_view two_solution_angle_bracket =
    "                   [### deg ## min ##.#### sec]";
inline constexpr std::array<std::string_view, 9> small_triangle = {
    "             A          ", "             *          ", "            * *         ",
    "           *   *        ", "        x *     * y     ", "         *       *      ",
    "        *         *     ", "       * * * * * * *    ", "     B       z      C   ",
};
inline constexpr int small_triangle_column = 50;

// The sides and angles, from the cursor of a cleared page.
template <class Page>
void compose_two_solution_sides_and_angles(const calculations::TwoSolutionValues& v, Page& page) {
  const calculations::TriangleValues& one = v.triangles[0];
  const calculations::TriangleValues& two = v.triangles[1];
  for (std::size_t side = 0; side < 3; ++side) {
    page.filled(two_solution_side_lines[side], {one.sides[side]});
    if (v.second_triangle && v.differs[side]) {
      page.filled(two_solution_side_bracket, {two.sides[side]});
    }
    page.line("");
  }
  for (std::size_t angle = 0; angle < 3; ++angle) {
    const calculations::ShownAngle& a = one.angles[angle];
    page.filled(two_solution_angle_lines[angle], {a.whole_degrees, a.minutes, a.seconds});
    if (v.second_triangle && v.differs[3 + angle]) {
      const calculations::ShownAngle& b = two.angles[angle];
      page.filled(two_solution_angle_bracket, {b.whole_degrees, b.minutes, b.seconds});
    }
    page.line("");
  }
}

// The areas, the perimeters and the small picture, after the sides and angles.
template <class Page>
void compose_two_solution_rest(const calculations::TwoSolutionValues& v, Page& page) {
  const calculations::TriangleValues& one = v.triangles[0];
  const calculations::TriangleValues& two = v.triangles[1];
  page.filled("           area 1   ######.####", {one.area});
  if (v.second_triangle) page.filled("           area 2  [######.####]", {two.area});
  page.line("");
  page.filled("      perimeter 1   ######.####", {one.perimeter});
  if (v.second_triangle) page.filled("      perimeter 2  [######.####]", {two.perimeter});
  page.line("");
  for (std::size_t row = 0; row < small_triangle.size(); ++row) {
    page.at(static_cast<int>(row) + 1, small_triangle_column, small_triangle[row]);
  }
}

}  // namespace catalogue
