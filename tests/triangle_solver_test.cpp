// The triangle solutions: arc-cosine and Heron's area, the three-sides sheet, the reductions to
// three sides and the two-solution sheet, each checked against the rows it prints.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calculations/arc_cosine_heron.h"
#include "calculations/degree_trig.h"
#include "calculations/reduction.h"
#include "calculations/side_side_angle.h"
#include "calculations/three_sides.h"
#include "screen_harness.h"
#include "screens/triangle_sheets.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using worksheet::DataError;
using worksheet::ws;

// The box is compared whole, from row 1, with rows_are and not with left_of: its frame characters
// take several bytes in UTF-8, and left_of cuts by bytes. Both parameterised suites use it for
// cases whose expected rows are empty.
const std::vector<std::string> error_box = {
    " ╔═══════════════╗",
    " ║ Error in Data ║",
    " ╚═══════════════╝",
};

// Columns 1 to `last` of row `r`, trailing blanks dropped (the sheets' rows are plain ASCII).
std::string left_of(const Frame& frame, int r, std::size_t last) {
  // substr counts bytes, so `last` is a column number only as long as a row has one byte per
  // column. A row shorter than `last` comes back whole, because substr only throws when its start
  // lies past the end.
  std::string text = frame.row_text(r).substr(0, last);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // A blank row has become "" here, which is how the expected rows below write an empty line.
  return text;
}

// A one-triangle solution on the run's worksheet, shown as the triangle screen shows it.
std::function<void()> on_screen(worksheet::Outcome (*compute)(worksheet::Worksheet&)) {
  // The lambda holds the function pointer by value and calls it only when the script runs. That
  // matters because the case tables are built before a fixture exists: `compute` must see the
  // worksheet after SetUp and after the case has written its sides and angles. The Outcome goes
  // straight to show_sides_outcome together with the same worksheet.
  return [compute] { screens::show_sides_outcome(ws, compute(ws)); };
}

// Runs a solution and acknowledges whatever it shows with one key.
ScriptRun solve(const std::function<void()>& solution) {
  // Three keys are scripted although the tests expect a single frame. An extra screen would
  // therefore have a key waiting for it and would appear in frames().size(), which the tests
  // compare with 1.
  return run_script(solution, {keys("k"), keys("k"), keys("k")});
}

// As the triangle screen leaves the worksheet when it starts over.
class TriangleSolver : public FreshWorksheet {
 protected:
  void SetUp() override {
    // The base SetUp comes first, so that the assignment after it has the last word on data_error.
    // Tests that expect DataError::no or DataError::yes then measure what the solution did, not
    // what was in the worksheet before it.
    FreshWorksheet::SetUp();
    ws.data_error = DataError::no;
  }
};

// --- sines, cosines and rests of angles in degrees ------------------------------------------

TEST(DegreeTrig, IsExactAtTheWholeAngles) {
  // These comparisons are exact on purpose. Converting to radians and calling the standard
  // functions would not pass: in doubles, the sine of pi is about 1.2e-16 and the cosine of pi/2
  // about 6e-17, not 0.
  EXPECT_EQ(calculations::sin_degrees(180), 0);
  EXPECT_EQ(calculations::sin_degrees(90), 1);
  EXPECT_EQ(calculations::cos_degrees(90), 0);
  EXPECT_EQ(calculations::cos_degrees(180), -1);
  // The extended result is a pair whose value is high + low. The order of the sum matters: high -
  // 0.5 is taken first and low added to the small remainder. Adding low to high first would round
  // it away, since doubles near 0.5 are about 1e-16 apart, and the 1e-30 bound would then say
  // nothing about low.
  const calculations::Degrees half = calculations::sin_degrees_extended(30);
  EXPECT_LT(std::fabs((half.high - 0.5) + half.low), 1e-30);
}

// True values by mpmath; the plain forms miss them by up to 1.5e-11 of the value.
TEST(DegreeTrig, KeepsTheDigitsNearZeroNinetyAnd180) {
  // The cases lie close to a zero of the function they test. 179:59:53 is 7 seconds short of 180,
  // so its sine is that of 7 seconds, about 3.39e-5; 179:59:58 plus 0:0:1 leaves 1 second, about
  // 4.85e-6. Rounding the angle near 180 costs digits that are large beside such small results.
  struct {
    const char* name;
    double value, expected;
  } cases[] = {
      {"sin 179:59:53", calculations::sin_degrees(calculations::triple_sum(179, 59, 53)),
       3.393695767115322e-05},
      {"cos 89.99999999", calculations::cos_degrees(89.99999999), 1.7453281562724979e-10},
      {"rest of 179:59:58 and 0:0:1",
       calculations::sin_of_sum_extended(calculations::triple_sum(179, 59, 58),
                                         calculations::triple_sum(0, 0, 1))
           .high,
       4.848136811076368e-06},
  };
  // The tolerance scales with the expected value, so it asks for nearly full double precision in
  // each case. A fixed tolerance of 1e-15 would let the cosine of 1.7e-10 be wrong by about 6
  // parts in a million.
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 4e-16 * c.expected) << c.name;
}

