// The arithmetic of a batch of triangles alone, for comparison with `figurometer solve --batch`:
// the triangle calculations the screens and `solve` use, called on a worksheet, without parsing
// or output.
//
//     solve_arithmetic COUNT    prints the triangles solved per second
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calculations/reduction.h"
#include "calculations/side_side_angle.h"
#include "calculations/three_sides.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace {

worksheet::Worksheet ws;

// The kinds of the generated batch that have a solution free of screens: three sides, a side
// and the angles at its ends, two sides and an angle facing one (both triangles).
double solve_one(long i) {
  ws = worksheet::Worksheet{};
  ws.pi = worksheet::circle_constant();
  ws.data_error = worksheet::DataError::no;
  const double d = static_cast<double>(i % 5);
  switch (i % 3) {
    case 0:
      ws.x = 3 + d, ws.y = 4 + d, ws.z = 5 + d;
      calculations::compute_from_sides(ws);
      return ws.area;
    case 1:
      ws.z = 7 + d, ws.angle_b = 50.25, ws.angle_c = 60;
      calculations::complete_from_side_z(ws);
      return ws.area;
    default: {
      ws.x = 10 + d, ws.z = 6 + d, ws.angle_a = 30;
      calculations::TwoSolutionValues v;
      calculations::compute_side_side_angle(1, ws, v);
      return v.triangles[0].area + v.triangles[1].area;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  double sum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < count; ++i) sum += solve_one(i);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.0f %.17g\n", static_cast<double>(count) / took.count(), sum);
}
