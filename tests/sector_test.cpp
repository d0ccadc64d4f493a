// The circle menu's sector and annulus sector: their sheets (the radii put in order, large
// values in the overflow forms).
#include <gtest/gtest.h>

#include <ostream>

#include "screen_harness.h"
#include "screens/circle.h"

namespace {

using namespace testing_support;

// One complete run of a figure: the procedure, what is typed into it, and the sheet it must end
// on. The number of entries matters as much as their text, because the test derives the expected
// number of frames from it.
struct SheetCase {
  const char* name;
  // Called without arguments, so whatever the figure needs has to come from the script or from the
  // worksheet.
  void (*solve)();
  std::vector<console::ScriptStep> entries;  // one step per prompt or angle entry
  // Element 0 is screen row 1, so the spacing lines between values have to be listed too; leaving
  // one out shifts every row after it.
  std::vector<std::string> sheet;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

// The inherited SetUp resets the worksheet before each case, so no radius or angle from an earlier
// case can show up in a later one and the cases may run in any order.
class SectorSheet : public FreshWorksheetTable<SheetCase> {};

// The entries are played, one more key dismisses the sheet, and the last captured frame is
// compared with the expected rows. The frame count is checked before that comparison, since it is
// what shows that the last frame is the sheet and not a prompt.
TEST_P(SectorSheet, ShowsTheFigureAfterItsEntries) {
  const SheetCase& c = GetParam();
  std::vector<console::ScriptStep> script = c.entries;
  // Answers the wait that follows the finished sheet. Without this step the run would stop there
  // for lack of script, and the check on script_ended below would fail.
  script.push_back(key("x"));
  ScriptRun run = run_script(c.solve, script);
  // The procedure asked for nothing more after the dismissing key.
  EXPECT_FALSE(run.script_ended);
  // Each wait shows one frame: a sector has two entries, so its frames are the radius prompt, the
  // angle entry and the sheet. A rejected entry that prompted again, or a skipped prompt, would
  // change the count.
  ASSERT_EQ(run.frames().size(), c.entries.size() + 1);
  const Frame& sheet = run.last();
  // Only the listed rows are compared; what follows them is covered by the cursor checks below.
  EXPECT_TRUE(rows_are(sheet, 1, c.sheet));
  // No empty line follows the last value line.
  EXPECT_EQ(sheet.screen.row, static_cast<int>(c.sheet.size()) + 1);
  // The last value line was closed with a line end: after the sector's 18 rows the cursor waits at
  // row 19, column 1, and after the annulus's 14 rows at row 15.
  EXPECT_EQ(sheet.screen.column, 1);
}

// For radius 10 and 90 degrees the sector is a quarter of 100π, 78.5398; taking off the triangle,
// 10 · 10 / 2 = 50, leaves the segment's 28.5398. The middle ordinate is the radius less the
// distance to the chord, 10 - 7.0711 = 2.9289. A leading % marks a number too wide for its field,
// which pushes past the column instead of being cut. For the annulus with radii 5 and 10, a
// quarter of (100 - 25)π gives 58.9049. At 360 deg 30 min the first arc is 2 · 6.2919 = 12.5838,
// longer than the whole circle.
INSTANTIATE_TEST_SUITE_P(
    Sector, SectorSheet,
    ::testing::Values(
        SheetCase{"sector_quarter",
                  screens::solve_sector,
                  {keys("10\r"), keys("90\r0\r0\r")},
                  {
                      "",
                      "                                   Sector",
                      "",
                      "                              Radius  =       10.0000",
                      "",
                      "                       Central Angle  =    90 deg  0 min  0.0000 sec",
                      "",
                      "                      Area of Sector  =       78.5398",
                      "",
                      "                     Area of Segment  =       28.5398",
                      "",
                      "                     Length of Chord  =       14.1421",
                      "",
                      "       Distance from Center to Chord  =        7.0711",
                      "",
                      "                     Middle Ordinate  =        2.9289",
                      "",
                      "                       Length of Arc  =       15.7080",
                  }},
        SheetCase{"sector_sixth",
                  screens::solve_sector,
                  {keys("6\r"), keys("60\r\r\r")},
                  {
                      "",
                      "                                   Sector",
                      "",
                      "                              Radius  =        6.0000",
                      "",
                      "                       Central Angle  =    60 deg  0 min  0.0000 sec",
                      "",
                      "                      Area of Sector  =       18.8496",
                      "",
                      "                     Area of Segment  =        3.2611",
                      "",
                      "                     Length of Chord  =        6.0000",
                      "",
                      "       Distance from Center to Chord  =        5.1962",
                      "",
                      "                     Middle Ordinate  =        0.8038",
                      "",
                      "                       Length of Arc  =        6.2832",
                  }},
        // The widest angle the sector takes; the areas no longer fit their fields.
        SheetCase{"sector_nearly_half_overflowing",
                  screens::solve_sector,
                  {keys("1000\r"), keys("179\r59\r59.99\r")},
                  {
                      "",
                      "                                   Sector",
                      "",
                      "                              Radius  =     1000.0000",
                      "",
                      "                       Central Angle  =   179 deg 59 min 59.9900 sec",
                      "",
                      "                      Area of Sector  =   %1570796.3026",
                      "",
                      "                     Area of Segment  =   %1570796.2783",
                      "",
                      "                     Length of Chord  =     2000.0000",
                      "",
                      "       Distance from Center to Chord  =        0.0000",
                      "",
                      "                     Middle Ordinate  =     1000.0000",
                      "",
                      "                       Length of Arc  =     3141.5926",
                  }},
        // Typed larger first: the sheet shows the smaller as the first radius.
        SheetCase{"annulus_radii_exchanged",
                  screens::solve_annulus_sector,
                  {keys("10\r"), keys("5\r"), keys("90\r0\r0\r")},
                  {
                      "",
                      "                                 Annulus",
                      "",
                      "                   First Radius  =       5.0000",
                      "",
                      "                  Second Radius  =      10.0000",
                      "",
                      "                  Central Angle  =   90 deg  0 min  0.0000",
                      "",
                      "                 Arc Length One  =       7.8540",
                      "",
                      "                 Arc Length Two  =      15.7080",
                      "",
                      "                           Area  =      58.9049",
                  }},
        SheetCase{"annulus_equal_radii",
                  screens::solve_annulus_sector,
                  {keys("3\r"), keys("3\r"), keys("45\r0\r0\r")},
                  {
                      "",
                      "                                 Annulus",
                      "",
                      "                   First Radius  =       3.0000",
                      "",
                      "                  Second Radius  =       3.0000",
                      "",
                      "                  Central Angle  =   45 deg  0 min  0.0000",
                      "",
                      "                 Arc Length One  =       2.3562",
                      "",
                      "                 Arc Length Two  =       2.3562",
                      "",
                      "                           Area  =       0.0000",
                  }},
        // Beyond a full turn: the formulas take the angle as it is.
        SheetCase{"annulus_past_full_turn",
                  screens::solve_annulus_sector,
                  {keys("2\r"), keys("7\r"), keys("360\r30\r0\r")},
                  {
                      "",
                      "                                 Annulus",
                      "",
                      "                   First Radius  =       2.0000",
                      "",
                      "                  Second Radius  =       7.0000",
                      "",
                      "                  Central Angle  =  360 deg 30 min  0.0000",
                      "",
                      "                 Arc Length One  =      12.5838",
                      "",
                      "                 Arc Length Two  =      44.0434",
                      "",
                      "                           Area  =     141.5680",
                  }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
