#include <cmath>

#include "calculations/formulas.h"
#include "worksheet/arithmetic.h"
#include "worksheet/reason_text.h"

namespace calculations {
namespace {

using worksheet::square;

constexpr double four_thirds = 1.3333333333333333;

// With the radius and height in place; a typed diameter is shown as typed.
Outcome cone(Worksheet& w, bool diameter_typed) {
  const double r = w.radius;
  const double h = w.height;
  // An exact third: one rounded to single precision is off in the eighth digit, which shows in
  // the fourth decimal of volumes from about a hundred thousand up.
  w.volume = square(r) * (1.0 / 3.0) * w.pi * h;
  if (!diameter_typed) w.diameter = r * 2;
  const ConeSurfaces surfaces = cone_surfaces(w);
  w.slant_height = surfaces.slant_height;
  w.lateral_surface = surfaces.lateral_surface;
  w.total_surface = surfaces.total_surface;
  return worksheet::solved;
}

Outcome cylinder(Worksheet& w, bool diameter_typed) {
  const double r = w.radius;
  const double h = w.height;
  w.volume = square(r) * w.pi * h;
  if (!diameter_typed) w.diameter = 2 * r;
  w.surface_area = square(r) * 2 * w.pi + h * w.pi * w.diameter;
  return worksheet::solved;
}

}  // namespace

Outcome compute_cone_from_radius(Worksheet& w) {
  return cone(w, false);
}
void halve_diameter(Worksheet& w) {
  w.radius = w.diameter / 2;
}

Outcome compute_cone_from_diameter(Worksheet& w) {
  return cone(w, true);
}
Outcome compute_cylinder_from_radius(Worksheet& w) {
  return cylinder(w, false);
}
Outcome compute_cylinder_from_diameter(Worksheet& w) {
  return cylinder(w, true);
}

ConeSurfaces cone_surfaces(const Worksheet& w) {
  const double r = w.radius;
  const double h = w.height;
  ConeSurfaces s;
  s.slant_height = std::sqrt(square(r) + square(h));
  s.lateral_surface = w.pi * r * s.slant_height;
  s.total_surface = (s.slant_height + r) * w.pi * r;
  return s;
}

Outcome compute_sphere_from_radius(Worksheet& w) {
  const double r = w.radius;
  w.diameter = 2 * r;
  w.volume = std::pow(r, 3) * four_thirds * w.pi;
  w.surface_area = square(r) * 4 * w.pi;
  return worksheet::solved;
}

Outcome compute_sphere_from_diameter(Worksheet& w) {
  const double r = w.radius = w.diameter / 2;
  w.volume = std::pow(r, 3) * four_thirds * w.pi;
  w.surface_area = square(r) * 4 * w.pi;
  return worksheet::solved;
}

// The cube roots use std::cbrt rather than a power of one third: a third rounded to single
// precision is off in the eighth digit and shows in the fourth decimal (a cube of volume 1000
// would get a surface of 600.0001), and even a double third misses exact cubes.

Outcome compute_sphere_from_volume(Worksheet& w) {
  const double r = w.radius = std::cbrt(3 / (w.pi * 4) * w.volume);
  w.diameter = 2 * r;
  w.surface_area = square(r) * 4 * w.pi;
  return worksheet::solved;
}

Outcome compute_cube_from_side(Worksheet& w) {
  const double side = w.length;
  w.volume = side * side * side;
  w.diagonal = std::sqrt(square(side) * 3);
  w.surface_area = 6 * side * side;
  return worksheet::solved;
}

Outcome compute_cube_from_volume(Worksheet& w) {
  const double side = w.length = std::cbrt(w.volume);
  w.diagonal = std::sqrt(square(side) * 3);
  w.surface_area = 6 * side * side;
  return worksheet::solved;
}

Outcome compute_cube_from_diagonal(Worksheet& w) {
  const double side = w.length = std::sqrt(square(w.diagonal) * 0.3333333333333333);
  w.volume = std::pow(side, 3);
  w.surface_area = 6 * side * side;
  return worksheet::solved;
}

Outcome compute_rectangular_box(Worksheet& w) {
  const double h = w.height;
  w.volume = w.length * w.width * h;
  w.surface_area = 2 * w.width * h + 2 * w.length * w.width + 2 * w.length * h;
  w.diagonal = std::sqrt(square(w.length) + square(w.width) + square(h));
  return worksheet::solved;
}

// Every term a sum of positive ones, so none cancels, a frustum almost a cylinder or almost a
// cone alike; the radii's difference is exact where they are close.
Outcome compute_frustum(Worksheet& w) {
  const double a = w.radius1;
  const double b = w.radius2;
  const double h = w.height;
  w.volume = w.pi * h * (square(a) + a * b + square(b)) / 3;
  w.slant_height = std::hypot(h, a - b);
  w.lateral_surface = w.pi * (a + b) * w.slant_height;
  w.total_surface = w.lateral_surface + w.pi * (square(a) + square(b));
  return worksheet::solved;
}

// Each length the hypotenuse of the height and half the base's sides, each a sum of squares.
Outcome compute_pyramid(Worksheet& w) {
  const double half_length = w.length / 2;
  const double half_width = w.width / 2;
  const double h = w.height;
  w.volume = w.length * w.width * h / 3;
  w.slant_length = std::hypot(h, half_width);
  w.slant_width = std::hypot(h, half_length);
  w.edge = std::hypot(w.slant_length, half_length);
  w.lateral_surface = w.length * w.slant_length + w.width * w.slant_width;
  w.total_surface = w.lateral_surface + w.length * w.width;
  return worksheet::solved;
}

// The base as the regular polygon's area, n·s² / (4·tan(π/n)).
Outcome compute_prism(Worksheet& w) {
  const double n = w.side_count;
  const double side = w.length;
  w.area = prism_base_area(n, side, w.pi);
  w.volume = w.area * w.height;
  w.lateral_surface = n * side * w.height;
  w.total_surface = w.lateral_surface + 2 * w.area;
  return worksheet::solved;
}

// With R the radius, h the height and a the base radius, a² = h(2R − h): each factor of every
// quantity below is a sum, or a difference no smaller than R, so none cancels.
Outcome compute_cap(Worksheet& w) {
  const double r = w.radius;
  const double h = w.height;
  if (h > 2 * r) {
    return worksheet::data_refused_because(
        "no cap: height = " + worksheet::reason_number(h, 2 * r) +
        " is more than the sphere's diameter 2·radius = " + worksheet::reason_number(2 * r, h));
  }
  w.base_radius = std::sqrt(h * (2 * r - h));
  w.volume = w.pi * square(h) * (3 * r - h) / 3;
  w.surface_area = 2 * w.pi * r * h;
  w.total_surface = w.pi * h * (4 * r - h);
  return worksheet::solved;
}

// From the base radius as given: 2R − h would cancel where the base is narrow beside the
// height, so everything is written in a and h.
Outcome compute_cap_from_base_radius(Worksheet& w) {
  const double a2 = square(w.base_radius);
  const double h = w.height;
  w.volume = w.pi * h * (3 * a2 + square(h)) / 6;
  w.surface_area = w.pi * (a2 + square(h));
  w.total_surface = w.pi * (2 * a2 + square(h));
  return worksheet::solved;
}

// Pappus: the tube's disc and circle swept along the major circle, 2πR·πr² and 2πR·2πr.
Outcome compute_torus(Worksheet& w) {
  const double major = w.major_radius;
  const double minor = w.minor_radius;
  if (minor > major) {
    return worksheet::data_refused_because(
        "no torus: minor_radius = " + worksheet::reason_number(minor, major) +
        " is more than major_radius = " + worksheet::reason_number(major, minor));
  }
  w.inner_radius = major - minor;
  w.outer_radius = major + minor;
  w.volume = 2 * w.pi * major * (w.pi * square(minor));
  w.surface_area = 4 * w.pi * major * (w.pi * minor);
  return worksheet::solved;
}

double prism_base_area(double side_count, double side, double pi) {
  return side_count * square(side) / (4 * std::tan(pi / side_count));
}

}  // namespace calculations
