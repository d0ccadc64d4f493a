// Data that determine one triangle, reduced to its three sides: two sides and the angle between
// them (the third side by the law of cosines), or one side and two angles (the third angle as the
// rest to 180 degrees, the other sides by the law of sines). Each then solves and shows the
// triangle from its sides.
#pragma once

#include "worksheet/worksheet.h"

namespace triangle {

// Two sides and the angle between them: x, z and B; x, y and A; y, z and C.
void complete_y_by_cosines();
void complete_z_by_cosines();
void complete_x_by_cosines();

// One side and the angles at its ends. The third angle and the two other sides are written; an
// angle sum of 180 degrees or more shows the "Error in Data" box and writes no side. True when
// the sides were written.
bool solve_from_side_x();  // x with A and B
bool solve_from_side_y();  // y with A and C
bool solve_from_side_z();  // z with B and C

// The side's solution, then the triangle from its sides.
void solve_and_show_from_side(bool (*solve_from_side)());

// One side, an angle at one end and the angle facing the side: the angle `missing` at the other
// end is first set to 180 degrees less `first` less `second`; a rest of 0 or less shows the box.
void solve_and_show_with_missing_angle(double worksheet::Worksheet::*missing,
                                       double worksheet::Worksheet::*first,
                                       double worksheet::Worksheet::*second,
                                       bool (*solve_from_side)());

}  // namespace triangle