TEST(DegreeTrig, TypedAnglesAddingUpTo180LeaveNothing) {
  // The sum carries exactly: 49 + 11 seconds make 1 minute, 13 + 46 + 1 minutes make 1 degree, and
  // 169 + 10 + 1 degrees make 180. As decimal degrees neither angle has an exact double, so the
  // rest has to be taken without letting their rounding errors through. A leftover of even 1e-14
  // would turn an impossible triangle into a very thin one.
  EXPECT_EQ(calculations::rest_to_180(calculations::triple_sum(169, 13, 49),
                                      calculations::triple_sum(10, 46, 11))
                .degrees,
            0);
  EXPECT_EQ(calculations::rest_to_180(100, 80).degrees, 0);
  // 120 + 70 is 190, which leaves -10. The sign has to survive, because it separates angles that
  // are too large from a usable third angle.
  EXPECT_LT(calculations::rest_to_180(120, 70).degrees, 0);
}

// --- arc-cosine and Heron -----------------------------------------------------------------

TEST_F(TriangleSolver, ArcCosineIsExactAtItsEndsAndInRange) {
  // The expected values are pi at -1, pi/2 at 0, pi/3 at 0.5 and 0 at 1, so the angle comes back
  // in radians and falls as the cosine rises.
  struct {
    double value, expected;
  } cases[] = {{1, 0}, {-1, ws.pi}, {0, ws.pi / 2}, {0.5, 1.0471975511965979}};
  for (const auto& c : cases) {
    // 7 lies outside the range 0 to pi, so a call that left the result untouched could not pass.
    double result = 7;
    calculations::arc_cosine(c.value, result, ws);
    EXPECT_DOUBLE_EQ(result, c.expected) << c.value;
  }
  // The loop's EXPECT_DOUBLE_EQ accepts a difference of up to 4 units in the last place. The two
  // ends are repeated with EXPECT_EQ because they have to be exact: an angle slightly off 0 or pi
  // would give a degenerate triangle a small angle of its own.
  double result = 7;
  calculations::arc_cosine(1, result, ws);
  EXPECT_EQ(result, 0);
  calculations::arc_cosine(-1, result, ws);
  EXPECT_EQ(result, ws.pi);
  // data_error is read once, after six calls, so none of them may have raised it.
  EXPECT_EQ(ws.data_error, DataError::no);
}

TEST_F(TriangleSolver, ArcCosineOutsideItsDomainIsRefusedAndKeepsTheResult) {
  double result = 7;
  // The argument is the next double above 1, so arc_cosine gives no leeway for rounding at this
  // end. A refusal shows in three ways: the call returns false, the result keeps its old value and
  // data_error becomes yes. A caller whose cosine may round past the end has to deal with that
  // before or after the call.
  EXPECT_FALSE(calculations::arc_cosine(1.0000000000000002, result, ws));
  EXPECT_EQ(result, 7);
  EXPECT_EQ(ws.data_error, DataError::yes);
}

TEST_F(TriangleSolver, HeronAreaLeavesTheHalfPerimeter) {
  double area = -1;
  // Half the perimeter is (3 + 4 + 5) / 2 = 6, and the area is the root of 6 * 3 * 2 * 1 = 36.
  // ws.s is a second output next to `area`, and it has to be checked before the next call replaces
  // it.
  EXPECT_TRUE(calculations::heron_area(3, 4, 5, area, ws));
  EXPECT_EQ(area, 6);
  EXPECT_EQ(ws.s, 6);
  EXPECT_TRUE(calculations::heron_area(1, 1, 2, area, ws));  // degenerate: taken
  EXPECT_EQ(area, 0);
}

TEST_F(TriangleSolver, HeronAreaOfImpossibleSidesIsRefusedAndGivesZero) {
  double area = -1;
  // Half the perimeter is 3.5 and 3.5 - 4 is negative, so the product under the root is negative
  // too. ws.s is still written. Unlike arc_cosine, a refusal here overwrites the result with 0 and
  // leaves data_error at no, so the return value is what tells an impossible triangle from a flat
  // one, whose area is 0 as well.
  EXPECT_FALSE(calculations::heron_area(1, 2, 4, area, ws));
  EXPECT_EQ(area, 0);
  EXPECT_EQ(ws.s, 3.5);
  EXPECT_EQ(ws.data_error, DataError::no);
}

