// Ellipse and trapezoid: the prompts in order, the sheet, and the return to the caller; a
// cancelled prompt returns at once with nothing computed.
#include "figures/ellipse_trapezoid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "figure_support.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using console::keys::esc;

// The ellipse's perimeter is marked on the row right below it.
std::vector<std::string> ellipse_sheet(const std::vector<std::string>& lines) {
  std::vector<std::string> rows = sheet("                                 Ellipse", lines);
  rows.push_back("                 [Approx.]");
  return rows;
}

std::vector<std::string> trapezoid_sheet(const std::vector<std::string>& lines) {
  return sheet("                                   Trapezoid", lines);
}

struct SheetCase {
  const char* name;
  void (*solve)();
  Answers prompts;
  std::vector<std::string> sheet;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class EllipseTrapezoid : public ::testing::Test {
 protected:
  void SetUp() override { fresh_worksheet(); }
};

class EllipseTrapezoidSheet : public EllipseTrapezoid,
                              public ::testing::WithParamInterface<SheetCase> {};

// One frame per prompt, then the sheet; the acknowledgement returns to the caller.
TEST_P(EllipseTrapezoidSheet, PromptsInOrderThenSheetThenBack) {
  const SheetCase& c = GetParam();
  expect_prompts_then_sheet(c.solve, c.prompts, c.sheet);
}

const std::string long_q = "║ Enter Long Diameter: ";
const std::string short_q = "║ Enter Short Diameter: ";
const std::string side1_q = "║ Enter Parallel Side 1: ";
const std::string side2_q = "║ Enter Parallel Side 2: ";
const std::string height_q = "║ Enter Height: ";

INSTANTIATE_TEST_SUITE_P(
    Examples, EllipseTrapezoidSheet,
    ::testing::Values(SheetCase{"ellipse",
                                figures::solve_ellipse,
                                {{long_q, "10"}, {short_q, "6"}},
                                ellipse_sheet({
                                    "             Long Diameter  =      10.0000",
                                    "            Short Diameter  =       6.0000",
                                    "                      Area  =      47.1239",
                                    "                 Perimeter  =      25.9062",
                                })},
                      // The diameters are shown as typed, even when the long one is the shorter.
                      SheetCase{"ellipse_diameters_swapped",
                                figures::solve_ellipse,
                                {{long_q, "6"}, {short_q, "10"}},
                                ellipse_sheet({
                                    "             Long Diameter  =       6.0000",
                                    "            Short Diameter  =      10.0000",
                                    "                      Area  =      47.1239",
                                    "                 Perimeter  =      25.9062",
                                })},
                      SheetCase{"ellipse_flat",
                                figures::solve_ellipse,
                                {{long_q, "10"}, {short_q, "2"}},
                                ellipse_sheet({
                                    "             Long Diameter  =      10.0000",
                                    "            Short Diameter  =       2.0000",
                                    "                      Area  =      15.7080",
                                    "                 Perimeter  =      22.6543",
                                })},
                      SheetCase{"ellipse_overflowing_area",
                                figures::solve_ellipse,
                                {{long_q, "100000"}, {short_q, "80000"}},
                                ellipse_sheet({
                                    "             Long Diameter  =  100000.0000",
                                    "            Short Diameter  =   80000.0000",
                                    "                      Area  =  %6283185307.1796",
                                    "                 Perimeter  =  284483.3143",
                                })},
                      SheetCase{"trapezoid",
                                figures::solve_trapezoid,
                                {{side1_q, "6"}, {side2_q, "10"}, {height_q, "4"}},
                                trapezoid_sheet({
                                    "                  Parallel Side One  =      6.0000",
                                    "                  Parallel Side Two  =     10.0000",
                                    "                             Height  =      4.0000",
                                    "                               Area  =     32.0000",
                                })},
                      SheetCase{"trapezoid_fractional_height",
                                figures::solve_trapezoid,
                                {{side1_q, "3"}, {side2_q, "5"}, {height_q, "2.5"}},
                                trapezoid_sheet({
                                    "                  Parallel Side One  =      3.0000",
                                    "                  Parallel Side Two  =      5.0000",
                                    "                             Height  =      2.5000",
                                    "                               Area  =     10.0000",
                                })}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EllipseTrapezoid, EscAtTheSecondDiameterReturnsKeepingTheFirst) {
  worksheet::ws.area = -1;
  worksheet::ws.perimeter = -1;
  ScriptRun run = run_script(figures::solve_ellipse, {keys("10\r"), key(esc)});
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(run.frames().size(), 2u);
  EXPECT_EQ(worksheet::ws.long_diameter, 10);
  EXPECT_EQ(worksheet::ws.short_diameter, 0);
  EXPECT_EQ(worksheet::ws.area, -1);
  EXPECT_EQ(worksheet::ws.perimeter, -1);
}

TEST_F(EllipseTrapezoid, EscAtTheHeightReturnsWithNoArea) {
  worksheet::ws.area = -1;
  ScriptRun run = run_script(figures::solve_trapezoid, {keys("6\r"), keys("10\r"), key(esc)});
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(run.frames().size(), 3u);
  EXPECT_EQ(worksheet::ws.parallel_side1, 6);
  EXPECT_EQ(worksheet::ws.parallel_side2, 10);
  EXPECT_EQ(worksheet::ws.area, -1);
}

}  // namespace
