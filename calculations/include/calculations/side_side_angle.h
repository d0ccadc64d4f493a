// Two sides and an angle facing one of them: none, one or two triangles. The data are first
// brought into one arrangement (the angle in angle_a, the side next to it in x, the side facing
// it in z), the missing side is a root of a quadratic, and the sheet shows both triangles under
// the names the user gave, the second one's values in brackets. A facing side that just reaches
// (the tangent) gives one right triangle.
#pragma once

#include <array>

#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace calculations {

using worksheet::Outcome;
using worksheet::Worksheet;

// The six ways such data can be given, as the triangle screen numbers them.
inline constexpr int arrangements = 6;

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
  // Sides x, y, z, then angles A, B, C: whether the row shows the second triangle's value too
  // (the missing side and the computed angles do, the given ones do not).
  std::array<bool, 6> differs{};
};

// Brings the givens into the arrangement (1 to 6), solves them and fills `values` with what the
// sheet shows under the names the user gave; each area is x times its root times sin A over 2.
Outcome compute_side_side_angle(int arrangement, Worksheet& w, TwoSolutionValues& values);

}  // namespace calculations
