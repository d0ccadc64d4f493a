// The figures' arithmetic, as functions of the worksheet they are given: each reads the givens
// its menu choice takes and writes every quantity the sheet shows. None draws or waits; the
// screens (and `solve`) show the outcome.
#pragma once

#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace calculations {

using worksheet::Outcome;
using worksheet::Worksheet;

// Circle from one of diameter, radius, area, circumference.
Outcome compute_circle_from_diameter(Worksheet& w);
Outcome compute_circle_from_radius(Worksheet& w);
Outcome compute_circle_from_area(Worksheet& w);
Outcome compute_circle_from_circumference(Worksheet& w);
// Sector from radius and central_angle (degrees); the same once central_angle is derived from
// the radius and the arc length (s) or the area, which also give the angle's supplement closely.
Outcome compute_sector(Worksheet& w);
Outcome compute_sector_from_arc(Worksheet& w);
Outcome compute_sector_from_area(Worksheet& w);
// Annulus sector from radius1, radius2 and central_angle, once order_radii has made the first
// radius the smaller.
void order_radii(Worksheet& w);
Outcome compute_annulus_sector(Worksheet& w);

// Rectangle from two of length, width, area, diagonal; a diagonal too short for the rest admits
// no rectangle.
Outcome compute_rectangle_from_length_and_width(Worksheet& w);
Outcome compute_rectangle_from_length_and_diagonal(Worksheet& w);
Outcome compute_rectangle_from_length_and_area(Worksheet& w);
Outcome compute_rectangle_from_width_and_diagonal(Worksheet& w);
Outcome compute_rectangle_from_width_and_area(Worksheet& w);
Outcome compute_rectangle_from_area_and_diagonal(Worksheet& w);

// Cone and cylinder from radius and height, or from diameter and height once halve_diameter has
// taken the radius from the diameter.
void halve_diameter(Worksheet& w);
Outcome compute_cone_from_radius(Worksheet& w);
Outcome compute_cone_from_diameter(Worksheet& w);
Outcome compute_cylinder_from_radius(Worksheet& w);
Outcome compute_cylinder_from_diameter(Worksheet& w);

// Sphere from radius, diameter or volume; cube from side (length), volume or diagonal.
Outcome compute_sphere_from_radius(Worksheet& w);
Outcome compute_sphere_from_diameter(Worksheet& w);
Outcome compute_sphere_from_volume(Worksheet& w);
Outcome compute_cube_from_side(Worksheet& w);
Outcome compute_cube_from_volume(Worksheet& w);
Outcome compute_cube_from_diagonal(Worksheet& w);

// Ellipse from long_diameter and short_diameter; trapezoid from parallel_side1, parallel_side2
// and height.
Outcome compute_ellipse(Worksheet& w);
Outcome compute_trapezoid(Worksheet& w);

// Frustum of a cone from radius1, radius2 (the two circles', in either order) and height.
Outcome compute_frustum(Worksheet& w);
// Right pyramid on a rectangle, from length, width and height.
Outcome compute_pyramid(Worksheet& w);
// Right prism on a regular polygon, from side_count, the polygon's side (length) and height; its
// base's area goes to area.
Outcome compute_prism(Worksheet& w);
// Spherical cap from the sphere's radius and the cap's height (no cap above twice the radius),
// or from base_radius and height once the radius is derived from them.
Outcome compute_cap(Worksheet& w);
Outcome compute_cap_from_base_radius(Worksheet& w);
// Torus from major_radius and minor_radius; no torus with a tube wider than its major radius.
Outcome compute_torus(Worksheet& w);

// Rectangular box from length, width, height; regular polygon from side_count and length.
Outcome compute_rectangular_box(Worksheet& w);
Outcome compute_regular_polygon(Worksheet& w);

// Circular segment from its chord (chord_length) and height: its radius, central angle (as
// decimal degrees and their triple, not yet carried), arc (s) and area; the same from the
// radius, the chord and the height once one of the last two is derived.
Outcome compute_segment_from_chord_and_height(Worksheet& w);
Outcome compute_segment_shape(Worksheet& w);

// Horizontal cylindrical tank from its radius, length and the liquid's depth: its diameter,
// volume, the liquid's volume (fill_volume) and its share of the whole in percent; the same once
// the depth is derived from the fill_volume, which stays as given. A depth above the diameter
// admits no tank.
Outcome compute_tank(Worksheet& w);
Outcome compute_tank_from_fill(Worksheet& w);
// Parallelogram from side1, side2 and the angle between them, typed as the angle entry leaves
// it (central_angle, its triple in entry_deg, entry_min and entry_sec); rhombus from its side
// (side1) and that angle, or from diagonal1 and diagonal2 once rhombus_side_and_angle has
// derived the side and the angle from them.
Outcome compute_parallelogram(Worksheet& w);
Outcome compute_rhombus(Worksheet& w);
Outcome compute_rhombus_from_diagonals(Worksheet& w);

// The rhombus's angle (facing diagonal 1) and its supplement, from its diagonals, in degrees.
struct RhombusAngles {
  double angle = 0, angle2 = 0;
};
RhombusAngles rhombus_angles(double diagonal1, double diagonal2);

// The rhombus's side and angle from its diagonals, as the angle entry would leave a typed one:
// decimal degrees in central_angle, their triple floored in entry_deg, entry_min and entry_sec.
// Above 90° the triple is 180° less the supplement's, so that an angle a hair below 180° keeps
// its whole degrees below 180.
void rhombus_side_and_angle(Worksheet& w);

// What the sheets show beyond the worksheet, from the worksheet's quantities.

// A regular polygon's area from its number of sides and its side.
double prism_base_area(double side_count, double side, double pi);

// The cone's surfaces, from radius and height.
struct ConeSurfaces {
  double slant_height = 0, lateral_surface = 0, total_surface = 0;
};
ConeSurfaces cone_surfaces(const Worksheet& w);

// The angles the diagonal makes with the length (angle 1) and with the width (angle 2), from
// length and width.
struct DiagonalAngles {
  double angle1 = 0, degrees1 = 0, minutes1 = 0, seconds1 = 0;
  double angle2 = 0, degrees2 = 0, minutes2 = 0, seconds2 = 0;
};
DiagonalAngles diagonal_angles(const Worksheet& w);

// The polygon from side_count and length: its interior angle, the radii of its circles, its area
// and perimeter. The polygon's calculation leaves the angle's whole degrees in entry_deg, the
// side in s and the area in area, where the sheet reads them.
struct PolygonShape {
  double interior_angle = 0, whole_degrees = 0, minutes = 0, seconds = 0;
  double inscribed_radius = 0, circumscribed_radius = 0;
  double area = 0, perimeter = 0;
};
PolygonShape polygon_shape(const Worksheet& w);

}  // namespace calculations
