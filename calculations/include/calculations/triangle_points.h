// A solved triangle's corners and centres as points of the plane: with B at (0, 0), C on the
// positive x-axis at (z, 0) and A above it; or in the frame its corners were typed in.
#pragma once

#include <array>

#include "calculations/degree_trig.h"
#include "calculations/triangle_measures.h"

namespace calculations {

struct PlanePoint {
  double x = 0, y = 0;
};

struct TrianglePoints {
  PlanePoint a, b, c;
  PlanePoint centroid, incenter, circumcenter, orthocenter;
};

// From the sides x, y, z, the angles A, B, C in degrees and the full solution's altitudes and
// radii, each coordinate in a form without a cancelling difference: A at (x cos B, altitude_z),
// the incenter at (2xz cos^2(B/2) / perimeter, inradius), the circumcenter at (z/2,
// circumradius cos A), the orthocenter at (x cos B, 2 circumradius cos B cos C).
TrianglePoints standard_points(const std::array<double, 3>& sides,
                               const std::array<double, 3>& angles, const TriangleMeasures& m);

// The points of the triangle of corners `a`, `b` and `c`, in their own frame: each centre from
// B and the ways from B to A and to C, formed in pairs of doubles from the corners as typed, so
// that a needle's far circumcentre keeps its digits (its place is the quotient of two products
// that nearly cancel).
TrianglePoints corner_points(PlanePoint a, PlanePoint b, PlanePoint c);

// Whether three typed corners lie on one line, to within what the rounding of their coordinates
// leaves of the cross product.
bool corners_collinear(PlanePoint a, PlanePoint b, PlanePoint c);

}  // namespace calculations
