// The two computations every triangle solution shares: an angle from its cosine, and the area
// from the three sides. Both refuse data that describe no triangle; the caller shows the box.
#pragma once

#include "worksheet/worksheet.h"

namespace calculations {

// The angle in radians (0 to pi) whose cosine is `value`. A value outside -1 to 1 sets
// data_error to "yes", leaves `result` as it was and returns false.
bool arc_cosine(const double& value, double& result, worksheet::Worksheet& w);

// Heron's area of the sides p, q, r into `result`, leaving the half-perimeter in `s`. A negative
// product under the root gives 0 and returns false; data_error is not touched.
bool heron_area(const double& p, const double& q, const double& r, double& result,
                worksheet::Worksheet& w);

}  // namespace calculations
