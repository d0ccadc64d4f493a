// Every root of a smooth function of one variable on an open interval, each to the last bit of a
// double: for the triangles whose measures leave one angle free, where no closed form gives it.
#pragma once

#include <functional>
#include <vector>

namespace calculations {

// The roots of `f` strictly inside (lo, hi), ascending, each once. `f` is sampled on a grid
// that crowds towards both ends (a root near a degenerate triangle lies there); each sign change
// between two samples is bisected down to neighbouring doubles, and between samples that keep
// their sign a dip of |f| towards zero is followed to its least value: below zero it holds two
// roots, each bisected; within `tangent_tolerance` of zero it is a root of even order (a tangent)
// taken once. A value that is not finite breaks the function there, and a jump across zero
// where |f| grows (a pole) is no root.
std::vector<double> roots_between(const std::function<double(double)>& f, double lo, double hi,
                                  double tangent_tolerance);

}  // namespace calculations
