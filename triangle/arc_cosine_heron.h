// The two computations every triangle solution shares: an angle from its cosine, and the area
// from the three sides. Both refuse data that describe no triangle with the "Error in Data" box.
#pragma once

namespace triangle {

// The angle in radians (0 to pi) whose cosine is `value`. A value outside -1 to 1 shows the box,
// sets data_error to "yes" and leaves `result` as it was.
void arc_cosine(const double& value, double& result);

// Heron's area of the sides p, q, r into `result`, leaving the half-perimeter in the worksheet's
// `s`. A negative product under the root shows the box and gives 0; data_error is not touched.
void heron_area(const double& p, const double& q, const double& r, double& result);

}  // namespace triangle
