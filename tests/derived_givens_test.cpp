// Givens reduced to a menu's own: each derived given, put through the menu's own calculation
// with the other givens, gives back the quantity it was derived from; the data that fix no
// figure are refused and a derived 0 is left for the caller's check; the exact ellipse perimeter
// agrees with a numeric integration.
#include "calculations/derived_givens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "calculations/formulas.h"
#include "worksheet/worksheet.h"

namespace {

using namespace calculations;
using worksheet::Worksheet;

const double pi = std::atan(1.0) * 4.0;  // as the program takes it

// A quantity typed instead of a menu given, and the way back to it: the derived given goes into
// the worksheet beside the menu's other givens, the menu's calculation runs, and `read` takes
// the typed quantity from what it computed.
struct RoundTrip {
  // Shown only when a case fails, so it may hold spaces.
  const char* name;
  double typed;
  // Set before `derive` runs, since the derivation may read them. The field named by
  // `derived_into` does not belong here: it is overwritten afterwards.
  std::vector<std::pair<double Worksheet::*, double>> others;  // the menu's other givens
  // A plain function pointer, so the lambdas in the tables can capture nothing. They take what
  // they need from the two arguments, pi included, which the test puts into the worksheet first.
  worksheet::Result<double> (*derive)(double typed, const Worksheet& others);
  double Worksheet::*derived_into;
  Outcome (*compute)(Worksheet&);
  // Has to return what the calculation made of the derived given. The typed quantity itself is
  // never stored in the worksheet by the test, so it can only come back through the formulas.
  double (*read)(const Worksheet&);
  // An independent check on the value: a derivation and a calculation that shared the same mistake
  // would still agree with each other in the round trip.
  std::optional<double> shown = std::nullopt;  // the derived given to four decimals, where known
};

// GoogleTest allows no spaces in the name of a parameterised test, so the tables in this file pass
// no name generator. Their cases are numbered, and this text tells which one failed.
void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.name;
}

class DerivedGiven : public ::testing::TestWithParam<RoundTrip> {};

// For the cone height from slant 5 with radius 3: the derivation gives √(25 − 9) = 4, 4 goes in as
// the height, and the slant read back is √(9 + 16) = 5.
TEST_P(DerivedGiven, GivesTheTypedQuantityBackThroughTheMenusCalculation) {
  const RoundTrip& c = GetParam();
  Worksheet w;
  // Has to come before the derivation as well as the calculation: the lambdas pass w.pi on, and
  // both ways must use the same pi for the quantity to come back.
  w.pi = pi;
  for (const auto& [quantity, value] : c.others) w.*quantity = value;
  const worksheet::Result<double> derived = c.derive(c.typed, w);
  // An assertion that ends the test, because after a refusal the value means nothing and must not
  // go on into the worksheet.
  ASSERT_FALSE(derived.refused()) << derived.refusal.message;
  if (c.shown) {
    // Half a unit of the fourth decimal, so the derived given has to round to the figure in the
    // table.
    EXPECT_NEAR(derived.value, *c.shown, 0.00005);
  }
  w.*c.derived_into = derived.value;
  // Beyond the number itself, the menu's calculation has to accept the derived given as a proper
  // one.
  EXPECT_EQ(c.compute(w), worksheet::solved);
  // The tolerance is relative because the typed quantities run from 0.002 to 1e6. It allows a few
  // hundred units in the last place: 1e-7 at 1e6, but only 2e-16 at 0.002.
  EXPECT_NEAR(c.read(w), c.typed, 1e-13 * c.typed);
}

