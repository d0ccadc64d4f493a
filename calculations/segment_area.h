// The area of a circular segment in forms that do not cancel, shared by the sector's segment,
// the circular segment and the horizontal tank's fill.
#pragma once

namespace calculations {

// θ − sin θ for 0 ≤ θ ≤ π, by its Taylor series: the difference itself cancels away its digits
// for a small angle (at θ = 0.001 it keeps only ten).
double angle_less_sine(double theta);

// The area of the segment of a circle of radius `radius` whose chord has half the length
// `half_chord` and whose arc rises `height` over the chord's middle, any of the three at most a
// few units in the last place off. The larger segment (a height above the radius) is the circle
// less the smaller one, whose height is half_chord² / height.
double segment_area(double radius, double half_chord, double height, double pi);

// The segment of a circle of radius `radius` that rises `height` (0 to 2·radius) over its chord:
// its half chord √(h·(2r − h)), found without cancellation.
double segment_half_chord(double radius, double height);

// The height (0 to `radius`) of the smaller segment of area `area` (0 to half the circle): the
// root of a function without a closed inverse, by Newton's method from above the root.
double minor_segment_height(double radius, double area);

}  // namespace calculations
