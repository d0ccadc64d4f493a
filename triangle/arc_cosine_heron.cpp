/*
 * Finds an angle from its cosine through the arctangent, and an area from three sides through the
 * half-perimeter kept in the shared worksheet.
 */
#include "triangle/arc_cosine_heron.h"

#include <cmath>

#include "entry/acknowledge.h"
#include "worksheet/worksheet.h"

namespace triangle {

using worksheet::ws;

void arc_cosine(const double& value, double& result) {
  // At 1 and -1 the root below is 0 and would be a divisor, so both ends are answered first.
  if (value == 1) {
    result = 0;
  } else if (value == -1) {
    result = ws.pi;
  } else if (value >= -1 && value <= 1) {
    const double half_pi = ws.pi / 2;
    const double root = std::sqrt(1 - value * value);
    result = half_pi - std::atan(value / root);
  } else {
    ws.data_error = "yes";
    entry::show_data_error();
  }
}

void heron_area(const double& p, const double& q, const double& r, double& result) {
  ws.s = (p + q + r) * 0.5;
  // Sides 3, 4, 5 give s = 6 and 3 * 2 * 1 * 6 = 36, so area 6; sides 1, 1, 3 give a negative
  // product.
  const double radicand = ((ws.s - p) * (ws.s - q)) * (ws.s - r) * ws.s;
  if (radicand >= 0) {
    result = std::sqrt(radicand);
  } else {
    entry::show_data_error();
    result = 0;
  }
}

}  // namespace triangle
