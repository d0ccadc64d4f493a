// The working's expressions written three ways: as a textbook writes them, in the plain grammar
// (which the precision test evaluates) and worked with the numbers as a sheet rounds them; and
// the working as the library gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/working.h"
#include "figurometer/geometry.h"

namespace {

namespace wk = catalogue::working;
using wk::Expr;

// One expression and the three strings it must print as. The plain and worked forms both put
// numbers for names, but only the plain form keeps to ASCII operators and writes angles through
// rad() and deg().
struct Written {
  const char* name;
  Expr expr;
  std::string textbook, plain, worked;
};

TEST(Working, WritesEachFormWithItsParenthesesOnly) {
  const Expr r = wk::quantity("radius", 2.5);
  const Expr x = wk::quantity("x", 3), y = wk::quantity("y", 4), z = wk::quantity("z", 5);
  // The third argument marks A as an angle in degrees: its 30 prints as "30°" when worked and as
  // "rad(30)" in the plain form.
  const Expr a = wk::quantity("A", 30, true);
  // A quantity found by a relation stands for that relation in the plain form.
  const Expr found = wk::quantity("z", 0.1, false, x - y / 8);
  // The found z carries the value 0.1 while its relation gives 3 − 4 / 8 = 2.5, so "2·0.1" can
  // only come from the value and "2*(3 - 4 / 8)" only from the relation. Likewise 3 − (4 − 5) is
  // 4, but without its parentheses it would read as −6.
  const std::vector<Written> cases = {
      {"power_of_a_name", wk::pi() * wk::square(r), "π·radius²", "pi*2.5^2", "π·2.5²"},
      {"law_of_cosines",
       wk::acos_deg((wk::square(x) + wk::square(y) - wk::square(z)) / (2 * x * y)),
       "arccos((x² + y² − z²) / (2·x·y))", "deg(acos((3^2 + 4^2 - 5^2) / (2*3*4)))",
       "arccos((3² + 4² − 5²) / (2·3·4))"},
      {"law_of_sines", x * wk::sin_deg(a) / wk::sin_deg(a), "x·sin A / sin A",
       "3*sin(rad(30)) / sin(rad(30))", "3·sin 30° / sin 30°"},
      {"function_of_a_sum", wk::cos_deg(a / 2), "cos(A / 2)", "cos(rad(30 / 2))", "cos(30° / 2)"},
      {"bare_function_first_in_a_product", wk::sin_deg(a) * x, "(sin A)·x", "sin(rad(30))*3",
       "(sin 30°)·3"},
      {"differences_keep_their_order", x - (y - z), "x − (y − z)", "3 - (4 - 5)", "3 − (4 − 5)"},
      {"quotients_keep_their_order", x / (y * z), "x / (y·z)", "3 / (4*5)", "3 / (4·5)"},
      {"cube_root_and_power", wk::cbrt(wk::power(r, 3)), "∛(radius³)", "(2.5^3)^(1/3)", "∛(2.5³)"},
      {"found_by_a_relation", 2 * found, "2·z", "2*(3 - 4 / 8)", "2·0.1"},
      {"negative_number", wk::number(-1.5) * x, "(0 − 1.5)·x", "(0 - 1.5)*3", "(0 − 1.5)·3"},
      {"tiny_and_huge_numbers", wk::number(1.5e-7) + wk::number(2e20), "1.5e-07 + 2e+20",
       "0.00000015 + 200000000000000000000", "1.5e-07 + 2e+20"},
  };
  for (const Written& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wk::textbook(c.expr), c.textbook);
    EXPECT_EQ(wk::plain(c.expr), c.plain);
    EXPECT_EQ(wk::worked(c.expr), c.worked);
  }
}

TEST(Working, PlainNumbersAreTheShortestThatReadBack) {
  EXPECT_EQ(wk::plain_number(0.1), "0.1");
  EXPECT_EQ(wk::plain_number(2.0), "2");
  EXPECT_EQ(wk::plain_number(1.0 / 3), "0.3333333333333333");
  // Large values are written out in full, with no exponent.
  EXPECT_EQ(wk::plain_number(1e21), "1000000000000000000000");
  // Unlike the plain number, the shown one is rounded: seven significant digits become six.
  EXPECT_EQ(wk::shown_number(12.56637), "12.5664");
  EXPECT_EQ(wk::shown_number(4.0), "4");
}

TEST(Working, TheLibraryGivesItWhenAskedAndEachSolutionItsOwn) {
  EXPECT_TRUE(figurometer::solve("circle radius=2").solutions[0].steps.empty());
  const figurometer::Answer circle = figurometer::solve("circle radius=2", {.steps = true});
  // Stops the test here if the count is wrong, since the lines below index into the vector.
  ASSERT_EQ(circle.solutions.size(), 1u);
  const std::vector<figurometer::Step>& steps = circle.solutions[0].steps;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].quantity, "area");
  EXPECT_EQ(steps[1].formula, "area = π·radius²");
  EXPECT_EQ(steps[1].expression, "pi*2^2");
  // The area is step 1 but quantity 2: the two lists do not share their indices.
  EXPECT_EQ(steps[1].value, circle.solutions[0].quantities[2].value);
  // Two triangles: each its own missing side, after the note on the case.
  const figurometer::Answer two = figurometer::solve("triangle x=10 z=6 A=30", {.steps = true});
  // The side z = 6 lies between x·sin A = 10·0.5 = 5 and x = 10, so it meets the base line at two
  // points.
  ASSERT_EQ(two.solutions.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<figurometer::Step>& s = two.solutions[i].steps;
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0].note, "two triangles: x·sin A = 5 < z = 6 < x = 10");
    // The note's step holds text only; the numbers start with the step after it.
    EXPECT_FALSE(s[0].has_value);
    EXPECT_EQ(s[1].quantity, "y");
    // The larger root comes first: y = 8.660 + √(36 − 25) ≈ 11.977, then 8.660 − 3.317 ≈ 5.344.
    EXPECT_EQ(s[1].formula,
              i == 0 ? "y = x·cos A + √(z² − (x·sin A)²)" : "y = x·cos A − √(z² − (x·sin A)²)");
    EXPECT_EQ(s[1].value, two.solutions[i].quantities[1].value);
  }
}

}  // namespace
