// Data that determine one triangle, reduced to its three sides: two sides and the angle between
// them (the third side by the law of cosines), or one side and two angles (the third angle as the
// rest to 180 degrees, the other sides by the law of sines). Each then solves the triangle from
// its sides (three_sides.h).
#pragma once

#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace triangle {

using worksheet::Outcome;
using worksheet::Worksheet;

// Two sides and the angle between them: x, z and B; x, y and A; y, z and C.
Outcome complete_y_by_cosines(Worksheet& w);
Outcome complete_z_by_cosines(Worksheet& w);
Outcome complete_x_by_cosines(Worksheet& w);

// One side and the angles at its ends: the third angle and the two other sides are written; an
// angle sum of 180 degrees or more is refused and writes no side.
Outcome complete_from_side_x(Worksheet& w);  // x with A and B
Outcome complete_from_side_y(Worksheet& w);  // y with A and C
Outcome complete_from_side_z(Worksheet& w);  // z with B and C

// One side, an angle at one end and the angle facing the side: the angle at the other end is
// first set to 180 degrees less the two; a rest of 0 or less is refused.
Outcome complete_z_with_a_and_b(Worksheet& w);  // C from A and B, then z's solution
Outcome complete_y_with_c_and_b(Worksheet& w);  // A from C and B, then y's solution
Outcome complete_x_with_a_and_c(Worksheet& w);  // B from A and C, then x's solution
Outcome complete_y_with_a_and_b(Worksheet& w);  // C from A and B, then y's solution
Outcome complete_x_with_c_and_b(Worksheet& w);  // A from C and B, then x's solution
Outcome complete_z_with_a_and_c(Worksheet& w);  // B from A and C, then z's solution

}  // namespace triangle
