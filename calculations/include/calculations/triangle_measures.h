// The full solution of a solved triangle beyond its sheet: the altitude, median and angle
// bisector of each side and angle, the radii of its inscribed and circumscribed circles, its
// angles in radians; and the names of the kinds of triangle by the largest angle and by the sides.
//
// Each length is taken from the sides, the area and the cosines of the half angles, in forms
// without a difference that cancels. The area comes from the solution, which works it out from
// the givens themselves, and so do the angles: the cosine of half an angle near 180 degrees is
// the sine of half its distance from 180, which the angle's own degrees have rounded away and
// the other two angles together hold. So a flat or needle triangle keeps the digits of its short
// lengths, even where its long sides, computed, agree in fewer digits than their difference.
#pragma once

#include <array>
#include <string_view>

#include "calculations/degree_trig.h"

namespace calculations {

enum class AngleKind { acute, right, obtuse };
enum class SidesKind { scalene, isosceles, equilateral };

std::string_view angle_kind_name(AngleKind kind);  // "acute", "right", "obtuse"
std::string_view sides_kind_name(SidesKind kind);  // "scalene", "isosceles", "equilateral"

// A solved triangle as the full solution reads it: the sides x, y, z (x joins A and B and faces
// C, y joins A and C and faces B, z joins B and C and faces A), the angles A, B, C in degrees (a
// typed one to the digits its triple holds), the area, and which of them were given. For an angle
// above 90 degrees, `supplements` holds 180 degrees less it (set_supplements).
struct SolvedTriangle {
  std::array<double, 3> sides{};
  std::array<Degrees, 3> angles{0, 0, 0};
  std::array<Degrees, 3> supplements{0, 0, 0};
  double area = 0;
  std::array<bool, 3> side_given{}, angle_given{};
};

// Each angle's distance from 180 degrees: a typed angle's from its triple's digits, a computed
// one's as the sum of the other two. A solution that knows a computed angle's distance better
// (the sum of two angles one of which is itself a rest) sets it after this.
void set_supplements(SolvedTriangle& t);

struct TriangleMeasures {
  // The altitude onto each side, the median to each side's midpoint, the bisector of each angle
  // as far as the side facing it.
  double altitude_x = 0, altitude_y = 0, altitude_z = 0;
  double median_x = 0, median_y = 0, median_z = 0;
  double bisector_a = 0, bisector_b = 0, bisector_c = 0;
  // The circumradius of a degenerate triangle (area 0) is infinite.
  double inradius = 0, circumradius = 0;
  double a_radians = 0, b_radians = 0, c_radians = 0;
  // What kind of triangle it is: set by whoever knows the givens as typed and the sheet as
  // shown (the catalogue), which decide it.
  AngleKind kind = AngleKind::acute;
  SidesKind sides_kind = SidesKind::scalene;
};

TriangleMeasures measure_triangle(const SolvedTriangle& t);

}  // namespace calculations
