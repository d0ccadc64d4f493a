// Which givens determine a triangle, and their solution as a function of a worksheet: the screen
// solves the first combination its table holds, and `solve` does the same.
#pragma once

#include <array>

#include "calculations/side_side_angle.h"
#include "calculations/triangle_measures.h"
#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace calculations {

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
// values; `measures` the full solution of each triangle, once measure_solution has taken it.
struct Solution {
  int arrangement = 0;
  worksheet::Outcome outcome;
  TwoSolutionValues two;
  std::array<TriangleMeasures, 2> measures{};
};

Solution solve_combination(const Combination& combination, worksheet::Worksheet& w);

// The full solution of each triangle of a solved combination (the first, and the second of two)
// into `solution.measures`, from what solve_combination left: the sides, angles and area, and
// which of them were given. The typed angles are read from their triples as typed, so this
// comes before anything carries them for showing.
void measure_solution(const Combination& combination, const worksheet::Worksheet& w,
                      Solution& solution);

}  // namespace calculations
