#include "calculations/arc_cosine_heron.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "worksheet/worksheet.h"

namespace calculations {

using worksheet::Worksheet;

bool arc_cosine(const double& value, double& result, Worksheet& w) {
  if (value == 1) {
    result = 0;
  } else if (value == -1) {
    result = w.pi;
  } else if (value >= -1 && value <= 1) {
    const double half_pi = w.pi / 2;
    const double root = std::sqrt(1 - value * value);
    result = half_pi - std::atan(value / root);
  } else {
    w.data_error = worksheet::DataError::yes;
    return false;
  }
  return true;
}

namespace {

// How far the two shorter sides together exceed the longest, c - (a - b). Sides typed as a
// degenerate triangle (0.1, 0.3, 0.4) are held a few units in the last place apart from one, so
// an excess that small below 0 is the degenerate triangle's 0, not a missing triangle.
double excess_of_shorter(double a, double b, double c) {
  const double excess = c - (a - b);
  return excess < 0 && -excess <= a * 2 * std::numeric_limits<double>::epsilon() ? 0.0 : excess;
}

}  // namespace

bool heron_area(const double& p, const double& q, const double& r, double& result, Worksheet& w) {
  w.s = (p + q + r) * 0.5;
  // Heron's product arranged so no factor cancels, with the sides sorted a >= b >= c: the
  // half-perimeter form loses every digit of a needle triangle's short side.
  std::array<double, 3> sides = {p, q, r};
  std::sort(sides.begin(), sides.end(), std::greater<>());
  const auto [a, b, c] = sides;
  const double radicand =
      (a + (b + c)) * excess_of_shorter(a, b, c) * (c + (a - b)) * (a + (b - c));
  if (radicand < 0) {
    result = 0;
    return false;
  }
  result = std::sqrt(radicand) * 0.25;
  return true;
}

}  // namespace calculations