// Named functions rather than lambdas in the rows, as several cases read the same quantity. The
// first four return a worksheet field that the calculation fills in.
double volume(const Worksheet& w) {
  return w.volume;
}
double surface(const Worksheet& w) {
  return w.surface_area;
}
double area(const Worksheet& w) {
  return w.area;
}
double arc(const Worksheet& w) {
  return w.s;
}
// The slant height comes from cone_surfaces, worked out from the worksheet after the cone's
// calculation has run, so these cases exercise that function too.
double slant(const Worksheet& w) {
  return calculations::cone_surfaces(w).slant_height;
}
// Like the two radii below, taken from the PolygonShape that polygon_shape works out from the
// worksheet. Each call works the shape out anew, so it reflects the derived side.
double polygon_perimeter(const Worksheet& w) {
  return calculations::polygon_shape(w).perimeter;
}
double apothem(const Worksheet& w) {
  return calculations::polygon_shape(w).inscribed_radius;
}
double circumradius(const Worksheet& w) {
  return calculations::polygon_shape(w).circumscribed_radius;
}

INSTANTIATE_TEST_SUITE_P(
    Solids, DerivedGiven,
    ::testing::Values(
        RoundTrip{"cylinder radius from volume",
                  100,
                  {{&Worksheet::height, 5}},
                  [](double v, const Worksheet& w) {
                    // V = πr²h turned round: r = √(100 / (5π)) = √6.3662 = 2.5231.
                    return calculations::cylinder_radius_from_volume(v, w.height, w.pi);
                  },
                  &Worksheet::radius,
                  calculations::compute_cylinder_from_radius,
                  volume,
                  2.5231},
        RoundTrip{"cylinder radius from small volume",
                  0.002,
                  {{&Worksheet::height, 300}},
                  [](double v, const Worksheet& w) {
                    // Here r = √(0.002 / (300π)), about 0.00146. Four decimals would hold only two
                    // of its digits, so the case rests on the round trip alone.
                    return calculations::cylinder_radius_from_volume(v, w.height, w.pi);
                  },
                  &Worksheet::radius,
                  calculations::compute_cylinder_from_radius,
                  volume},
        RoundTrip{"cylinder height from volume",
                  100,
                  {{&Worksheet::radius, 2}},
                  [](double v, const Worksheet& w) {
                    // The height enters the volume once, not squared, so no root is needed: 100 /
                    // (4π) = 7.9577.
                    return calculations::cylinder_height_from_volume(v, w.radius, w.pi);
                  },
                  &Worksheet::height,
                  calculations::compute_cylinder_from_radius,
                  volume,
                  7.9577},
        RoundTrip{"cylinder height from surface",
                  200,
                  {{&Worksheet::radius, 3}},
                  [](double s, const Worksheet& w) {
                    // The two ends come off first, and the rest is the side wall 2πrh: (200 − 18π)
                    // / (6π) = 143.4513 / 18.8496 = 7.6103. A surface no larger than the ends
                    // leaves nothing for the wall.
                    return calculations::cylinder_height_from_surface(s, w.radius, w.pi);
                  },
                  &Worksheet::height,
                  calculations::compute_cylinder_from_radius,
                  surface,
                  7.6103},
        RoundTrip{"cone radius from volume",
                  100,
                  {{&Worksheet::height, 5}},
                  [](double v, const Worksheet& w) {
                    // A cone holds a third of its cylinder, hence the factor 3: r = √(3 · 100 /
                    // (5π)) = √19.0986 = 4.3702.
                    return calculations::cone_radius_from_volume(v, w.height, w.pi);
                  },
                  &Worksheet::radius,
                  calculations::compute_cone_from_radius,
                  volume,
                  4.3702},
        RoundTrip{"cone height from volume",
                  100,
                  {{&Worksheet::radius, 4}},
                  [](double v, const Worksheet& w) {
                    // The same factor 3 without the root: 3 · 100 / (16π) = 5.9683.
                    return calculations::cone_height_from_volume(v, w.radius, w.pi);
                  },
                  &Worksheet::height,
                  calculations::compute_cone_from_radius,
                  volume,
                  5.9683},
        RoundTrip{"cone height from slant height",
                  5,
                  {{&Worksheet::radius, 3}},
                  [](double l, const Worksheet& w) {
                    // The slant is the hypotenuse over radius and height, here the 3-4-5 triangle.
                    // The typed slant must be longer than the radius for a height to remain.
                    return calculations::cone_height_from_slant(l, w.radius);
                  },
                  &Worksheet::height,
                  calculations::compute_cone_from_radius,
                  slant,
                  4},
        RoundTrip{"cone height from slant height barely longer",
                  1.000001,
                  {{&Worksheet::radius, 1}},
                  [](double l, const Worksheet& w) {
                    // The two squares differ by only 2.000001e-6, and the height is the root of
                    // that, about 0.0014. Such a slant is still a proper cone and must not be
                    // refused as too short.
                    return calculations::cone_height_from_slant(l, w.radius);
                  },
                  &Worksheet::height,
                  calculations::compute_cone_from_radius,
                  slant,
                  0.0014},
        RoundTrip{"cone radius from slant height",
                  13,
                  {{&Worksheet::height, 12}},
                  [](double l, const Worksheet& w) {
                    // The mirror of the height case, with the 5-12-13 triangle: √(169 − 144) = 5.
                    return calculations::cone_radius_from_slant(l, w.height);
                  },
                  &Worksheet::radius,
                  calculations::compute_cone_from_radius,
                  slant,
                  5},
        RoundTrip{"sphere radius from surface",
                  100,
                  {},
                  [](double s, const Worksheet& w) {
                    // S = 4πr² gives r = √(100 / (4π)) = √7.9577 = 2.8209.
                    return calculations::sphere_radius_from_surface(s, w.pi);
                  },
                  &Worksheet::radius,
                  calculations::compute_sphere_from_radius,
                  surface,
                  2.8209},
        RoundTrip{
            "cube side from surface",
            54,
            {},
            [](double s, const Worksheet&) { return calculations::cube_side_from_surface(s); },
            &Worksheet::length,
            calculations::compute_cube_from_side,
            surface,
            3},
        RoundTrip{"box height from volume",
                  60,
                  {{&Worksheet::length, 5}, {&Worksheet::width, 4}},
                  [](double v, const Worksheet& w) {
                    // One function serves for whichever edge is missing: the volume divided by the
                    // product of the other two, here 60 / (5 · 4) = 3.
                    return calculations::box_edge_from_volume(v, w.length, w.width);
                  },
                  &Worksheet::height,
                  calculations::compute_rectangular_box,
                  volume,
                  3},
        RoundTrip{"box length from volume",
                  1e6,
                  {{&Worksheet::width, 0.5}, {&Worksheet::height, 7}},
                  [](double v, const Worksheet& w) {
                    // The same function for the length, with width and height as the known edges:
                    // 1e6 / (0.5 · 7) = 285714.2857.
                    return calculations::box_edge_from_volume(v, w.width, w.height);
                  },
                  &Worksheet::length,
                  calculations::compute_rectangular_box,
                  volume,
                  285714.2857}));

