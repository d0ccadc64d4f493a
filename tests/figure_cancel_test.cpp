// A cancel at any prompt of any figure, by Esc or by the close box: nothing is computed, what the
// prompts before it accepted stays, and the figure's menu comes back as it was first drawn (a
// figure without a menu returns to its caller at once).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "screen_harness.h"
#include "screens/box_polygon.h"
#include "screens/circle.h"
#include "screens/cone_cylinder.h"
#include "screens/ellipse_trapezoid.h"
#include "screens/rectangle.h"
#include "screens/sphere_cube.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using worksheet::Worksheet;
namespace k = console::keys;

using Quantity = double Worksheet::*;

// One figure run up to a cancel. The test seeds the fields named in computed and kept with the
// untouched value, plays the steps, then expects computed still seeded and kept as listed.
// Pointers to members let each case name the worksheet fields that matter to it.
struct CancelCase {
  const char* name;
  void (*figure)();
  bool has_menu;                   // `figure` is a menu, left by Esc once the cancel is done
  std::vector<ScriptStep> steps;   // to the cancel, from the menu choice when there is a menu
  std::vector<Quantity> computed;  // what the figure would compute: untouched
  // A prompt cancelled before it accepted anything is listed here with untouched itself; an
  // accepted entry, or a value derived from one, with its number.
  std::vector<std::pair<Quantity, double>> kept;  // what the entries before the cancel left
};

void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c.name;
}

// Seed for the worksheet fields before a run. The other values the cases expect to be kept are
// positive, so -1 found afterwards means that nothing was stored.
constexpr double untouched = -1;

// The whole screen as text, so that one frame can serve as the expected rows of another. Rows
// count from 1.
std::vector<std::string> rows_of(const Frame& frame) {
  std::vector<std::string> rows;
  for (int r = 1; r <= console::screen_rows; ++r) rows.push_back(frame.row_text(r));
  return rows;
}

class FigureCancel : public FreshWorksheetTable<CancelCase> {};

// The number of frames tells where control went after the cancel. circle_diameter_esc plays F1 and
// Esc, plus the Esc added to leave the menu, and has three frames: menu, prompt, menu again.
// box_width plays two steps and has two frames, the length prompt and the width prompt, because
// the figure returns straight from its cancel.
TEST_P(FigureCancel, ComputesNothingAndGoesBack) {
  const CancelCase& c = GetParam();
  Worksheet& w = worksheet::ws;
  for (Quantity q : c.computed) w.*q = untouched;
  // Kept fields are seeded as well, so a 10 found later was stored in this run and is not left
  // from another.
  for (const auto& [q, value] : c.kept) w.*q = untouched;
  std::vector<ScriptStep> script = c.steps;
  // After a cancel the menu is back and waiting for a choice, so it takes one more Esc to end the
  // run. A figure without a menu has already returned by then.
  if (c.has_menu) script.push_back(key(k::esc));
  const ScriptRun run = run_script(c.figure, script);
  ASSERT_FALSE(run.script_ended);
  if (c.has_menu) {
    // One frame per step, then the menu again.
    ASSERT_EQ(run.frames().size(), c.steps.size() + 1);
    // Compared over the full height of the screen, so remains of the prompt box on any row fail
    // the test.
    EXPECT_TRUE(rows_are(run.last(), 1, rows_of(run.frame(0))));
  } else {
    // No wait after the cancel.
    EXPECT_EQ(run.frames().size(), c.steps.size());
  }
  for (std::size_t i = 0; i < c.computed.size(); ++i) {
    // The message gives the position in the case's list, since a pointer to member has no readable
    // name to print.
    EXPECT_EQ(w.*c.computed[i], untouched) << "computed quantity " << i;
  }
  for (std::size_t i = 0; i < c.kept.size(); ++i) {
    EXPECT_EQ(w.*c.kept[i].first, c.kept[i].second) << "kept quantity " << i;
  }
}

// All four are listed, the one being asked for too: a cancelled prompt stores nothing, so
// cancelling the diameter prompt leaves diameter at the seed with the rest.
const std::vector<Quantity> circle_quantities = {&Worksheet::radius, &Worksheet::diameter,
                                                 &Worksheet::area, &Worksheet::circumference};
// Shared by the sector and annulus cases. radius1 and radius2 are left out because the annulus
// prompts may already have filled them before the cancel; each case gives them in kept.
const std::vector<Quantity> sector_quantities = {&Worksheet::area, &Worksheet::s,
                                                 &Worksheet::chord_length, &Worksheet::arc_length1,
                                                 &Worksheet::arc_length2};

