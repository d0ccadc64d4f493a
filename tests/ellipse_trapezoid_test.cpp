// Ellipse and trapezoid: the prompts in order, the sheet, and the return to the caller.
#include "screens/ellipse_trapezoid.h"

#include <gtest/gtest.h>

#include <ostream>

#include "figure_support.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;

// The ellipse's perimeter is marked on the row right below it.
std::vector<std::string> ellipse_sheet(const std::vector<std::string>& lines) {
  // The marker row is appended after `sheet` has laid out the title and the result lines, so it
  // lands under whatever line comes last. Callers must keep the perimeter as the final entry of
  // `lines`.
  std::vector<std::string> rows = sheet("                                 Ellipse", lines);
  rows.push_back("                 [Approx.]");
  return rows;
}

// No marker row follows here, so the expected sheet is exactly what `sheet` builds from the title
// and these lines.
std::vector<std::string> trapezoid_sheet(const std::vector<std::string>& lines) {
  return sheet("                                   Trapezoid", lines);
}

// One example as plain data, so that a single test body can drive either screen. `name` also
// becomes part of the test's name, so it must be unique in the table and hold only letters, digits
// and underscores.
struct SheetCase {
  const char* name;
  void (*solve)();
  // Pairs of prompt and typed reply; their order is part of what is checked.
  Answers prompts;
  std::vector<std::string> sheet;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// `SheetCase`. Without it a failure message would show the struct as raw bytes.
void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class EllipseTrapezoidSheet : public FreshWorksheetTable<SheetCase> {};

// One frame per prompt, then the sheet; the acknowledgement returns to the caller.
TEST_P(EllipseTrapezoidSheet, PromptsInOrderThenSheetThenBack) {
  const SheetCase& c = GetParam();
  // Both figures share this check because their examples differ in data alone; a new example needs
  // a table row, not a new test.
  expect_prompts_then_sheet(c.solve, c.prompts, c.sheet);
}

// These strings include the box's left border and the space before the typed reply, so they must
// change together with the screens' prompts.
const std::string long_q = "║ Enter Long Diameter: ";
const std::string short_q = "║ Enter Short Diameter: ";
const std::string side1_q = "║ Enter Parallel Side 1: ";
const std::string side2_q = "║ Enter Parallel Side 2: ";
const std::string height_q = "║ Enter Height: ";

INSTANTIATE_TEST_SUITE_P(
    Examples, EllipseTrapezoidSheet,
    ::testing::Values(SheetCase{"ellipse",
                                screens::solve_ellipse,
                                {{long_q, "10"}, {short_q, "6"}},
                                ellipse_sheet({
                                    "             Long Diameter  =      10.0000",
                                    "            Short Diameter  =       6.0000",
                                    "                      Area  =      47.1239",
                                    "                 Perimeter  =      25.9062",
                                })},
                      // The diameters are shown as typed, even when the long one is the shorter.
                      SheetCase{"ellipse_diameters_swapped",
                                screens::solve_ellipse,
                                {{long_q, "6"}, {short_q, "10"}},
                                ellipse_sheet({
                                    "             Long Diameter  =       6.0000",
                                    "            Short Diameter  =      10.0000",
                                    "                      Area  =      47.1239",
                                    "                 Perimeter  =      25.9062",
                                })},
                      SheetCase{"ellipse_flat",
                                screens::solve_ellipse,
                                {{long_q, "10"}, {short_q, "2"}},
                                ellipse_sheet({
                                    "             Long Diameter  =      10.0000",
                                    "            Short Diameter  =       2.0000",
                                    "                      Area  =      15.7080",
                                    "                 Perimeter  =      22.6543",
                                })},
                      SheetCase{"ellipse_overflowing_area",
                                screens::solve_ellipse,
                                {{long_q, "100000"}, {short_q, "80000"}},
                                ellipse_sheet({
                                    "             Long Diameter  =  100000.0000",
                                    "            Short Diameter  =   80000.0000",
                                    "                      Area  =  %6283185307.1796",
                                    "                 Perimeter  =  284483.3143",
                                })},
                      SheetCase{"trapezoid",
                                screens::solve_trapezoid,
                                {{side1_q, "6"}, {side2_q, "10"}, {height_q, "4"}},
                                trapezoid_sheet({
                                    "                  Parallel Side One  =      6.0000",
                                    "                  Parallel Side Two  =     10.0000",
                                    "                             Height  =      4.0000",
                                    "                               Area  =     32.0000",
                                })},
                      SheetCase{"trapezoid_fractional_height",
                                screens::solve_trapezoid,
                                {{side1_q, "3"}, {side2_q, "5"}, {height_q, "2.5"}},
                                trapezoid_sheet({
                                    "                  Parallel Side One  =      3.0000",
                                    "                  Parallel Side Two  =      5.0000",
                                    "                             Height  =      2.5000",
                                    "                               Area  =     10.0000",
                                })}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
