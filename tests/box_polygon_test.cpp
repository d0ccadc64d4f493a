// Rectangular box and regular polygon: the prompts in order, the sheet, and the return to the
// caller.
#include "screens/box_polygon.h"

#include <gtest/gtest.h>

#include <ostream>

#include "figure_support.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;

// The spaces before the title are part of the expected text, since they fix the column in which it
// starts.
std::vector<std::string> box_sheet(const std::vector<std::string>& lines) {
  return sheet("                           Rectangular Box", lines);
}

std::vector<std::string> polygon_sheet(const std::vector<std::string>& lines) {
  return sheet("                                Regular Polygon", lines);
}

// A case holds one whole run of a screen: the function to call, the answers in the order in which
// the prompts must appear, and the sheet that must follow. The answers are text because they are
// typed, so 3 is "3" here and 3.0000 on the sheet.
struct SheetCase {
  const char* name;
  void (*solve)();
  Answers prompts;
  std::vector<std::string> sheet;
  double interior_degrees;  // left in entry_deg by the polygon
};

// Keeps failure messages to the case's name; the prompts and sheet lines would otherwise bury it.
void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxPolygonSheet : public FreshWorksheetTable<SheetCase> {};

// One frame per prompt, then the sheet; the acknowledgement returns to the caller.
TEST_P(BoxPolygonSheet, PromptsInOrderThenSheetThenBack) {
  const SheetCase& c = GetParam();
  // The prompts are matched in the order listed, so swapping two questions in a screen fails here
  // even when the sheet comes out the same.
  expect_prompts_then_sheet(c.solve, c.prompts, c.sheet);
  // The polygon leaves only the whole degrees of its interior angle here: 128 for the heptagon,
  // whose angle is 128 deg 34 min 17.1429 sec. The box has no angle and must leave 0. Whole
  // numbers are exact in a double, so plain equality is enough.
  EXPECT_EQ(worksheet::ws.entry_deg, c.interior_degrees);
}

// The prompts include the frame's left edge, so they also fix where the question stands inside its
// box. The length prompt serves both figures: the box's length and the polygon's side.
const std::string length_q = "║ Enter Length: ";
const std::string width_q = "║ Enter Width: ";
const std::string height_q = "║ Enter Height: ";
const std::string sides_q = "║ Enter Number of Sides: ";

INSTANTIATE_TEST_SUITE_P(
    Examples, BoxPolygonSheet,
    ::testing::Values(
        SheetCase{"box",
                  screens::solve_rectangular_box,
                  {{length_q, "3"}, {width_q, "4"}, {height_q, "12"}},
                  box_sheet({
                      "                      Length  =       3.0000",
                      "                       Width  =       4.0000",
                      "                      Height  =      12.0000",
                      "                      Volume  =     144.0000",
                      "                    Diagonal  =      13.0000",
                      "                Surface Area  =     192.0000",
                  }),
                  0},
        SheetCase{"box_overflowing",
                  screens::solve_rectangular_box,
                  {{length_q, "1000"}, {width_q, "2000"}, {height_q, "3000"}},
                  box_sheet({
                      "                      Length  =    1000.0000",
                      "                       Width  =    2000.0000",
                      "                      Height  =    3000.0000",
                      "                      Volume  =  %6000000000.0000",
                      "                    Diagonal  =    3741.6574",
                      "                Surface Area  =  %22000000.0000",
                  }),
                  0},
        SheetCase{"triangle",
                  screens::solve_regular_polygon,
                  {{sides_q, "3"}, {length_q, "1"}},
                  polygon_sheet({
                      "                  Number of Sides  =       3",
                      "              Length of Each Side  =       1.0000",
                      "              Each Interior Angle  =   60 deg  0 min  0.0000 sec",
                      "       Radius of Inscribed Circle  =       0.2887",
                      "   Radius of Circumscribed Circle  =       0.5774",
                      "                             Area  =       0.4330",
                      "                        Perimeter  =       3.0000",
                  }),
                  60},
        SheetCase{"hexagon",
                  screens::solve_regular_polygon,
                  {{sides_q, "6"}, {length_q, "2"}},
                  polygon_sheet({
                      "                  Number of Sides  =       6",
                      "              Length of Each Side  =       2.0000",
                      "              Each Interior Angle  =  120 deg  0 min  0.0000 sec",
                      "       Radius of Inscribed Circle  =       1.7321",
                      "   Radius of Circumscribed Circle  =       2.0000",
                      "                             Area  =      10.3923",
                      "                        Perimeter  =      12.0000",
                  }),
                  120},
        SheetCase{"heptagon",
                  screens::solve_regular_polygon,
                  {{sides_q, "7"}, {length_q, "1"}},
                  polygon_sheet({
                      "                  Number of Sides  =       7",
                      "              Length of Each Side  =       1.0000",
                      "              Each Interior Angle  =  128 deg 34 min 17.1429 sec",
                      "       Radius of Inscribed Circle  =       1.0383",
                      "   Radius of Circumscribed Circle  =       1.1524",
                      "                             Area  =       3.6339",
                      "                        Perimeter  =       7.0000",
                  }),
                  128},
        SheetCase{"million_sides_overflowing",
                  screens::solve_regular_polygon,
                  {{sides_q, "1000000"}, {length_q, "1"}},
                  polygon_sheet({
                      "                  Number of Sides  =  %1000000",
                      "              Length of Each Side  =       1.0000",
                      "              Each Interior Angle  =  179 deg 59 min 58.7040 sec",
                      "       Radius of Inscribed Circle  =  159154.9431",
                      "   Radius of Circumscribed Circle  =  159154.9431",
                      "                             Area  =  % 79577.4715D+06",
                      "                        Perimeter  =  %1000000.0000",
                  }),
                  179}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
