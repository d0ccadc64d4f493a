// Data that determine one triangle: two sides and the angle between them, or one side and two
// angles. The missing sides, the angles not typed and the area are worked out from the givens
// themselves, each in a form that keeps its digits for thin and flat triangles; the typed angles
// keep their triples, so the sheet shows them as typed.
#pragma once

#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace calculations {

using worksheet::Outcome;
using worksheet::Worksheet;

// Two sides and the angle between them: x, z and B; x, y and A; y, z and C. The third side is
// sqrt((p - q)^2 + 4pq sin^2(C/2)), the other angles atan2(p sin C, (q - p) + 2p sin^2(C/2)),
// the area pq sin C / 2.
Outcome complete_y_by_cosines(Worksheet& w);
Outcome complete_z_by_cosines(Worksheet& w);
Outcome complete_x_by_cosines(Worksheet& w);

// One side and the angles at its ends: the third angle (the rest to 180 degrees, rounded once)
// and the two other sides (law of sines) are written; an angle sum of 180 degrees or more is
// refused and writes no side. The area is half of two sides times the sine between them.
Outcome complete_from_side_x(Worksheet& w);  // x with A and B
Outcome complete_from_side_y(Worksheet& w);  // y with A and C
Outcome complete_from_side_z(Worksheet& w);  // z with B and C

// One side, an angle at one end and the angle facing the side: the angle at the other end is
// the rest to 180 degrees; a rest of 0 or less is refused.
Outcome complete_z_with_a_and_b(Worksheet& w);  // C from A and B, then z's solution
Outcome complete_y_with_c_and_b(Worksheet& w);  // A from C and B, then y's solution
Outcome complete_x_with_a_and_c(Worksheet& w);  // B from A and C, then x's solution
Outcome complete_y_with_a_and_b(Worksheet& w);  // C from A and B, then y's solution
Outcome complete_x_with_c_and_b(Worksheet& w);  // A from C and B, then x's solution
Outcome complete_z_with_a_and_c(Worksheet& w);  // B from A and C, then z's solution

}  // namespace calculations
