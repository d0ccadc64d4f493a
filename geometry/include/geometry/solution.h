// Which givens determine a triangle, and their solution as a function of a worksheet: the screen
// solves the first combination its table holds, and `solve` does the same.
#pragma once

#include <array>

#include "geometry/side_side_angle.h"
#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace geometry {

using Quantity = double worksheet::Worksheet::*;

// Givens that determine a triangle (or two), in the order they are tested, and the solution:
// one of the one-triangle solutions (arrangement 0), or two sides and an angle facing one in an
// arrangement (1 to 6, side_side_angle.h).
struct Combination {
  std::array<Quantity, 3> given;
  worksheet::Outcome (*compute)(worksheet::Worksheet&) = nullptr;
  int arrangement = 0;
};

// The first combination whose quantities are all above 0 in `w` (a side of 0 is not given).
const Combination* first_admissible(const worksheet::Worksheet& w);

// A combination solved: the worksheet holds the one triangle, `two` the two-solution sheet's
// values.
struct Solution {
  int arrangement = 0;
  worksheet::Outcome outcome;
  TwoSolutionValues two;
};

Solution solve_combination(const Combination& combination, worksheet::Worksheet& w);

}  // namespace geometry