INSTANTIATE_TEST_SUITE_P(
    PlaneFigures, DerivedGiven,
    ::testing::Values(
        RoundTrip{"hexagon side from perimeter",
                  30,
                  {{&Worksheet::side_count, 6}},
                  [](double p, const Worksheet& w) {
                    // The perimeter is shared equally among the sides: 30 / 6 = 5.
                    return calculations::polygon_side_from_perimeter(p, w.side_count);
                  },
                  &Worksheet::length,
                  calculations::compute_regular_polygon,
                  polygon_perimeter,
                  5},
        RoundTrip{"hexagon side from area",
                  100,
                  {{&Worksheet::side_count, 6}},
                  [](double a, const Worksheet& w) {
                    // A hexagon's area is (3√3 / 2)·s², so s = √(100 / 2.5981) = 6.2040.
                    return calculations::polygon_side_from_area(a, w.side_count);
                  },
                  &Worksheet::length,
                  calculations::compute_regular_polygon,
                  area,
                  6.2040},
        RoundTrip{"triangle side from area",
                  10,
                  {{&Worksheet::side_count, 3}},
                  [](double a, const Worksheet& w) {
                    // The smallest number of sides a polygon can have. The area is (√3 / 4)·s², so
                    // s = √(10 / 0.4330) = 4.8056.
                    return calculations::polygon_side_from_area(a, w.side_count);
                  },
                  &Worksheet::length,
                  calculations::compute_regular_polygon,
                  area,
                  4.8056},
        RoundTrip{"square side from apothem",
                  2,
                  {{&Worksheet::side_count, 4}},
                  [](double a, const Worksheet& w) {
                    // Half a side is the apothem times the tangent of 180/n degrees. For a square
                    // that is 45 degrees, so the side is 2 · 2 · 1 = 4.
                    return calculations::polygon_side_from_apothem(a, w.side_count);
                  },
                  &Worksheet::length,
                  calculations::compute_regular_polygon,
                  apothem,
                  4},
        RoundTrip{"100-gon side from apothem",
                  10,
                  {{&Worksheet::side_count, 100}},
                  [](double a, const Worksheet& w) {
                    // With many sides the angle is small, 1.8 degrees, and the side about 0.6285.
                    // No figure is given, so the round trip alone decides.
                    return calculations::polygon_side_from_apothem(a, w.side_count);
                  },
                  &Worksheet::length,
                  calculations::compute_regular_polygon,
                  apothem},
        RoundTrip{"hexagon side from circumradius",
                  7,
                  {{&Worksheet::side_count, 6}},
                  [](double r, const Worksheet& w) {
                    // Half a side is the circumradius times the sine of 180/n degrees. The sine of
                    // 30 degrees is a half, so a hexagon's side equals its circumradius.
                    return calculations::polygon_side_from_circumradius(r, w.side_count);
                  },
                  &Worksheet::length,
                  calculations::compute_regular_polygon,
                  circumradius,
                  7},
        RoundTrip{"sector angle from arc",
                  5,
                  {{&Worksheet::radius, 10}},
                  [](double s, const Worksheet& w) {
                    // Arc over radius is the angle in radians, and the worksheet holds degrees: 5
                    // / 10 = 0.5 rad = 28.6479 degrees.
                    return calculations::sector_angle_from_arc(s, w.radius, w.pi);
                  },
                  &Worksheet::central_angle,
                  calculations::compute_sector,
                  arc,
                  28.6479},
        RoundTrip{"sector angle from area",
                  12,
                  {{&Worksheet::radius, 4}},
                  [](double a, const Worksheet& w) {
                    // The area is half the angle in radians times r²: 2 · 12 / 16 = 1.5 rad =
                    // 85.9437 degrees.
                    return calculations::sector_angle_from_area(a, w.radius, w.pi);
                  },
                  &Worksheet::central_angle,
                  calculations::compute_sector,
                  area,
                  85.9437},
        RoundTrip{"sector radius from arc",
                  3,
                  {{&Worksheet::central_angle, 45}},
                  [](double s, const Worksheet& w) {
                    // The angle is taken to radians before the division: 45 degrees is π/4, and 3
                    // / (π/4) = 3.8197.
                    return calculations::sector_radius_from_arc(s, w.central_angle, w.pi);
                  },
                  &Worksheet::radius,
                  calculations::compute_sector,
                  arc,
                  3.8197},
        RoundTrip{"sector radius from area",
                  50,
                  {{&Worksheet::central_angle, 120}},
                  [](double a, const Worksheet& w) {
                    // 120 degrees is a third of the circle, so πr² = 150 and r = √(150 / π) =
                    // 6.9099.
                    return calculations::sector_radius_from_area(a, w.central_angle, w.pi);
                  },
                  &Worksheet::radius,
                  calculations::compute_sector,
                  area,
                  6.9099},
        RoundTrip{"ellipse short diameter from area",
                  47.1238898038469,
                  {{&Worksheet::long_diameter, 10}},
                  [](double a, const Worksheet& w) {
                    // The typed area is 15π. With A = π · long · short / 4, the short diameter is
                    // 4 · 15π / (10π) = 6. These are full diameters, not half axes, hence the 4.
                    return calculations::ellipse_diameter_from_area(a, w.long_diameter, w.pi);
                  },
                  &Worksheet::short_diameter,
                  calculations::compute_ellipse,
                  area,
                  6},
        RoundTrip{"trapezoid height from area",
                  30,
                  {{&Worksheet::parallel_side1, 4}, {&Worksheet::parallel_side2, 8}},
                  [](double a, const Worksheet& w) {
                    // The area is the mean of the parallel sides times the height: 2 · 30 / (4 +
                    // 8) = 5.
                    return calculations::trapezoid_height_from_area(a, w.parallel_side1,
                                                                    w.parallel_side2);
                  },
                  &Worksheet::height,
                  calculations::compute_trapezoid,
                  area,
                  5},
        RoundTrip{"trapezoid side from area",
                  30,
                  {{&Worksheet::height, 4}, {&Worksheet::parallel_side1, 9}},
                  [](double a, const Worksheet& w) {
                    // Twice the area over the height is the sum of the parallel sides, and the
                    // known one comes off: 2 · 30 / 4 − 9 = 6. A known side longer than that sum
                    // would leave a negative one.
                    return calculations::trapezoid_side_from_area(a, w.parallel_side1, w.height);
                  },
                  &Worksheet::parallel_side2,
                  calculations::compute_trapezoid,
                  area,
                  6}));

