// The triangle solver's working screen: a table of the three sides and three angles beside the
// picture, filled one quantity at a time; the first admissible set of givens is solved at once.
#pragma once

#include <optional>
#include <span>

#include "worksheet/worksheet.h"

namespace triangle {

// How the screen solves givens `givens` (quantities among x, y, z, angle_a, angle_b, angle_c of
// the worksheet): 0 when it shows one triangle, 1 to 6 when it shows two sides and an angle
// facing one in that arrangement (side_side_angle.h), nothing when they determine no triangle.
std::optional<int> arrangement_for(std::span<double worksheet::Worksheet::*const> givens);

// Runs until the user leaves with Esc, the close box or the blank spot on row 16.
void triangle_screen();

}  // namespace triangle
