// Figurometer's calculations for other programs: the plane figures, the solids and the
// triangle, solved from named givens as `figurometer solve` solves them, with no terminal.
//
//   #include <figurometer/geometry.h>
//   figurometer::Answer a = figurometer::solve("cone radius=3 height=4");
//   if (a.solved()) for (const auto& q : a.solutions[0].quantities) use(q.name, q.value);
//   else report(a.error);  // "Radius cannot be zero!", "Error in Data", ...
//
// Link the CMake target Figurometer::geometry (find_package(Figurometer)) or use pkg-config's
// figurometer-geometry.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace figurometer {

// One quantity of a solution, under the name `figurometer solve --json` gives it ("radius",
// "segment_area", "A"). An angle's value is in decimal degrees, and `dms` holds the degrees,
// minutes and seconds the sheet shows for it. A value too large for a double is infinite (the
// circumradius of a degenerate triangle, where JSON has null).
struct Quantity {
  std::string name;
  double value = 0;
  bool is_angle = false;
  std::array<double, 3> dms{};
};

// A quantity that is a word: a triangle's "kind" ("acute", "right" or "obtuse") and
// "sides_kind" ("scalene", "isosceles" or "equilateral").
struct TextQuantity {
  std::string name;
  std::string text;
};

// A point of the plane by name: a triangle's corner ("A_xy", "B_xy", "C_xy") or centre
// ("centroid", "incenter", "circumcenter", "orthocenter").
struct Point {
  std::string name;
  double x = 0, y = 0;
};

// Every quantity of one figure or one triangle, in the order `solve --json` gives them: its
// sheet's, then for a triangle its full solution (altitudes, medians, angle bisectors, inradius,
// circumradius, the angles in radians), the words among them in `texts`. A triangle asked for
// by another measure or by its corners also has its corners and centres in `points`: B at
// (0, 0), C at (z, 0) and A above, or in the frame its corners were given in.
struct Solution {
  std::vector<Quantity> quantities;
  std::vector<TextQuantity> texts;
  std::vector<Point> points;
};

// What a question comes to: one solution (two for a triangle given by two sides and an angle
// that fit two triangles, every one another measure fixes: "triangle x=3 y=4 area=3" has two),
// or none and the message that refuses it.
struct Answer {
  std::vector<Solution> solutions;
  std::string error;  // "" when solved
  bool solved() const { return error.empty(); }
};

// A question in `figurometer solve`'s words: the figure, then NAME=VALUE words ("triangle
// x=3 y=4 z=5", "sector radius=2 angle=30:15:36"), separated by spaces or tabs. A line of
// `solve --batch` is one. A value may carry its unit ("radius=2.5m", "height=5ft7in"): the
// quantities are then in the first unit typed, areas in its square, volumes in its cube. A
// triangle takes three of x, y, z, A, B, C; or one of area, perimeter, altitude_x, median_x,
// bisector_A, inradius, circumradius (any side's or angle's) with two of them; or its corners
// ("triangle A_xy=1,2 B_xy=5,2 C_xy=3,7").
Answer solve(std::string_view question);

// The figures, as the questions name them ("circle", ..., "triangle").
std::vector<std::string> figures();

}  // namespace figurometer
