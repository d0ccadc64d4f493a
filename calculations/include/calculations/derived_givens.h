// Givens other than a menu's own, reduced by closed formulas to the givens the menu takes, which
// then go through the menu's calculation. Each function takes the quantities it names first and
// the menu's other givens after them, and refuses with "Error in Data" when the data fix no
// figure (a root of a negative, a remainder below zero, a value too large for a double). A derived
// value of exactly 0 is given back: the caller's prompt check refuses it with the screen's own
// message, as it refuses a zero typed at the prompt; so does the caller's angle check for a derived
// angle.
#pragma once

#include "calculations/degree_trig.h"
#include "worksheet/refusal.h"

namespace calculations {

using worksheet::Result;

// π less the double nearest it (the one worksheet::circle_constant gives), for the differences
// that must not keep π's rounding.
inline constexpr double pi_tail = 1.2246467991473532e-16;

// Cylinder: the radius or the height from the volume, the height from the total surface area.
Result<double> cylinder_radius_from_volume(double volume, double height, double pi);
Result<double> cylinder_height_from_volume(double volume, double radius, double pi);
Result<double> cylinder_height_from_surface(double surface_area, double radius, double pi);

// Cone: the radius or the height from the volume, or from the slant height and the other.
Result<double> cone_radius_from_volume(double volume, double height, double pi);
Result<double> cone_height_from_volume(double volume, double radius, double pi);
Result<double> cone_height_from_slant(double slant_height, double radius);
Result<double> cone_radius_from_slant(double slant_height, double height);

// Frustum: the height from the volume or the slant height, and the two radii (in either order).
// No frustum when the slant is shorter than the radii's difference.
Result<double> frustum_height_from_volume(double volume, double radius1, double radius2, double pi);
Result<double> frustum_height_from_slant(double slant_height, double radius1, double radius2);

// Pyramid: the height from the volume and the base's sides.
Result<double> pyramid_height_from_volume(double volume, double length, double width);

// Prism: the height from the volume, the number of sides and the side of its regular base.
Result<double> prism_height_from_volume(double volume, double side_count, double side, double pi);

// Spherical cap: the sphere's radius from the cap's base radius and height.
Result<double> cap_radius_from_base(double base_radius, double height);

Result<double> sphere_radius_from_surface(double surface_area, double pi);
Result<double> cube_side_from_surface(double surface_area);

// Rectangle from its perimeter and one more quantity. From a side, the other is the remainder
// (the given side stays where it was given, longer or not); from the area or the diagonal the
// pair is unordered, and the length is the longer side.
struct RectangleSides {
  double length = 0;
  double width = 0;
};
Result<RectangleSides> rectangle_from_perimeter_and_length(double perimeter, double length);
Result<RectangleSides> rectangle_from_perimeter_and_width(double perimeter, double width);
Result<RectangleSides> rectangle_from_perimeter_and_area(double perimeter, double area);
Result<RectangleSides> rectangle_from_perimeter_and_diagonal(double perimeter, double diagonal);

// Half the central angle of a side of a regular polygon of `side_count` sides, 180/n degrees,
// as the quotient and what its rounding left out.
Degrees polygon_half_angle(double side_count);

// Regular polygon of `side_count` sides: its side from the perimeter, the area, the apothem
// (inscribed radius) or the circumscribed radius, by the sine and cosine of 180/n degrees.
Result<double> polygon_side_from_perimeter(double perimeter, double side_count);
Result<double> polygon_side_from_area(double area, double side_count);
Result<double> polygon_side_from_apothem(double apothem, double side_count);
Result<double> polygon_side_from_circumradius(double circumradius, double side_count);

// Sector: the central angle in degrees from the radius and the arc length or the area; the
// radius from the central angle in degrees and the arc length or the area.
Result<double> sector_angle_from_arc(double arc_length, double radius, double pi);
Result<double> sector_angle_from_area(double area, double radius, double pi);
Result<double> sector_radius_from_arc(double arc_length, double angle_degrees, double pi);
Result<double> sector_radius_from_area(double area, double angle_degrees, double pi);

// The central angle θ in radians a radius and an arc length (s/r) or an area (2A/r²) give, as a
// pair of doubles to about 32 digits: θ − sin θ triples the relative error of a θ rounded to one
// double, which shows in the segment's last digits.
Pair sector_radians_from_arc(double arc_length, double radius);
Pair sector_radians_from_area(double area, double radius);

// The supplement π − θ of the central angle θ a radius and an arc length or an area give, in
// radians as a pair of doubles, without the cancellation of π less the angle near 180°: from 90°
// on within some 1e-32 of π.
Pair sector_supplement_from_arc(double arc_length, double radius, double pi);
Pair sector_supplement_from_area(double area, double radius, double pi);

// Ellipse: one diameter from the area and the other diameter.
Result<double> ellipse_diameter_from_area(double area, double diameter, double pi);

// The ellipse's exact perimeter from its two diameters (in either order): the complete elliptic
// integral of the second kind by the arithmetic-geometric mean, and for a short diameter below a
// hundredth of the long one by its expansion in their ratio, to a few units in the last place at
// any ratio. A short diameter of 0 gives twice the long one.
double ellipse_perimeter(double diameter1, double diameter2, double pi);

// Trapezoid: the height from the area and the parallel sides; a parallel side from the area,
// the other parallel side and the height.
Result<double> trapezoid_height_from_area(double area, double side1, double side2);
Result<double> trapezoid_side_from_area(double area, double other_side, double height);

// Rectangular box: the third edge from the volume and the other two.
Result<double> box_edge_from_volume(double volume, double edge1, double edge2);

// Circular segment: the height of the smaller segment from its chord and the radius (no figure
// for a chord longer than the diameter); the chord from the height and the radius (no figure for
// a height above the diameter; 0 for the whole diameter, which its check refuses).
Result<double> segment_height_from_chord(double chord, double radius);
Result<double> segment_chord_from_height(double height, double radius);

// Horizontal tank: the liquid's depth from its volume, to the last place (no figure for a volume
// above the tank's).
Result<double> tank_depth_from_fill(double fill_volume, double radius, double length, double pi);

}  // namespace calculations