// A rectangle from its perimeter and one more quantity: the sides, once the rectangle's own
// calculation has run on them, give back the perimeter and that quantity.
struct RectangleCase {
  const char* name;
  double perimeter, other;
  // Takes the perimeter first in each case. What `other` means depends on the function named here,
  // and `read` has to match it.
  worksheet::Result<calculations::RectangleSides> (*derive)(double perimeter, double other);
  double (*read)(const Worksheet&);  // the other quantity, as computed from the sides
  // Set where area or diagonal is given, as these are the same with the sides swapped and the
  // order must be settled. A given side fixes the order by itself: length 3 in a perimeter of 14
  // leaves a width of 4.
  bool unordered;                    // the length must be the longer side
  std::optional<calculations::RectangleSides> shown = std::nullopt;
};

void PrintTo(const RectangleCase& c, std::ostream* os) {
  *os << c.name;
}

class RectangleFromPerimeter : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(RectangleFromPerimeter, GivesThePerimeterAndTheOtherQuantityBack) {
  const RectangleCase& c = GetParam();
  const worksheet::Result<calculations::RectangleSides> found = c.derive(c.perimeter, c.other);
  // The sides may be looked at only once this has passed: a refusal carries no usable pair.
  ASSERT_FALSE(found.refused()) << found.refusal.message;
  const calculations::RectangleSides* sides = &found.value;
  if (c.shown) {
    EXPECT_NEAR(sides->length, c.shown->length, 0.00005);
    EXPECT_NEAR(sides->width, c.shown->width, 0.00005);
  }
  if (c.unordered) {
    EXPECT_GE(sides->length, sides->width);
  }
  Worksheet w;
  w.pi = pi;
  w.length = sides->length;
  w.width = sides->width;
  // Works out perimeter, area and diagonal afresh from the two sides alone, since the typed
  // quantities are never put into this worksheet.
  calculations::compute_rectangle_from_length_and_width(w);
  // Both quantities have to come back. A pair that met only one of them could still be the wrong
  // rectangle: 6 by 2 has the area 12 but a perimeter of 16, not 14.
  EXPECT_NEAR(w.perimeter, c.perimeter, 1e-13 * c.perimeter);
  EXPECT_NEAR(c.read(w), c.other, 1e-13 * c.other);
}

