#include "calculations/solution.h"

#include <algorithm>

#include "calculations/degree_trig.h"
#include "calculations/reduction.h"
#include "calculations/three_sides.h"

namespace calculations {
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
  for (const Combination& combination : combinations) {
    bool all_given = true;
    for (Quantity quantity : combination.given) all_given = all_given && is_given(quantity);
    if (all_given) return &combination;
  }
  return nullptr;
}

constexpr std::array<Quantity, 3> side_quantities = {&W::x, &W::y, &W::z};
constexpr std::array<const AngleSlots*, 3> angle_slots = {&angle_a_slots, &angle_b_slots,
                                                          &angle_c_slots};

bool is_given(const Combination& combination, Quantity quantity) {
  return std::find(combination.given.begin(), combination.given.end(), quantity) !=
         combination.given.end();
}

// The one triangle the worksheet holds.
SolvedTriangle one_triangle(const Combination& combination, const Worksheet& w) {
  SolvedTriangle t;
  for (std::size_t i = 0; i < 3; ++i) {
    t.sides[i] = w.*side_quantities[i];
    t.side_given[i] = is_given(combination, side_quantities[i]);
    const AngleSlots& slots = *angle_slots[i];
    t.angle_given[i] = is_given(combination, slots.decimal);
    t.angles[i] = t.angle_given[i] ? typed_degrees(slots, w) : Degrees(w.*slots.decimal);
  }
  t.area = w.area;
  set_supplements(t);
  return t;
}

// One triangle of the two-solution sheet under the names the user gave: its given sides and
// angle are the rows that show one value for both triangles. The second triangle's angle above
// 90 degrees is the one between the missing side and the side facing the given angle, and the
// two triangles' angles there are supplements: the facing side swings to either end of the
// missing side's two lengths. The second's distance from 180 is the first's angle, which it
// holds to the last digit, where the sum of the other two would carry the rounding of an angle
// that is a rest to 180 itself.
SolvedTriangle sheet_triangle(const TwoSolutionValues& two, std::size_t index) {
  const TriangleValues& values = two.triangles[index];
  SolvedTriangle t;
  for (std::size_t i = 0; i < 3; ++i) {
    t.sides[i] = values.sides[i];
    t.side_given[i] = !two.differs[i];
    const ShownAngle& angle = values.angles[i];
    t.angle_given[i] = !two.differs[3 + i];
    t.angles[i] = t.angle_given[i] ? triple_sum(angle.whole_degrees, angle.minutes, angle.seconds)
                                   : Degrees(angle.degrees);
  }
  t.area = values.area;
  set_supplements(t);
  if (index == 1) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (!t.angle_given[i] && t.angles[i].high > 90) {
        t.supplements[i] = two.triangles[0].angles[i].degrees;
      }
    }
  }
  return t;
}

}  // namespace

const Combination* first_admissible(const Worksheet& w) {
  return first_given([&](Quantity quantity) { return w.*quantity > 0; });
}

Solution solve_combination(const Combination& combination, Worksheet& w) {
  Solution solution;
  solution.arrangement = combination.arrangement;
  solution.outcome = combination.arrangement != 0
                         ? compute_side_side_angle(combination.arrangement, w, solution.two)
                         : combination.compute(w);
  return solution;
}

void measure_solution(const Combination& combination, const Worksheet& w, Solution& solution) {
  if (solution.arrangement == 0) {
    solution.measures[0] = measure_triangle(one_triangle(combination, w));
    return;
  }
  const std::size_t count = solution.two.second_triangle ? 2 : 1;
  for (std::size_t i = 0; i < count; ++i) {
    solution.measures[i] = measure_triangle(sheet_triangle(solution.two, i));
  }
}

}  // namespace calculations
