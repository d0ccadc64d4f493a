// A solved triangle's full solution: its lengths against the textbook formulas of its sides for
// ordinary triangles, and against closed forms for a needle and a flat one.
#include "calculations/triangle_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "figurometer/geometry.h"

namespace {

double value_of(const figurometer::Solution& solution, const std::string& name) {
  for (const figurometer::Quantity& q : solution.quantities) {
    if (q.name == name) return q.value;
  }
  ADD_FAILURE() << "no " << name;
  return 0;
}

// Each length of every solution of `question` against the formulas of its three sides, in long
// double: altitude 2 area / p, median sqrt(2q^2 + 2r^2 - p^2) / 2, bisector sqrt(q r ((q + r)^2
// - p^2)) / (q + r), inradius area / s, circumradius p q r / (4 area).
TEST(TriangleMeasures, AgreeWithTheFormulasOfTheSides) {
  const char* const questions[] = {
      "triangle x=3 y=4 z=5",          "triangle x=2 y=3 z=4",    "triangle x=5 z=7 B=60",
      "triangle x=10 A=30 B=60",       "triangle z=10 A=30 B=60", "triangle x=10 z=6 A=30",
      "triangle y=6 z=10 B=30",        "triangle x=5 y=6 B=100",  "triangle x=7.5 y=2.25 z=6.1",
      "triangle y=4 C=20:30:15 A=110",
  };
  for (const char* question : questions) {
    SCOPED_TRACE(question);
    const figurometer::Answer answer = figurometer::solve(question);
    ASSERT_TRUE(answer.solved()) << answer.error;
    for (const figurometer::Solution& solution : answer.solutions) {
      const long double x = value_of(solution, "x"), y = value_of(solution, "y"),
                        z = value_of(solution, "z");
      const long double s = (x + y + z) / 2;
      const long double area = std::sqrt(s * (s - x) * (s - y) * (s - z));
      const auto median = [](long double p, long double q, long double r) {
        return std::sqrt(2 * q * q + 2 * r * r - p * p) / 2;
      };
      // The bisector of the angle between q and r, facing p.
      const auto bisector = [](long double p, long double q, long double r) {
        return std::sqrt(q * r * ((q + r) * (q + r) - p * p)) / (q + r);
      };
      const std::vector<std::pair<std::string, long double>> expected = {
          {"altitude_x", 2 * area / x},
          {"altitude_y", 2 * area / y},
          {"altitude_z", 2 * area / z},
          {"median_x", median(x, y, z)},
          {"median_y", median(y, x, z)},
          {"median_z", median(z, x, y)},
          {"bisector_A", bisector(z, x, y)},  // A lies between x and y
          {"bisector_B", bisector(y, x, z)},
          {"bisector_C", bisector(x, y, z)},
          {"inradius", area / s},
          {"circumradius", x * y * z / (4 * area)},
          {"A_rad", value_of(solution, "A") * std::numbers::pi_v<long double> / 180},
          {"B_rad", value_of(solution, "B") * std::numbers::pi_v<long double> / 180},
          {"C_rad", value_of(solution, "C") * std::numbers::pi_v<long double> / 180},
      };
      for (const auto& [name, want] : expected) {
        EXPECT_NEAR(value_of(solution, name), static_cast<double>(want),
                    1e-13 * static_cast<double>(want))
            << name;
      }
    }
  }
}

// Closed forms that keep their digits: an isosceles needle (sides 1, 1 and a base of 1e-9) and
// an isosceles flat triangle (sides 10, 10 and the angle between them 1e-4 seconds short of
// 180 degrees), whose short lengths a form from the rounded sides or the rounded angle loses.
TEST(TriangleMeasures, KeepTheDigitsOfNeedlesAndFlatTriangles) {
  const figurometer::Answer needle = figurometer::solve("triangle x=1 y=1 z=0.000000001");
  ASSERT_TRUE(needle.solved()) << needle.error;
  const figurometer::Solution& n = needle.solutions[0];
  const double base = 1e-9, height = std::sqrt((1 - base / 2) * (1 + base / 2));
  EXPECT_DOUBLE_EQ(value_of(n, "altitude_z"), height);
  EXPECT_DOUBLE_EQ(value_of(n, "median_z"), height);
  EXPECT_DOUBLE_EQ(value_of(n, "bisector_A"), height);
  EXPECT_DOUBLE_EQ(value_of(n, "altitude_x"), base * height);
  EXPECT_DOUBLE_EQ(value_of(n, "inradius"), base * height / (2 + base));

  const figurometer::Answer flat = figurometer::solve("triangle x=10 y=10 A=179:59:59.9999");
  ASSERT_TRUE(flat.solved()) << flat.error;
  const figurometer::Solution& f = flat.solutions[0];
  // Half the angle's distance from 180 degrees in radians: of the seconds typed, 60 less the
  // double 59.9999 (exact), which is 3.3e-11 of itself off the decimal's 0.0001.
  const double half_rest = (60 - 59.9999) / 2 / 3600 * std::numbers::pi / 180;
  const double apex_height = 10 * std::sin(half_rest);
  EXPECT_NEAR(value_of(f, "altitude_z"), apex_height, 1e-15 * apex_height);
  EXPECT_NEAR(value_of(f, "median_z"), apex_height, 1e-15 * apex_height);
  EXPECT_NEAR(value_of(f, "bisector_A"), apex_height, 1e-15 * apex_height);
  EXPECT_NEAR(value_of(f, "inradius"), 10 * std::sin(2 * half_rest) / (2 + 2 * std::cos(half_rest)),
              1e-14 * value_of(f, "inradius"));
}

// A degenerate triangle: its corners on one line, the long side's median and altitude 0 and no
// circumcircle.
TEST(TriangleMeasures, OfADegenerateTriangle) {
  const figurometer::Answer answer = figurometer::solve("triangle x=1 y=1 z=2");
  ASSERT_TRUE(answer.solved()) << answer.error;
  const figurometer::Solution& d = answer.solutions[0];
  for (const char* zero : {"altitude_x", "altitude_y", "altitude_z", "median_z", "bisector_A",
                           "inradius", "B_rad", "C_rad"}) {
    EXPECT_EQ(value_of(d, zero), 0) << zero;
  }
  EXPECT_EQ(value_of(d, "circumradius"), std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(value_of(d, "median_x"), 1.5);  // from the far end of z to the middle of x
}

}  // namespace
