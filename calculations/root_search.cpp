#include "calculations/root_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calculations {
namespace {

// The grid: evenly spaced in the angle of a half circle (so crowded towards the ends like the
// Chebyshev points), and beside each end distances that halve down to a few units of the last
// place, where an even grid would step over a triangle a hair from flat.
std::vector<double> sample_points(double lo, double hi) {
  constexpr int even = 2048;
  constexpr int halvings = 60;
  const double width = hi - lo;
  std::vector<double> t;
  t.reserve(even + 2 * halvings);
  for (int k = 1; k < even; ++k) {
    t.push_back(lo + width * 0.5 * (1 - std::cos(std::numbers::pi * k / even)));
  }
  double step = width * 0x1p-12;
  for (int k = 0; k < halvings; ++k, step *= 0.5) {
    t.push_back(lo + step);
    t.push_back(hi - step);
  }
  std::sort(t.begin(), t.end());
  t.erase(std::remove_if(t.begin(), t.end(), [&](double v) { return !(v > lo && v < hi); }),
          t.end());
  t.erase(std::unique(t.begin(), t.end()), t.end());
  return t;
}

// A root between a and b, where f(a) and f(b) have opposite signs: halved until the two ends
// are neighbouring doubles, the end with the smaller |f| taken.
double bisect(const std::function<double(double)>& f, double a, double b, double fa) {
  double fb = f(b);
  for (int i = 0; i < 200; ++i) {
    const double mid = a + (b - a) / 2;
    if (mid <= a || mid >= b) break;
    const double fm = f(mid);
    if (fm == 0) return mid;
    if (!std::isfinite(fm)) break;
    if ((fm < 0) == (fa < 0)) {
      a = mid;
      fa = fm;
    } else {
      b = mid;
      fb = fm;
    }
  }
  return std::fabs(fa) <= std::fabs(fb) ? a : b;
}

// A bisected root, unless f only jumps across zero there (a pole): its value is then no smaller
// than at the ends of the bracket it came from.
void add_bisected(const std::function<double(double)>& f, double a, double b, double fa, double fb,
                  std::vector<double>& roots) {
  const double root = bisect(f, a, b, fa);
  if (std::fabs(f(root)) <= std::min(std::fabs(fa), std::fabs(fb))) roots.push_back(root);
}

// The least of sign * f on [a, b] by golden sections: where it is, and its value.
struct Least {
  double at = 0, value = 0;
};
Least least_between(const std::function<double(double)>& f, double sign, double a, double b) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double c = b - ratio * (b - a), d = a + ratio * (b - a);
  double fc = sign * f(c), fd = sign * f(d);
  for (int i = 0; i < 200 && c < d; ++i) {
    if (fc < 0 || fd < 0) break;  // below zero already: two roots either side
    if (fc <= fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = sign * f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = sign * f(d);
    }
  }
  return fc <= fd ? Least{c, fc} : Least{d, fd};
}

}  // namespace

std::vector<double> roots_between(const std::function<double(double)>& f, double lo, double hi,
                                  double tangent_tolerance) {
  const std::vector<double> t = sample_points(lo, hi);
  std::vector<double> v(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) v[i] = f(t[i]);
  std::vector<double> roots;
  const auto finite = [&](std::size_t i) { return std::isfinite(v[i]); };
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!finite(i)) continue;
    if (v[i] == 0) {
      roots.push_back(t[i]);
      continue;
    }
    if (i + 1 < t.size() && finite(i + 1) && v[i + 1] != 0 && (v[i] < 0) != (v[i + 1] < 0)) {
      add_bisected(f, t[i], t[i + 1], v[i], v[i + 1], roots);
    }
    // A dip towards zero between neighbours of one sign.
    if (i == 0 || i + 1 == t.size() || !finite(i - 1) || !finite(i + 1)) continue;
    const double sign = v[i] < 0 ? -1 : 1;
    if (sign * v[i - 1] <= 0 || sign * v[i + 1] <= 0) continue;
    if (!(sign * v[i] <= sign * v[i - 1] && sign * v[i] < sign * v[i + 1])) continue;
    const Least least = least_between(f, sign, t[i - 1], t[i + 1]);
    if (least.value < 0) {
      const double at_least = sign * least.value;
      add_bisected(f, t[i - 1], least.at, v[i - 1], at_least, roots);
      add_bisected(f, least.at, t[i + 1], at_least, v[i + 1], roots);
    } else if (least.value <= tangent_tolerance) {
      roots.push_back(least.at);
    }
  }
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  return roots;
}

}  // namespace calculations
