// Arithmetic shared by every calculation.
#pragma once

namespace worksheet {

// A square as one product. The library's general power rounds some squares differently from a
// product (99999999² comes out one unit high), and compilers replace pow(v, 2) by v * v only when
// optimising, so writing squares this way gives the same digits on every build.
constexpr double square(double v) {
  return v * v;
}

}  // namespace worksheet