// For a given side the calculation's input is read back, so this shows that the derivation hands
// the typed side on unchanged and in the right place.
double rectangle_length(const Worksheet& w) {
  return w.length;
}
double rectangle_width(const Worksheet& w) {
  return w.width;
}
double diagonal(const Worksheet& w) {
  return w.diagonal;
}

// Half the perimeter, 7, is the sum of the sides. With area 12 they are (7 ± √(49 − 48)) / 2 = 4
// and 3. With diagonal 5 the area follows first, (49 − 25) / 2 = 12. In the near square the
// diagonal exceeds the least possible one, about 14.14213598, by some 2e-8, and the sides differ
// by about 0.0011. Doubles near 1000000 lie 1.2e-10 apart, a ten-thousandth of the strip's width,
// while the area has to agree to 1e-13.
INSTANTIATE_TEST_SUITE_P(
    Sides, RectangleFromPerimeter,
    ::testing::Values(
        RectangleCase{"length given", 14, 3, calculations::rectangle_from_perimeter_and_length,
                      rectangle_length, false, calculations::RectangleSides{3, 4}},
        RectangleCase{"width given", 14, 3, calculations::rectangle_from_perimeter_and_width,
                      rectangle_width, false, calculations::RectangleSides{4, 3}},
        RectangleCase{"area", 14, 12, calculations::rectangle_from_perimeter_and_area, area, true,
                      calculations::RectangleSides{4, 3}},
        RectangleCase{"area of a square", 8, 4, calculations::rectangle_from_perimeter_and_area,
                      area, true, calculations::RectangleSides{2, 2}},
        // The short side is a millionth of the long: taken as a difference it would
        // keep only the digits the long side leaves it.
        RectangleCase{"area of a thin strip", 2000000.000002, 1,
                      calculations::rectangle_from_perimeter_and_area, area, true,
                      calculations::RectangleSides{1000000, 0.000001}},
        RectangleCase{"diagonal", 14, 5, calculations::rectangle_from_perimeter_and_diagonal,
                      diagonal, true, calculations::RectangleSides{4, 3}},
        RectangleCase{"diagonal of a near square", 40.000001, 14.1421360,
                      calculations::rectangle_from_perimeter_and_diagonal, diagonal, true},
        RectangleCase{"diagonal of a thin strip", 2000000.000002, 1000000,
                      calculations::rectangle_from_perimeter_and_diagonal, diagonal, true}));

