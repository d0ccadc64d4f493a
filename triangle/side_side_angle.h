// Two sides and an angle facing one of them: none, one or two triangles. The data are first
// brought into one arrangement (the angle in angle_a, the side next to it in x, the side facing
// it in z), the missing side is a root of a quadratic, and the sheet shows both triangles under
// the names the user gave, the second one's values in brackets.
#pragma once

#include <array>

namespace triangle {

// The six ways such data can be given, as the triangle screen numbers them.
inline constexpr int arrangements = 6;

// Brings the given data into the standard arrangement (1 to 6), solves and shows the sheet.
void solve_and_show_side_side_angle(int arrangement);

// From the arranged x, z and angle_a (degrees): angle_a in radians, and the two roots for the
// missing side in missing_side1 (the larger) and missing_side2. Data that admit no triangle set
// data_error to "yes" after the "Error in Data" box.
void solve_side_side_angle();

// An angle as the sheets show it: decimal degrees and the triple.
struct ShownAngle {
  double degrees = 0;
  double whole_degrees = 0, minutes = 0, seconds = 0;
};

// One triangle under the names the user gave: sides x, y, z and angles A, B, C.
struct TriangleValues {
  std::array<double, 3> sides{};
  std::array<ShownAngle, 3> angles{};
  double area = 0, perimeter = 0;
};

// Both triangles of the two-solution sheet; the second is shown only when its missing side is
// positive.
struct TwoSolutionValues {
  std::array<TriangleValues, 2> triangles{};
  bool second_triangle = false;
};

// What the sheet of the arranged, solved data shows, computed as the sheet computes it. Call it
// only once the sheet has been shown: on data the sheet refuses it would show the box.
TwoSolutionValues two_solution_values(int arrangement);

// The sheet of the arranged, solved data; returns at once after an error.
void show_two_solution_sheet(int arrangement);

// The small picture in columns 50 to 73 of rows 1 to 9.
void draw_small_triangle();

}  // namespace triangle
