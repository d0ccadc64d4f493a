/*
 * Solves a triangle from whatever quantities a worksheet holds, by a fixed table of triples of
 * givens. `first_admissible` scans the table from the top and returns a pointer into it, which
 * stays valid for the whole run; `solve_combination` then runs that row's solution on the same
 * worksheet. Row order is therefore behaviour: with more than three givens, the earliest matching
 * row wins.
 */
#include "geometry/solution.h"

#include "geometry/reduction.h"
#include "geometry/three_sides.h"

namespace geometry {
namespace {

using worksheet::Worksheet;
using W = Worksheet;

// clang-format off
const std::array<Combination, 19> combinations = {{
    {{&W::x, &W::y, &W::z}, compute_from_sides},
    {{&W::x, &W::z, &W::angle_b}, complete_y_by_cosines},
    {{&W::x, &W::y, &W::angle_a}, complete_z_by_cosines},
    {{&W::y, &W::z, &W::angle_c}, complete_x_by_cosines},
    {{&W::z, &W::angle_b, &W::angle_c}, complete_from_side_z},
    {{&W::y, &W::angle_a, &W::angle_c}, complete_from_side_y},
    {{&W::x, &W::angle_a, &W::angle_b}, complete_from_side_x},
    {{&W::z, &W::angle_a, &W::angle_b}, complete_z_with_a_and_b},
    {{&W::y, &W::angle_b, &W::angle_c}, complete_y_with_c_and_b},
    {{&W::x, &W::angle_a, &W::angle_c}, complete_x_with_a_and_c},
    {{&W::y, &W::angle_a, &W::angle_b}, complete_y_with_a_and_b},
    {{&W::x, &W::angle_b, &W::angle_c}, complete_x_with_c_and_b},
    {{&W::z, &W::angle_a, &W::angle_c}, complete_z_with_a_and_c},
    {{&W::x, &W::z, &W::angle_a}, nullptr, 1},
    {{&W::y, &W::z, &W::angle_b}, nullptr, 2},
    {{&W::x, &W::y, &W::angle_c}, nullptr, 3},
    {{&W::x, &W::z, &W::angle_c}, nullptr, 4},
    {{&W::x, &W::y, &W::angle_b}, nullptr, 5},
    {{&W::y, &W::z, &W::angle_a}, nullptr, 6},
}};
// clang-format on

template <class IsGiven>
const Combination* first_given(IsGiven is_given) {
  // With x = 3, y = 4, z = 5 and angle_c = 90, both the first and fourth rows match, and the three
  // sides are used.
  for (const Combination& combination : combinations) {
    bool all_given = true;
    for (Quantity quantity : combination.given) all_given = all_given && is_given(quantity);
    if (all_given) return &combination;
  }
  // Every row needs at least one side, so three angles alone end here; callers must test for null
  // before dereferencing.
  return nullptr;
}

}  // namespace

const Combination* first_admissible(const Worksheet& w) {
  // A negative or NaN quantity also counts as not given, but no upper limit is applied, so an
  // angle of 200 passes.
  return first_given([&](Quantity quantity) { return w.*quantity > 0; });
}

Solution solve_combination(const Combination& combination, Worksheet& w) {
  Solution solution;
  solution.arrangement = combination.arrangement;
  // Rows with a nonzero arrangement have a null `compute`, so the arrangement must be tested
  // before the call.
  solution.outcome = combination.arrangement != 0
                         ? compute_side_side_angle(combination.arrangement, w, solution.two)
                         : combination.compute(w);
  return solution;
}

}  // namespace geometry