// The data that fix no figure, and the derived zeros left for the caller's check.
struct EdgeCase {
  const char* name;
  // Takes no arguments: each case holds its own numbers, and the shared constants are visible to a
  // lambda without a capture.
  worksheet::Result<double> (*derive)();
  std::optional<double> expected;  // nullopt: refused as data that fix no figure; else exactly this
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class DerivedGivenEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(DerivedGivenEdge, RefusesOrGivesExactly) {
  const EdgeCase& c = GetParam();
  const worksheet::Result<double> derived = c.derive();
  if (c.expected) {
    EXPECT_FALSE(derived.refused()) << derived.refusal.message;
    // Equality without a tolerance: a leftover such as 1e-9 in place of 0 would look like a real,
    // if tiny, length to a check for zero.
    EXPECT_EQ(derived.value, *c.expected);
  } else {
    // The refusal has to be this very one; being refused for another reason fails the case.
    EXPECT_EQ(derived.refusal, worksheet::no_figure);
  }
}

// A rectangle's width, to tell a refusal from a pair of sides.
worksheet::Result<double> width_of(worksheet::Result<calculations::RectangleSides> sides) {
  // The width is the side that becomes 0 when the given length is half the perimeter. A refusal
  // travels along unchanged, and the test then ignores the number beside it.
  return {sides.value.width, sides.refusal};
}

// The largest finite double: a dividend whose quotient by a tiny number overflows, and in the
// circle test the direction for stepping up to the next double.
constexpr double huge = std::numeric_limits<double>::max();

// Each limit is just passed. The two ends of a cylinder of radius 3 alone take 18π = 56.5487, more
// than 50. In a perimeter of 14 the largest area is 3.5² = 12.25 and the shortest diagonal 7 / √2
// = 4.9497. A diagonal of 7 equals both sides laid end to end, and is refused although a length of
// 7 is not. The trapezoid's second side would be 2 · 10 / 2 − 11 = −1.
INSTANTIATE_TEST_SUITE_P(
    Refused, DerivedGivenEdge,
    ::testing::Values(
        EdgeCase{"cylinder surface below its two ends",
                 [] { return calculations::cylinder_height_from_surface(50, 3, pi); },
                 std::nullopt},
        // 2π rounded to a double is a little short of the true 2π, the ends of a unit radius.
        EdgeCase{"cylinder surface of the double 2 pi, just short of its two ends",
                 [] { return calculations::cylinder_height_from_surface(2 * pi, 1, pi); },
                 std::nullopt},
        EdgeCase{"cone slant shorter than the radius",
                 [] { return calculations::cone_height_from_slant(2.9, 3); }, std::nullopt},
        EdgeCase{"cone slant shorter than the height",
                 [] { return calculations::cone_radius_from_slant(3, 3.1); }, std::nullopt},
        EdgeCase{
            "rectangle length beyond half the perimeter",
            [] { return width_of(calculations::rectangle_from_perimeter_and_length(14, 7.5)); },
            std::nullopt},
        EdgeCase{"rectangle width beyond half the perimeter",
                 [] { return width_of(calculations::rectangle_from_perimeter_and_width(14, 8)); },
                 std::nullopt},
        EdgeCase{"rectangle perimeter too small for its area",
                 [] { return width_of(calculations::rectangle_from_perimeter_and_area(14, 12.5)); },
                 std::nullopt},
        EdgeCase{
            "rectangle diagonal as long as half the perimeter",
            [] { return width_of(calculations::rectangle_from_perimeter_and_diagonal(14, 7)); },
            std::nullopt},
        EdgeCase{
            "rectangle diagonal shorter than the square's",
            [] { return width_of(calculations::rectangle_from_perimeter_and_diagonal(14, 4.9)); },
            std::nullopt},
        EdgeCase{"trapezoid side below zero",
                 [] { return calculations::trapezoid_side_from_area(10, 11, 2); }, std::nullopt},
        EdgeCase{"cylinder radius too large for a double",
                 [] { return calculations::cylinder_radius_from_volume(huge, 1e-300, pi); },
                 std::nullopt},
        EdgeCase{"box edge too large for a double",
                 [] { return calculations::box_edge_from_volume(huge, 1e-10, 1e-10); },
                 std::nullopt}));

// These sit exactly on the limit and belong to the accepted side of it: √(9 − 9), √(16 − 16), 7 −
// 7 and 2 · 10 / 2 − 10. The numbers are small and whole, so no rounding excuses a result other
// than 0.
INSTANTIATE_TEST_SUITE_P(
    ZeroLeftForTheCaller, DerivedGivenEdge,
    ::testing::Values(
        EdgeCase{"cone slant as long as the radius",
                 [] { return calculations::cone_height_from_slant(3, 3); }, 0.0},
        EdgeCase{"cone slant as long as the height",
                 [] { return calculations::cone_radius_from_slant(4, 4); }, 0.0},
        EdgeCase{"rectangle length of half the perimeter",
                 [] { return width_of(calculations::rectangle_from_perimeter_and_length(14, 7)); },
                 0.0},
        EdgeCase{"trapezoid side of zero",
                 [] { return calculations::trapezoid_side_from_area(10, 10, 2); }, 0.0}));

// The perimeter by Simpson's rule over the parametrisation (a·sin t, b·cos t), 0 ≤ t ≤ 2π.
double simpson_perimeter(double long_diameter, double short_diameter) {
  const double a = long_diameter / 2;
  const double b = short_diameter / 2;
  // The speed along the curve, whose integral over one turn is the perimeter. Moving t by a
  // quarter turn exchanges sine and cosine, so over the full turn it makes no difference which of
  // them goes with a.
  const auto speed = [&](double t) {
    return std::sqrt(a * a * std::sin(t) * std::sin(t) + b * b * std::cos(t) * std::cos(t));
  };
  // Simpson's rule needs an even number of intervals. The flattest ellipse tested, 10 by 0.01, has
  // speed dips about b/a = 0.001 wide in t, and a step of 3.1e-5 still puts some thirty points
  // across that width.
  constexpr int intervals = 200000;
  const double step = 2 * pi / intervals;
  // The two end points carry weight 1 and are added here, so the loop runs over the inner points
  // only.
  double sum = speed(0) + speed(2 * pi);
  // Weights 4 for odd and 2 for even points, giving the pattern 1, 4, 2, …, 4, 1.
  for (int i = 1; i < intervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * speed(i * step);
  return sum * step / 3;
}

TEST(EllipsePerimeter, TenBySixIsTheExactPerimeterNotTheApproximateOne) {
  // The common approximation 2π√((5² + 3²) / 2) gives 25.9062 for this ellipse, far outside the
  // tolerance.
  EXPECT_NEAR(calculations::ellipse_perimeter(10, 6, pi), 25.5270, 0.00005);
}

TEST(EllipsePerimeter, AgreesWithNumericIntegrationFromRoundToFlat) {
  // The ratio of the diameters goes from 1 down to 0.001, so a method that is accurate only for
  // nearly round ellipses fails on the later ones.
  for (const double short_diameter : {10.0, 9.0, 6.0, 1.0, 0.1, 0.01}) {
    SCOPED_TRACE(short_diameter);
    const double expected = simpson_perimeter(10, short_diameter);
    // Wider than the 1e-13 of the round trips, as the reference is itself a rounded sum of some
    // 200000 terms.
    EXPECT_NEAR(calculations::ellipse_perimeter(10, short_diameter, pi), expected,
                1e-12 * expected);
    // Exact equality: the order in which the two diameters are passed must not alter even the last
    // bit.
    EXPECT_EQ(calculations::ellipse_perimeter(short_diameter, 10, pi),
              calculations::ellipse_perimeter(10, short_diameter, pi));
  }
}

TEST(EllipsePerimeter, CircleIsPiTimesTheDiameter) {
  for (const double d : {1.0, 2.5, 7.0, 1e-6, 123456.789}) {
    SCOPED_TRACE(d);
    const double circumference = pi * d;
    const double perimeter = calculations::ellipse_perimeter(d, d, pi);
    // Together with the next line this accepts the double π·d and its two neighbours and nothing
    // else, which scales by itself from 1e-6 to 123456.789.
    EXPECT_GE(perimeter, std::nextafter(circumference, 0.0));
    EXPECT_LE(perimeter, std::nextafter(circumference, huge));
  }
}

TEST(EllipsePerimeter, FlattenedOntoItsLongDiameterIsTwiceIt) {
  // With no short diameter the curve runs along the long one and back, 2 · 8. The zero is tried in
  // either place and must give the exact limit.
  EXPECT_EQ(calculations::ellipse_perimeter(8, 0, pi), 16);
  EXPECT_EQ(calculations::ellipse_perimeter(0, 8, pi), 16);
  // So flat that the perimeter differs from the limit by far less than a unit in the last place.
  EXPECT_NEAR(calculations::ellipse_perimeter(8, 1e-300, pi), 16, 1e-12 * 16);
}

// Where 180/n degrees has an exact sine or tangent, the polygon's radii and sides are exact: a
// hexagon's side is its circumradius, a square's apothem half its side, both ways round.
TEST(RegularPolygon, RadiiOfWholeDegreesAreExact) {
  Worksheet w;
  w.side_count = 6, w.length = 2;
  // The circumradius is 2 / (2 · sin 30°). Taken in radians, the sine of pi/6 typically rounds to
  // just below 0.5 and the quotient misses 2, so equality here demands exact handling of the
  // angle.
  EXPECT_EQ(polygon_shape(w).circumscribed_radius, 2);
  EXPECT_EQ(polygon_side_from_circumradius(50, 6).value, 50);
  // The length stays 2 from the hexagon, so this is a square of side 2 with apothem 1 and area 4.
  w.side_count = 4;
  const PolygonShape square = polygon_shape(w);
  EXPECT_EQ(square.inscribed_radius, 1);
  EXPECT_EQ(square.area, 4);
  // Both inverses need the tangent of 45 degrees to be exactly 1: 2 · 1 · 1 = 2 from the apothem,
  // and √4 = 2 from the area.
  EXPECT_EQ(polygon_side_from_apothem(1, 4).value, 2);
  EXPECT_EQ(polygon_side_from_area(4, 4).value, 2);
  // 180/7 degrees is not a double: its remainder keeps the side to the last place.
  EXPECT_NEAR(polygon_side_from_circumradius(1, 7).value, 2 * std::sin(pi / 7), 1e-16);
}

}  // namespace