// --- one triangle ----------------------------------------------------------------------------

TEST_F(TriangleSolver, ThreeSidesSheetIsTheWholePicture) {
  // The picture fixes the names for the rest of the tests: x joins A and B, y joins A and C, z
  // joins B and C. Hence z faces A, y faces B and x faces C, which is not the usual pairing by
  // letter. With 3, 4, 5 the right angle faces z and so is A, and B, facing 4, is the larger of
  // the other two.
  ws.x = 3, ws.y = 4, ws.z = 5;
  const ScriptRun run = solve(screens::solve_and_show_sides);
  // ASSERT stops the test here if no frame was shown, since the checks below read frame 0.
  ASSERT_EQ(run.frames().size(), 1u);
  EXPECT_TRUE(
      rows_are(run.frame(0), 1,
               {
                   "                                                              A",
                   "                                                              *",
                   "           side x        3.0000                              * *",
                   "                                                            *   *",
                   "           side y        4.0000                            *     *",
                   "                                                          *       *",
                   "           side z        5.0000                          *         *",
                   "                                                      x *           * y",
                   "           angle A   90 deg  0 min  0.0000 sec         *             *",
                   "                                                      *               *",
                   "           angle B   53 deg  7 min 48.3685 sec       *                 *",
                   "                                                    *                   *",
                   "           angle C   36 deg 52 min 11.6315 sec     *                     *",
                   "                                                  *                       *",
                   "           area          6.0000                  * * * * * * * * * * * * * *",
                   "                                                B            z              C",
                   "      perimeter         12.0000",
                   "",
                   "",
               }));
  EXPECT_EQ(run.frame(0).screen.row, 20);  // 19 lines from row 1; row 16 takes exactly one row
}

