// A solved triangle's full solution: its lengths against the textbook formulas of its sides for
// ordinary triangles, against closed forms for a needle and a flat one, and its kinds by angle
// and by sides for the cases where rounding could decide them wrongly.
#include "geometry/triangle_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "figurometer/geometry.h"

namespace {

using geometry::AngleKind;
using geometry::SidesKind;
using geometry::SolvedTriangle;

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

// A triangle from its sides, with which of them were given and its angles in degrees (those
// not given as computed doubles).
SolvedTriangle triangle(std::array<double, 3> sides, std::array<bool, 3> side_given,
                        std::array<geometry::Degrees, 3> angles, std::array<bool, 3> angle_given) {
  SolvedTriangle t;
  t.sides = sides;
  t.side_given = side_given;
  t.angles = angles;
  t.angle_given = angle_given;
  geometry::set_supplements(t);
  return t;
}

constexpr std::array<bool, 3> all = {true, true, true}, none = {false, false, false};
constexpr std::array<bool, 3> x_and_y = {true, true, false};
// Angles for a triangle of three given sides, which the kind does not read.
constexpr std::array<geometry::Degrees, 3> unread = {60.0, 60.0, 60.0};

struct KindCase {
  const char* name;
  SolvedTriangle t;
  AngleKind kind;
  SidesKind sides_kind;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class Kinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(Kinds, AreDecidedAsTheGivensDecideThem) {
  const KindCase& c = GetParam();
  EXPECT_EQ(geometry::angle_kind_name(geometry::angle_kind(c.t)),
            geometry::angle_kind_name(c.kind));
  EXPECT_EQ(geometry::sides_kind_name(geometry::sides_kind(c.t)),
            geometry::sides_kind_name(c.sides_kind));
}

constexpr double ulp_of_one = std::numeric_limits<double>::epsilon();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Kinds, ::testing::Values(
    // Three given sides: the largest angle's cosine from exact squares.
    KindCase{"sides_3_4_5", triangle({3, 4, 5}, all, unread, none), AngleKind::right,
             SidesKind::scalene},
    KindCase{"sides_3_4_5_scaled_up", triangle({3e200, 4e200, 5e200}, all, unread, none),
             AngleKind::right, SidesKind::scalene},
    KindCase{"sides_3_4_5_scaled_down", triangle({3e-200, 4e-200, 5e-200}, all, unread, none),
             AngleKind::right, SidesKind::scalene},
    // Decimals of a right triangle, the doubles a hair off one either way.
    KindCase{"decimal_sides_0_3_0_4_0_5", triangle({0.3, 0.4, 0.5}, all, unread, none),
             AngleKind::right, SidesKind::scalene},
    KindCase{"decimal_sides_0_5_1_2_1_3", triangle({1.2, 0.5, 1.3}, all, unread, none),
             AngleKind::right, SidesKind::scalene},
    // 3, 4, 5 with the hypotenuse a part in 10^10 long or short.
    KindCase{"hypotenuse_long", triangle({3, 4, 5.00000000005}, all, unread, none),
             AngleKind::obtuse, SidesKind::scalene},
    KindCase{"hypotenuse_short", triangle({3, 4, 4.99999999995}, all, unread, none),
             AngleKind::acute, SidesKind::scalene},
    KindCase{"sides_2_3_4", triangle({2, 3, 4}, all, unread, none), AngleKind::obtuse,
             SidesKind::scalene},
    KindCase{"equilateral_sides", triangle({5, 5, 5}, all, unread, none), AngleKind::acute,
             SidesKind::equilateral},
    // A base too short for its square to count: the equal sides' base angles are acute, and a
    // longest side one unit in the last place longer makes the angle it faces obtuse.
    KindCase{"isosceles_needle_sides", triangle({1, 1, 1e-300}, all, unread, none),
             AngleKind::acute, SidesKind::isosceles},
    KindCase{"needle_one_side_longer", triangle({1 + 2 * ulp_of_one, 1, 1e-300}, all, unread,
                                                none),
             AngleKind::obtuse, SidesKind::scalene},
    KindCase{"degenerate", triangle({1, 1, 2}, all, unread, none), AngleKind::obtuse,
             SidesKind::isosceles},
    // A typed angle by its triple's digits: 90 degrees exactly, or 1e-20 degrees above it.
    KindCase{"typed_right_angle", triangle({3, 4, 5}, x_and_y, {90.0, 53.13, 36.87},
                                           {true, false, false}),
             AngleKind::right, SidesKind::scalene},
    KindCase{"typed_a_hair_above_90", triangle({3, 4, 5}, x_and_y, {geometry::Degrees(90, 1e-20), 53.13, 36.87},
                                               {true, false, false}),
             AngleKind::obtuse, SidesKind::scalene},
    // A computed angle within its rounding of 90 degrees, or clearly off it.
    KindCase{"computed_a_unit_below_90", triangle({3, 4, 5}, x_and_y,
                                                  {89.99999999999999, 53.13, 36.87}, none),
             AngleKind::right, SidesKind::scalene},
    KindCase{"computed_a_unit_above_90", triangle({3, 4, 5}, x_and_y,
                                                  {90.00000000000001, 53.13, 36.87}, none),
             AngleKind::right, SidesKind::scalene},
    KindCase{"computed_far_below_90", triangle({3, 4, 5}, x_and_y,
                                                 {89.9999999999, 53.13, 36.87}, none),
             AngleKind::acute, SidesKind::scalene},
    KindCase{"computed_far_above_90", triangle({3, 4, 5}, x_and_y,
                                                 {90.0000000001, 53.13, 36.87}, none),
             AngleKind::obtuse, SidesKind::scalene},
    // The equal base angles of an isosceles needle compute to a unit below 90 degrees.
    KindCase{"isosceles_needle_angles", triangle({1, 1, 4.8e-16}, x_and_y,
                                                 {2.8e-14, 89.99999999999999,
                                                  89.99999999999999},
                                                 {true, false, false}),
             AngleKind::acute, SidesKind::isosceles},
    // Computed sides a few units in the last place apart are equal; given ones only when
    // equal; sides facing two equal typed angles are equal however they computed.
    KindCase{"computed_sides_close", triangle({1, 1 + 8 * ulp_of_one, 1 + 4 * ulp_of_one},
                                              {true, false, false}, {60.0, 60.0, 60.0}, none),
             AngleKind::acute, SidesKind::equilateral},
    KindCase{"computed_sides_apart", triangle({1, 1 + 64 * ulp_of_one, 1.5},
                                              {true, false, false}, {40.0, 60.0, 80.0}, none),
             AngleKind::acute, SidesKind::scalene},
    KindCase{"given_sides_a_unit_apart", triangle({1, 1 + ulp_of_one, 1.2}, all, unread, none),
             AngleKind::acute, SidesKind::scalene},
    KindCase{"equal_typed_angles", triangle({1, 1 + 64 * ulp_of_one, 1.2}, {false, false, true},
                                            {73.74, 53.13, 53.13}, {false, true, true}),
             AngleKind::acute, SidesKind::isosceles}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
