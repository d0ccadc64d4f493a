// Arithmetic shared by every calculation.
#pragma once

#include <cmath>
#include "worksheet/refusal.h"

namespace worksheet {

// A square as one product. The library's general power rounds some squares differently from a
// product (99999999² comes out one unit high), and compilers replace pow(v, 2) by v * v only when
// optimising, so writing squares this way gives the same digits on every build.
constexpr double square(double v) {
  return v * v;
}

// The circle constant as every run computes it.
inline double circle_constant() {
  return std::atan(1.0) * 4.0;
}

// The other leg of a right triangle, √(c² − a²), taken as √((c − a)(c + a)): c² − a² would
// cancel away its digits when c is close to a. No figure when c < a.
inline Result<double> leg(double hypotenuse, double other_leg) {
  const double rest = (hypotenuse - other_leg) * (hypotenuse + other_leg);
  if (rest < 0) return no_figure_result<double>();
  return {std::sqrt(rest)};
}

}  // namespace worksheet