// What a solution that ends in one triangle shows on rows 3, 5, ... 17, left of the picture.
struct OneTriangleCase {
  // The name also becomes the last part of the test's name, through the lambda at the end of the
  // suite. GoogleTest accepts only letters, digits and underscores there and needs the names to be
  // unique within the suite.
  const char* name;
  // A function and not a set of values: the test body calls it after SetUp, so what it writes to
  // ws is what the solution finds.
  std::function<void()> given;
  std::function<void()> solution;
  // A filled list needs eight entries in screen order: sides x, y, z, angles A, B, C, area and
  // perimeter.
  std::vector<std::string> rows;  // empty: the "Error in Data" box and nothing else
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. Without it, a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const OneTriangleCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would not do here,
// because it brings its own ::testing::Test base and TriangleSolver already has one.
class OneTriangle : public TriangleSolver, public ::testing::WithParamInterface<OneTriangleCase> {};

TEST_P(OneTriangle, ShowsTheSolvedRows) {
  const OneTriangleCase& c = GetParam();
  // This has to come before solve, since the solution takes its input from ws and not from
  // arguments.
  c.given();
  const ScriptRun run = solve(c.solution);
  if (c.rows.empty()) {
    EXPECT_TRUE(rows_are(run.frame(0), 1, error_box));
    EXPECT_EQ(run.frames().size(), 1u) << "a sheet followed the box";
    return;
  }
  ASSERT_EQ(run.frames().size(), 1u);
  std::vector<std::string> shown;
  // The values stand on every second row, so row 3 is compared with rows[0] and row 17 with
  // rows[7]. Column 47 is the last one taken, which keeps the picture's bottom left corner at
  // column 49 out of the comparison.
  for (int r = 3; r <= 17; r += 2) shown.push_back(left_of(run.frame(0), r, 47));
  EXPECT_EQ(shown, c.rows);
}

// Sides that are not given are passed as 0. The angles are left alone, so a case that needs them
// sets them itself.
void sides(double x, double y, double z) {
  ws.x = x, ws.y = y, ws.z = z;
}

// The expected rows follow from which side faces which angle. For 2, 3, 4 the side z faces A, so
// cos A = (4 + 9 - 16) / 12 = -0.25 and A is about 104.48 degrees. For x = 5, z = 7 and B = 60, y
// squared is 25 + 49 - 35 = 39, hence 6.2450. In the overflow case 1000000.0000 needs 12
// characters and gets the leading %, while the area 500000.0000 needs 11 and does not.
INSTANTIATE_TEST_SUITE_P(
    Examples, OneTriangle,
    ::testing::Values(
        OneTriangleCase{
            "equilateral_carries_to_60_degrees",
            [] { sides(5, 5, 5); },
            screens::solve_and_show_sides,
            {"           side x        5.0000", "           side y        5.0000",
             "           side z        5.0000", "           angle A   60 deg  0 min  0.0000 sec",
             "           angle B   60 deg  0 min  0.0000 sec",
             "           angle C   60 deg  0 min  0.0000 sec", "           area         10.8253",
             "      perimeter         15.0000"}},
        OneTriangleCase{
            "obtuse_angle_faces_the_longest_side",
            [] { sides(2, 3, 4); },
            screens::solve_and_show_sides,
            {"           side x        2.0000", "           side y        3.0000",
             "           side z        4.0000", "           angle A  104 deg 28 min 39.0439 sec",
             "           angle B   46 deg 34 min  2.8684 sec",
             "           angle C   28 deg 57 min 18.0877 sec", "           area          2.9047",
             "      perimeter          9.0000"}},
        OneTriangleCase{
            "degenerate_sides_pass",
            [] { sides(1, 1, 2); },
            screens::solve_and_show_sides,
            {"           side x        1.0000", "           side y        1.0000",
             "           side z        2.0000", "           angle A  180 deg  0 min  0.0000 sec",
             "           angle B    0 deg  0 min  0.0000 sec",
             "           angle C    0 deg  0 min  0.0000 sec", "           area          0.0000",
             "      perimeter          4.0000"}},
        // The cosine of A rounds to just below -1: still the degenerate triangle, no box.
        OneTriangleCase{
            "cosine_rounded_past_minus_one_is_degenerate",
            [] { sides(0.1, 0.3, 0.4); },
            screens::solve_and_show_sides,
            {"           side x        0.1000", "           side y        0.3000",
             "           side z        0.4000", "           angle A  180 deg  0 min  0.0000 sec",
             "           angle B    0 deg  0 min  0.0000 sec",
             "           angle C    0 deg  0 min  0.0000 sec", "           area          0.0000",
             "      perimeter          0.8000"}},
        OneTriangleCase{"side_longer_than_the_others_together",
                        [] { sides(1, 2, 4); },
                        screens::solve_and_show_sides,
                        {}},
        // A side too wide for its field is shown in the overflow form.
        OneTriangleCase{
            "overflowing_sides",
            [] { sides(1000000, 1, 1000000); },
            screens::solve_and_show_sides,
            {"           side x   %1000000.0000", "           side y        1.0000",
             "           side z   %1000000.0000", "           angle A   89 deg 59 min 59.8969 sec",
             "           angle B    0 deg  0 min  0.2063 sec",
             "           angle C   89 deg 59 min 59.8969 sec", "           area     500000.0000",
             "      perimeter     %2000001.0000"}},
        // Two sides and the angle between them.
        OneTriangleCase{
            "x_z_and_B_give_y",
            [] { sides(5, 0, 7), ws.angle_b = ws.angle_b_deg = 60; },
            on_screen(calculations::complete_y_by_cosines),
            {"           side x        5.0000", "           side y        6.2450",
             "           side z        7.0000", "           angle A   76 deg  6 min  7.6095 sec",
             "           angle B   60 deg  0 min  0.0000 sec",
             "           angle C   43 deg 53 min 52.3905 sec", "           area         15.1554",
             "      perimeter         18.2450"}},
        OneTriangleCase{
            "x_y_and_A_give_z",
            [] { sides(3, 4, 0), ws.angle_a = ws.angle_a_deg = 90; },
            on_screen(calculations::complete_z_by_cosines),
            {"           side x        3.0000", "           side y        4.0000",
             "           side z        5.0000", "           angle A   90 deg  0 min  0.0000 sec",
             "           angle B   53 deg  7 min 48.3685 sec",
             "           angle C   36 deg 52 min 11.6315 sec", "           area          6.0000",
             "      perimeter         12.0000"}},
        OneTriangleCase{
            "z_y_and_C_give_x",
            [] { sides(0, 7, 5), ws.angle_c = ws.angle_c_deg = 60; },
            on_screen(calculations::complete_x_by_cosines),
            {"           side x        6.2450", "           side y        7.0000",
             "           side z        5.0000", "           angle A   43 deg 53 min 52.3905 sec",
             "           angle B   76 deg  6 min  7.6095 sec",
             "           angle C   60 deg  0 min  0.0000 sec", "           area         15.1554",
             "      perimeter         18.2450"}},
        // One side and the angles at its ends.
        OneTriangleCase{
            "x_with_A_and_B",
            [] {
              // An angle in whole degrees puts the same number in angle_a and angle_a_deg. Here C
              // is 180 - 30 - 60 = 90 and faces x, so the other sides are 10 * sin 60 = 8.6603 for
              // y, which faces B, and 10 * sin 30 = 5 for z, which faces A.
              sides(10, 0, 0), ws.angle_a = ws.angle_a_deg = 30, ws.angle_b = ws.angle_b_deg = 60;
            },
            on_screen(calculations::complete_from_side_x),
            {"           side x       10.0000", "           side y        8.6603",
             "           side z        5.0000", "           angle A   30 deg  0 min  0.0000 sec",
             "           angle B   60 deg  0 min  0.0000 sec",
             "           angle C   90 deg  0 min  0.0000 sec", "           area         21.6506",
             "      perimeter         23.6603"}},
        OneTriangleCase{
            "y_with_A_and_C",
            [] {
              // The angles at the ends of y leave 90 for B, which faces y. Then x = 10 * sin 30 =
              // 5 and z = 10 * sin 60 = 8.6603: the same triangle as in the case before, under
              // other names.
              sides(0, 10, 0), ws.angle_a = ws.angle_a_deg = 60, ws.angle_c = ws.angle_c_deg = 30;
            },
            on_screen(calculations::complete_from_side_y),
            {"           side x        5.0000", "           side y       10.0000",
             "           side z        8.6603", "           angle A   60 deg  0 min  0.0000 sec",
             "           angle B   90 deg  0 min  0.0000 sec",
             "           angle C   30 deg  0 min  0.0000 sec", "           area         21.6506",
             "      perimeter         23.6603"}},
        OneTriangleCase{
            "z_with_B_and_C",
            [] {
              // The third naming of that triangle: z joins B and C, A is left with 90, x = 10 *
              // sin 60 and y = 10 * sin 30.
              sides(0, 0, 10), ws.angle_b = ws.angle_b_deg = 30, ws.angle_c = ws.angle_c_deg = 60;
            },
            on_screen(calculations::complete_from_side_z),
            {"           side x        8.6603", "           side y        5.0000",
             "           side z       10.0000", "           angle A   90 deg  0 min  0.0000 sec",
             "           angle B   30 deg  0 min  0.0000 sec",
             "           angle C   60 deg  0 min  0.0000 sec", "           area         21.6506",
             "      perimeter         23.6603"}},
        // B at an end of z, A facing it: C first, then the solution from z.
        OneTriangleCase{
            "z_with_B_and_the_facing_A",
            [] {
              // The given side faces the 30 degree angle and so is the shortest: C is 90, x = 10 /
              // sin 30 = 20 and y = 20 * sin 60 = 17.3205.
              sides(0, 0, 10), ws.angle_a = ws.angle_a_deg = 30, ws.angle_b = ws.angle_b_deg = 60;
            },
            on_screen(calculations::complete_z_with_a_and_b),
            {"           side x       20.0000", "           side y       17.3205",
             "           side z       10.0000", "           angle A   30 deg  0 min  0.0000 sec",
             "           angle B   60 deg  0 min  0.0000 sec",
             "           angle C   90 deg  0 min  0.0000 sec", "           area         86.6025",
             "      perimeter         47.3205"}},
        // Angles that leave nothing, or less than nothing, for the third.
        OneTriangleCase{"end_angles_summing_to_180",
                        [] {
                          // 100 + 80 leaves exactly 0 for C, so sides y and z would be parallel. A
                          // rest of 0 has to be refused just like a negative one.
                          sides(4, 0, 0), ws.angle_a = ws.angle_a_deg = 100,
                                          ws.angle_b = ws.angle_b_deg = 80;
                        },
                        on_screen(calculations::complete_from_side_x),
                        {}},
        OneTriangleCase{"end_angles_beyond_180",
                        [] {
                          // The rest is -10 degrees. Its sine is not 0 but negative, so a test for
                          // division by zero alone would let it through and give y and z negative
                          // lengths.
                          sides(4, 0, 0), ws.angle_a = ws.angle_a_deg = 120,
                                          ws.angle_b = ws.angle_b_deg = 70;
                        },
                        on_screen(calculations::complete_from_side_x),
                        {}},
        OneTriangleCase{"two_right_angles_at_the_ends_of_z",
                        [] {
                          // B + C is 180, which leaves A with 0, and x and y would be divided by
                          // the sine of A.
                          sides(0, 0, 5), ws.angle_b = ws.angle_b_deg = 90,
                                          ws.angle_c = ws.angle_c_deg = 90;
                        },
                        on_screen(calculations::complete_from_side_z),
                        {}},
        OneTriangleCase{"end_and_facing_angle_beyond_180",
                        [] {
                          // C faces x in this case, and B is the angle left over: 180 - 120 - 70 =
                          // -10. The refusal must also hold where the missing end angle has to be
                          // worked out first.
                          sides(4, 0, 0), ws.angle_a = ws.angle_a_deg = 120,
                                          ws.angle_c = ws.angle_c_deg = 70;
                        },
                        on_screen(calculations::complete_x_with_a_and_c),
                        {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TriangleSolver, ImpossibleAnglesLeaveNoInfiniteSide) {
  // The input of two_right_angles_at_the_ends_of_z again. That case looks at the screen; this one
  // looks at what stays in the worksheet.
  sides(0, 0, 5), ws.angle_b = ws.angle_b_deg = 90, ws.angle_c = ws.angle_c_deg = 90;
  solve(on_screen(calculations::complete_from_side_z));
  // Dividing z by the sine of a zero angle would leave infinities here for later calculations to
  // pick up.
  EXPECT_TRUE(std::isfinite(ws.x) && std::isfinite(ws.y));
  // The refusal reaches the screen through the Outcome that on_screen passes on, and not through
  // data_error. The two-solution cases differ in this: there a box goes with DataError::yes.
  EXPECT_EQ(ws.data_error, DataError::no);
}

// --- two sides and an angle facing one of them ------------------------------------------------

// The given quantities, as the triangle screen holds them.
struct Given {
  // 0 stands for a quantity that is not given. The cases use designated initialisers, which must
  // follow the order of declaration: x, y, z, a, b, c.
  double x = 0, y = 0, z = 0;
  double a = 0, b = 0, c = 0;  // whole degrees, typed as such
};

// All six quantities are written, so those that a case leaves out are 0 in the worksheet as well.
void give(const Given& g) {
  sides(g.x, g.y, g.z);
  ws.angle_a = ws.angle_a_deg = g.a;
  ws.angle_b = ws.angle_b_deg = g.b;
  ws.angle_c = ws.angle_c_deg = g.c;
}

struct TwoSolutionCase {
  const char* name;
  // Selects which two sides and angle are given. By the cases below: 1 is x, z, A; 2 is y, z, B; 3
  // is x, y, C; 4 is x, z, C; 5 is x, y, B; 6 is y, z, A. In all six the angle faces one of the
  // two sides: z faces A, y faces B and x faces C.
  int arrangement;
  Given given;
  std::vector<std::string> rows;  // from row 1, columns 1 to 49; empty: the box, no sheet
  // Checked for sheets and boxes alike. The default suits a case that ends in a sheet, so the
  // refused cases have to state DataError::yes.
  DataError data_error = DataError::no;
};

void PrintTo(const TwoSolutionCase& c, std::ostream* os) {
  *os << c.name;
}

class TwoSolutions : public TriangleSolver,
                     public ::testing::WithParamInterface<TwoSolutionCase> {};

// The third side is a root of a quadratic. For x = 10, z = 6, A = 30 it is y = 10 * cos 30 ±
// sqrt(6² - (10 * sin 30)²) = 8.6603 ± 3.3166, that is 11.9769 and 5.3436. The larger root gives
// the first triangle, and the second one's values stand in brackets below. A sheet has 21 rows
// with two triangles and 16 with one.
TEST_P(TwoSolutions, ShowsTheSheetUnderTheGivenNames) {
  const TwoSolutionCase& c = GetParam();
  give(c.given);
  // The lambda borrows `c` by reference, which is sound because solve has finished running it
  // before the test body ends.
  const ScriptRun run = solve([&] { screens::solve_and_show_side_side_angle(c.arrangement); });
  ASSERT_EQ(run.frames().size(), 1u) << "one sheet or one box, then the acknowledgement";
  if (c.rows.empty()) {
    EXPECT_TRUE(rows_are(run.frame(0), 1, error_box));
  } else {
    std::vector<std::string> shown;
    // The loop reads one row more than the case lists, row 17 for a sheet of 16 rows, to match the
    // empty string added to the expected rows. A leftover bracketed line from a second triangle
    // would show up there.
    for (int r = 1; r <= static_cast<int>(c.rows.size()) + 1; ++r) {
      // 49 columns take in the closing bracket of the second solution and end just before the
      // small picture, which starts at column 50.
      shown.push_back(left_of(run.frame(0), r, 49));
    }
    std::vector<std::string> expected = c.rows;
    expected.push_back("");  // nothing below the last group's empty line
    EXPECT_EQ(shown, expected);
  }
  EXPECT_EQ(ws.data_error, c.data_error);
}

// clang-format off
const std::vector<std::string> two_triangles_by_x_and_z = {
    "           side x       10.0000", "",
    "           side y       11.9769",
    "                   [     5.3436]", "",
    "           side z        6.0000", "",
    "           angle A   30 deg  0 min  0.0000 sec", "",
    "           angle B   93 deg 33 min 26.3151 sec",
    "                   [ 26 deg 26 min 33.6849 sec]", "",
    "           angle C   56 deg 26 min 33.6849 sec",
    "                   [123 deg 33 min 26.3151 sec]", "",
    "           area 1       29.9422",
    "           area 2  [    13.3591]", "",
    "      perimeter 1       27.9769",
    "      perimeter 2  [    21.3436]", "",
};

// The roots decide the outcome. With x = 10, A = 30 the facing z must reach 10 * sin 30 = 5, so z
// = 4 is refused. z = 12 gives 8.6603 ± 10.9087, and the negative root is dropped. x = 2, z = 1
// makes the root term 0, so both roots are 1.7321 and one triangle is shown. With A = 100 and z =
// 9.9 the roots are about -0.72 and -2.75, so none is left.
INSTANTIATE_TEST_SUITE_P(
    Examples, TwoSolutions,
    ::testing::Values(
        TwoSolutionCase{"two_triangles", 1, {.x = 10, .z = 6, .a = 30}, two_triangles_by_x_and_z},
        TwoSolutionCase{"same_triangles_named_by_y_and_z", 2, {.y = 6, .z = 10, .b = 30}, {
            "           side x       11.9769",
            "                   [     5.3436]", "",
            "           side y        6.0000", "",
            "           side z       10.0000", "",
            "           angle A   56 deg 26 min 33.6849 sec",
            "                   [123 deg 33 min 26.3151 sec]", "",
            "           angle B   30 deg  0 min  0.0000 sec", "",
            "           angle C   93 deg 33 min 26.3151 sec",
            "                   [ 26 deg 26 min 33.6849 sec]", "",
            "           area 1       29.9422",
            "           area 2  [    13.3591]", "",
            "      perimeter 1       27.9769",
            "      perimeter 2  [    21.3436]", ""}},
        TwoSolutionCase{"x_and_y_with_C", 3, {.x = 6, .y = 8, .c = 40}, {
            "           side x        6.0000", "",
            "           side y        8.0000", "",
            "           side z        9.2198",
            "                   [     3.0370]", "",
            "           angle A   81 deg  0 min 46.9097 sec",
            "                   [ 18 deg 59 min 13.0903 sec]", "",
            "           angle B   58 deg 59 min 13.0903 sec",
            "                   [121 deg  0 min 46.9097 sec]", "",
            "           angle C   40 deg  0 min  0.0000 sec", "",
            "           area 1       23.7054",
            "           area 2  [     7.8085]", "",
            "      perimeter 1       23.2198",
            "      perimeter 2  [    17.0370]", ""}},
        TwoSolutionCase{"x_and_z_with_C", 4, {.x = 6, .z = 8, .c = 40}, {
            "           side x        6.0000", "",
            "           side y        9.2198",
            "                   [     3.0370]", "",
            "           side z        8.0000", "",
            "           angle A   58 deg 59 min 13.0903 sec",
            "                   [121 deg  0 min 46.9097 sec]", "",
            "           angle B   81 deg  0 min 46.9097 sec",
            "                   [ 18 deg 59 min 13.0903 sec]", "",
            "           angle C   40 deg  0 min  0.0000 sec", "",
            "           area 1       23.7054",
            "           area 2  [     7.8085]", "",
            "      perimeter 1       23.2198",
            "      perimeter 2  [    17.0370]", ""}},
        TwoSolutionCase{"obtuse_given_angle_one_triangle", 5, {.x = 5, .y = 6, .b = 100}, {
            "           side x        5.0000", "",
            "           side y        6.0000", "",
            "           side z        2.5601", "",
            "           angle A   24 deg 50 min 51.9602 sec", "",
            "           angle B  100 deg  0 min  0.0000 sec", "",
            "           angle C   55 deg  9 min  8.0398 sec", "",
            "           area 1        6.3031", "",
            "      perimeter 1       13.5601", ""}},
        TwoSolutionCase{"y_and_z_with_A", 6, {.y = 9, .z = 7, .a = 50}, {
            "           side x        6.9964",
            "                   [     4.5738]", "",
            "           side y        9.0000", "",
            "           side z        7.0000", "",
            "           angle A   50 deg  0 min  0.0000 sec", "",
            "           angle B   80 deg  2 min  6.7618 sec",
            "                   [ 99 deg 57 min 53.2382 sec]", "",
            "           angle C   49 deg 57 min 53.2382 sec",
            "                   [ 30 deg  2 min  6.7618 sec]", "",
            "           area 1       24.1180",
            "           area 2  [    15.7668]", "",
            "      perimeter 1       22.9964",
            "      perimeter 2  [    20.5738]", ""}},
        // The second root is negative: one triangle, 16 rows.
        TwoSolutionCase{"facing_side_longer_one_triangle", 1, {.x = 10, .z = 12, .a = 30}, {
            "           side x       10.0000", "",
            "           side y       19.5690", "",
            "           side z       12.0000", "",
            "           angle A   30 deg  0 min  0.0000 sec", "",
            "           angle B  125 deg 22 min 32.4539 sec", "",
            "           angle C   24 deg 37 min 27.5461 sec", "",
            "           area 1       48.9224", "",
            "      perimeter 1       41.5690", ""}},
        // The facing side just reaches (z = x sin A): the tangent, one right triangle.
        TwoSolutionCase{"tangent_is_one_triangle", 1, {.x = 2, .z = 1, .a = 30}, {
            "           side x        2.0000", "",
            "           side y        1.7321", "",
            "           side z        1.0000", "",
            "           angle A   30 deg  0 min  0.0000 sec", "",
            "           angle B   60 deg  0 min  0.0000 sec", "",
            "           angle C   90 deg  0 min  0.0000 sec", "",
            "           area 1        0.8660", "",
            "      perimeter 1        4.7321", ""}},
        TwoSolutionCase{"facing_side_too_short", 1, {.x = 10, .z = 4, .a = 30}, {}, DataError::yes},
        // An obtuse angle facing a side shorter than the one next to it: both roots negative.
        TwoSolutionCase{"no_positive_root", 1, {.x = 10, .z = 9.9, .a = 100}, {}, DataError::yes},
        // A right angle facing a side equal to the one next to it: cos 90 degrees is not quite 0
        // in doubles, which leaves a root of about 1e-16 where the exact one is 0.
        TwoSolutionCase{"right_angle_at_a_facing_an_equal_side", 1, {.x = 5, .z = 5, .a = 90}, {},
                        DataError::yes},
        TwoSolutionCase{"right_angle_at_b_facing_an_equal_side", 5, {.x = 5, .y = 5, .b = 90}, {},
                        DataError::yes},
        TwoSolutionCase{"right_angle_at_c_facing_an_equal_side", 4, {.x = 3, .z = 3, .c = 90}, {},
                        DataError::yes},
        // Short sides whose facing side cannot reach: one box, not one for every angle.
        TwoSolutionCase{"short_sides_too_short_to_reach", 1, {.x = 0.0001, .z = 0.00001, .a = 30},
                        {}, DataError::yes},
        // The second root is a hair below 0: one triangle, and no box from its angles.
        TwoSolutionCase{"second_root_just_below_zero", 1, {.x = 3, .z = 3.000000003, .a = 30}, {
            "           side x        3.0000", "",
            "           side y        5.1962", "",
            "           side z        3.0000", "",
            "           angle A   30 deg  0 min  0.0000 sec", "",
            "           angle B  120 deg  0 min  0.0001 sec", "",
            "           angle C   30 deg  0 min  0.0000 sec", "",
            "           area 1        3.8971", "",
            "      perimeter 1       11.1962", ""}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST_F(TriangleSolver, TwoSolutionSheetCarriesTheSmallPicture) {
  // The input of the two_triangles case, whose left half is checked there. Here only the columns
  // to the right of it matter.
  give({.x = 10, .z = 6, .a = 30});
  const ScriptRun run = solve([] { screens::solve_and_show_side_side_angle(1); });
  const std::vector<std::string> picture = {
      "             A          ", "             *          ", "            * *         ",
      "           *   *        ", "        x *     * y     ", "         *       *      ",
      "        *         *     ", "       * * * * * * *    ", "     B       z      C   ",
  };
  for (int r = 1; r <= 9; ++r) {
    // Offset 49 is column 50, and row r pairs with picture[r - 1] because rows count from 1. The
    // strings are 24 characters wide including trailing blanks, so the rows must come padded; on a
    // row shorter than 49 characters substr would throw.
    EXPECT_EQ(run.frame(0).row_text(r).substr(49, 24), picture[r - 1]) << "row " << r;
  }
  // The picture ends with row 9. The 49 columns skipped and the 31 blanks expected make up the
  // full 80 columns of the row.
  EXPECT_EQ(run.frame(0).row_text(10).substr(49), std::string(31, ' '));
}

}  // namespace
