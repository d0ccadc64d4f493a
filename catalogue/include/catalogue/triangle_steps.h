// How a triangle's answer is worked out, in every case: the sides and angles by the law of
// cosines, the angles' sum or the law of sines, two sides and an angle facing one by the
// quadratic for the missing side (a note says how many triangles fit), the area, the perimeter,
// and the full solution.
#pragma once

#include <vector>

#include "catalogue/step_rules.h"

namespace catalogue {

const std::vector<StepRule>& triangle_step_rules();

}  // namespace catalogue