// Menu cases open the figure by function key or by a click, given as column then row. Digits count
// only once Enter accepts them: sphere_diameter_close_box types 4 and diameter stays at the seed.
// annulus_second_radius leaves 10 in radius1 with radius2 still unset;
// annulus_angle_after_ordering enters 10 and then 5, and by the angle prompt they have been
// swapped to 5 and 10. In sector_angle_degrees the accepted 10 reaches neither radius1 nor
// radius2.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureCancel,
    ::testing::Values(
        CancelCase{"circle_diameter_esc",
                   screens::circle_menu,
                   true,
                   {key(k::f1), key(k::esc)},
                   circle_quantities,
                   {}},
        CancelCase{"circle_radius_close_box",
                   screens::circle_menu,
                   true,
                   {key(k::f2), click(1, 4)},
                   circle_quantities,
                   {}},
        CancelCase{"circle_area_esc_after_digits",
                   screens::circle_menu,
                   true,
                   {click(12, 10), keys("12\x1b")},
                   circle_quantities,
                   {}},
        CancelCase{"circle_circumference_esc",
                   screens::circle_menu,
                   true,
                   {click(42, 10), key(k::esc)},
                   circle_quantities,
                   {}},
        // The radii are put in order only once both were given.
        CancelCase{"sector_radius",
                   screens::circle_menu,
                   true,
                   {key(k::f5), key(k::esc)},
                   sector_quantities,
                   {{&Worksheet::radius1, untouched}, {&Worksheet::radius2, untouched}}},
        CancelCase{"sector_angle_degrees",
                   screens::circle_menu,
                   true,
                   {click(13, 13), keys("10\r"), key(k::esc)},
                   sector_quantities,
                   {{&Worksheet::radius1, untouched}, {&Worksheet::radius2, untouched}}},
        CancelCase{"annulus_first_radius",
                   screens::circle_menu,
                   true,
                   {key(k::f6), click(1, 4)},
                   sector_quantities,
                   {{&Worksheet::radius1, untouched}, {&Worksheet::radius2, untouched}}},
        CancelCase{"annulus_second_radius",
                   screens::circle_menu,
                   true,
                   {key(k::f6), keys("10\r"), key(k::esc)},
                   sector_quantities,
                   {{&Worksheet::radius1, 10}, {&Worksheet::radius2, untouched}}},
        CancelCase{"annulus_angle_after_ordering",
                   screens::circle_menu,
                   true,
                   {click(41, 13), keys("10\r"), keys("5\r"), keys("4\x1b")},
                   sector_quantities,
                   {{&Worksheet::radius1, 5}, {&Worksheet::radius2, 10}}},
        CancelCase{"rectangle_first_prompt",
                   screens::rectangle_menu,
                   true,
                   {key(k::f1), key(k::esc)},
                   {&Worksheet::width, &Worksheet::perimeter, &Worksheet::x},
                   {{&Worksheet::length, untouched}}},
        CancelCase{"rectangle_second_prompt",
                   screens::rectangle_menu,
                   true,
                   {key(k::f1), keys("4\r"), click(1, 4)},
                   {&Worksheet::width, &Worksheet::perimeter, &Worksheet::x},
                   {{&Worksheet::length, 4}}},
        CancelCase{"cone_radius",
                   screens::cone_menu,
                   true,
                   {key(k::f1), key(k::esc)},
                   {&Worksheet::volume},
                   {{&Worksheet::radius, untouched}}},
        // The radius worked out from the accepted diameter stays.
        CancelCase{"cylinder_height",
                   screens::cylinder_menu,
                   true,
                   {key(k::f2), keys("6\r"), key(k::esc)},
                   {&Worksheet::volume, &Worksheet::surface_area},
                   {{&Worksheet::diameter, 6}, {&Worksheet::radius, 3}}},
        CancelCase{"sphere_diameter_close_box",
                   screens::sphere_menu,
                   true,
                   {key(k::f2), keys("4"), click(1, 4)},
                   {&Worksheet::radius, &Worksheet::volume, &Worksheet::surface_area},
                   {{&Worksheet::diameter, untouched}}},
        CancelCase{"cube_volume_esc_after_digits",
                   screens::cube_menu,
                   true,
                   {key(k::f2), keys("8"), key(k::esc)},
                   {&Worksheet::length, &Worksheet::surface_area},
                   {{&Worksheet::volume, untouched}}},
        CancelCase{"box_width",
                   screens::solve_rectangular_box,
                   false,
                   {keys("3\r"), key(k::esc)},
                   {&Worksheet::volume, &Worksheet::diagonal},
                   {{&Worksheet::length, 3}}},
        // The interior angle is not worked out.
        CancelCase{"polygon_side_length",
                   screens::solve_regular_polygon,
                   false,
                   {keys("5\r"), key(k::esc)},
                   {&Worksheet::entry_deg, &Worksheet::area},
                   {{&Worksheet::side_count, 5}}},
        CancelCase{"ellipse_short_diameter",
                   screens::solve_ellipse,
                   false,
                   {keys("10\r"), key(k::esc)},
                   {&Worksheet::area, &Worksheet::perimeter},
                   {{&Worksheet::long_diameter, 10}, {&Worksheet::short_diameter, untouched}}},
        CancelCase{"trapezoid_height",
                   screens::solve_trapezoid,
                   false,
                   {keys("6\r"), keys("10\r"), key(k::esc)},
                   {&Worksheet::area},
                   {{&Worksheet::parallel_side1, 6}, {&Worksheet::parallel_side2, 10}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
