// The calculations on a worksheet of their own: every figure choice and every triangle
// combination computes without a console call and without touching the run's worksheet, and
// gives the values an independent computation gives.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calculations/formulas.h"
#include "calculations/solution.h"
#include "catalogue/figures.h"
#include "console/console.h"
#include "worksheet/worksheet.h"

namespace {

using worksheet::Worksheet;

// Written out here so that the expected values do not rest on the code under test. fresh() also
// copies it into each worksheet.
constexpr double pi = 3.141592653589793;

// What the console shows and where its cursor stands, to tell that nothing printed or cleared.
struct ConsoleState {
  console::Screen screen;
  // Cells alone would miss output that prints blanks over blanks; the cursor position gives that
  // away.
  bool operator==(const ConsoleState& other) const {
    return screen.cells == other.screen.cells && screen.cursor_row() == other.screen.cursor_row() &&
           screen.cursor_column() == other.screen.cursor_column();
  }
};

// The screen is copied into the result, so later output cannot alter a state taken earlier.
ConsoleState console_state() {
  return {console::screen()};
}

class Calculations : public ::testing::Test {
 protected:
  // The order matters. A line is printed because clearing an already blank screen would change
  // nothing and go unnoticed. The marker is set after the worksheet is reset, or the reset would
  // wipe it. The console state is taken last, so that it includes the printed line.
  void SetUp() override {
    console::clear_screen();
    console::print_line("the run's screen");
    worksheet::ws = Worksheet{};
    worksheet::ws.radius = -7;  // a marker no calculation writes into the run's worksheet
    before_ = console_state();
  }
  // Runs `compute` on `w`, checking it left the console and the run's worksheet alone.
  template <class Compute>
  worksheet::Outcome run(Compute compute, Worksheet& w) {
    // The outcome is handed back for the caller to judge; only side effects are checked here.
    // before_ is not renewed between calls, so once one calculation disturbs the console, the
    // later rows of the same test fail too. Look at the first failure.
    const worksheet::Outcome outcome = compute(w);
    EXPECT_TRUE(console_state() == before_) << "the calculation used the console";
    EXPECT_EQ(worksheet::ws.radius, -7) << "the calculation wrote the run's worksheet";
    return outcome;
  }
  ConsoleState before_;
};

// These tests do not go through the program's start, so pi has to be set by hand. The data error
// is set to no, so each row begins without a refusal.
Worksheet fresh() {
  Worksheet w;
  w.pi = pi;
  w.data_error = worksheet::DataError::no;
  return w;
}

// One row of the figure table. Givens are keyed by the names the catalogue uses, while expected
// results are pointers to worksheet members, so a single loop can check different quantities for
// each figure. A row lists just the results it wants checked, and a refused row lists none.
struct FigureCase {
  const char* figure;
  int slot;  // in its menu (F1 is 1); 0 for a figure without a menu
  std::map<std::string, double> givens;
  std::vector<std::pair<double Worksheet::*, double>> expected;
  bool refused = false;
};

TEST_F(Calculations, EveryFigureChoiceComputesOnItsOwnWorksheet) {
  using W = Worksheet;
  // Shared by the cylinder, cone and sphere rows. The cone's slant height, for example, is the
  // root of 2² + 3², which is the √13 in its row.
  const double r = 2, h = 3;
  // clang-format off
  const FigureCase cases[] = {
      {"circle", 1, {{"diameter", 4}}, {{&W::area, pi * 4}, {&W::radius, 2}}},
      {"circle", 2, {{"radius", 2}}, {{&W::circumference, 4 * pi}}},
      {"circle", 3, {{"area", pi * 9}}, {{&W::radius, 3}}},
      {"circle", 4, {{"circumference", 2 * pi}}, {{&W::area, pi}}},
      {"rectangle", 1, {{"length", 4}, {"width", 3}}, {{&W::diagonal, 5}, {&W::perimeter, 14},
       {&W::diagonal_angle1, std::atan(0.75) * 180 / pi}, {&W::diagonal_angle2, std::atan(4 / 3.0) * 180 / pi}}},
      {"rectangle", 2, {{"length", 4}, {"diagonal", 5}}, {{&W::width, 3}}},
      {"rectangle", 2, {{"length", 6}, {"diagonal", 5}}, {}, true},
      {"rectangle", 3, {{"length", 4}, {"area", 12}}, {{&W::width, 3}}},
      {"rectangle", 4, {{"width", 3}, {"diagonal", 5}}, {{&W::length, 4}}},
      {"rectangle", 5, {{"width", 3}, {"area", 12}}, {{&W::diagonal, 5}}},
      {"rectangle", 6, {{"diagonal", 5}, {"area", 12}}, {{&W::length, 4}, {&W::width, 3}}},
      {"rectangle", 6, {{"diagonal", 4}, {"area", 12}}, {}, true},
      {"cylinder", 1, {{"radius", r}, {"height", h}}, {{&W::volume, pi * r * r * h}}},
      {"cylinder", 2, {{"diameter", 2 * r}, {"height", h}},
       {{&W::surface_area, 2 * pi * r * r + 2 * pi * r * h}}},
      {"cone", 1, {{"radius", r}, {"height", h}}, {{&W::volume, pi * r * r * h / 3},
       {&W::slant_height, std::sqrt(13.0)}, {&W::total_surface, pi * r * (r + std::sqrt(13.0))}}},
      {"cone", 2, {{"diameter", 2 * r}, {"height", h}}, {{&W::volume, pi * r * r * h / 3}}},
      {"sphere", 1, {{"radius", r}}, {{&W::volume, 4 * pi * r * r * r / 3}}},
      {"sphere", 2, {{"diameter", 2 * r}}, {{&W::surface_area, 4 * pi * r * r}}},
      {"sphere", 3, {{"volume", 36 * pi}}, {{&W::radius, 3}}},
      {"cube", 1, {{"side", 3}}, {{&W::volume, 27}, {&W::surface_area, 54}}},
      {"cube", 2, {{"volume", 27}}, {{&W::length, 3}}},
      {"cube", 3, {{"diagonal", std::sqrt(27.0)}}, {{&W::length, 3}}},
      {"sector", 5, {{"radius", 2}, {"angle", 90}}, {{&W::area, pi}, {&W::s, pi}}},
      {"annulus", 6, {{"radius1", 3}, {"radius2", 1}, {"angle", 180}},
       {{&W::radius1, 1}, {&W::area, 4 * pi}}},
      {"trapezoid", 0, {{"side1", 3}, {"side2", 5}, {"height", 2}}, {{&W::area, 8}}},
      {"ellipse", 0, {{"long", 10}, {"short", 6}}, {{&W::area, 15 * pi}}},
      {"ellipse", 0, {{"long", 10}, {"short", 10}}, {{&W::exact_perimeter, 10 * pi}}},
      {"box", 0, {{"length", 1}, {"width", 2}, {"height", 2}}, {{&W::diagonal, 3}}},
      {"polygon", 0, {{"sides", 6}, {"side", 2}}, {{&W::area, 6 * std::sqrt(3.0)},
       {&W::interior_angle, 120}, {&W::inscribed_radius, std::sqrt(3.0)},
       {&W::circumscribed_radius, 2}, {&W::polygon_perimeter, 12}}},
  };
  // clang-format on
  for (const FigureCase& c : cases) {
    // Both lookups are dereferenced at once, so each row must name a figure and slot that exist in
    // the catalogue.
    const catalogue::Choice& choice =
        *catalogue::menu_choice(*catalogue::find_figure(c.figure), c.slot);
    Worksheet w = fresh();
    // The choice's own list decides which values are entered and in what order. A name missing
    // from the row makes at() throw, which fails the test.
    for (const catalogue::Given* given : choice.givens) {
      const double value = c.givens.at(std::string(given->name));
      if (given->angle == nullptr) {
        w.*given->field = value;
      } else {
        // An angle goes in as decimal degrees, into both the entry field and the central angle.
        // The sector row enters 90 with radius 2 and expects a quarter of the circle's area, 4π /
        // 4 = π.
        w.central_angle = w.entry_deg = value;
      }
      // The follow-up step runs right after its own value is stored and before the next given is
      // entered, so it sees only the values entered so far.
      if (given->then != nullptr) given->then(w);
    }
    const worksheet::Outcome outcome = run(choice.compute, w);
    EXPECT_EQ(outcome, c.refused ? worksheet::data_refused : worksheet::solved) << c.figure;
    for (const auto& [quantity, value] : c.expected) {
      // The tolerance grows with the expected value but does not drop below 1e-12: a volume of 27
      // may be off by 2.7e-11.
      EXPECT_NEAR(w.*quantity, value, 1e-12 * std::max(1.0, value))
          << c.figure << " " << choice.givens.front()->name;
    }
  }
}

// One row of the triangle table. It does not name a combination: the filled fields decide that,
// and the row states which arrangement should come out. The area of a refused row is a placeholder
// that is not compared.
struct TriangleCase {
  const char* name;
  std::vector<std::pair<double Worksheet::*, double>> givens;
  int arrangement;
  worksheet::Outcome outcome;
  double area;  // of the first triangle
};

TEST_F(Calculations, EveryTriangleCombinationComputesOnItsOwnWorksheet) {
  using W = Worksheet;
  // Half of 3 times 4. It serves both the row with three sides and the row with sides 3 and 4
  // enclosing 90 degrees.
  const double right_area = 6;  // the 3, 4, 5 triangle
  // clang-format off
  const TriangleCase cases[] = {
      {"three_sides", {{&W::x, 3}, {&W::y, 4}, {&W::z, 5}}, 0, worksheet::solved, right_area},
      {"sides_and_enclosed_angle", {{&W::x, 3}, {&W::y, 4}, {&W::angle_a, 90}}, 0,
       worksheet::solved, right_area},
      {"side_and_end_angles", {{&W::x, 10}, {&W::angle_a, 30}, {&W::angle_b, 60}}, 0,
       worksheet::solved, 25 * std::sqrt(3.0) / 2},
      {"angles_leaving_nothing", {{&W::x, 4}, {&W::angle_a, 100}, {&W::angle_b, 80}}, 0,
       worksheet::data_refused, 0},
      {"side_too_long", {{&W::x, 1}, {&W::y, 2}, {&W::z, 4}}, 0, worksheet::data_refused, 0},
      // x = 10, A = 30, z = 6: two triangles, y = 5√3 ± √11.
      {"two_triangles", {{&W::x, 10}, {&W::z, 6}, {&W::angle_a, 30}}, 1, worksheet::solved,
       0.5 * 10 * (5 * std::sqrt(3.0) + std::sqrt(11.0)) * 0.5},
      {"facing_side_too_short", {{&W::x, 10}, {&W::z, 4}, {&W::angle_a, 30}}, 1,
       worksheet::data_refused, 0},
  };
  // clang-format on
  for (const TriangleCase& c : cases) {
    Worksheet w = fresh();
    for (const auto& [quantity, value] : c.givens) w.*quantity = value;
    // The combination is picked from the worksheet alone, so the fields filled above are all that
    // tells one row from another.
    const calculations::Combination* combination = calculations::first_admissible(w);
    ASSERT_NE(combination, nullptr) << c.name;
    EXPECT_EQ(combination->arrangement, c.arrangement) << c.name;
    calculations::Solution solution;
    // run() expects a callable that returns an outcome, but the solver returns a whole Solution.
    // The lambda stores it in the captured variable, where the checks below read it, and passes on
    // just the outcome.
    run(
        [&](Worksheet& sheet) {
          solution = calculations::solve_combination(*combination, sheet);
          return solution.outcome;
        },
        w);
    EXPECT_EQ(solution.outcome, c.outcome) << c.name;
    // A refused row stops here, as it has no area to compare.
    if (!c.outcome.sheet) continue;
    // Arrangement 0 leaves its area in the worksheet, while arrangement 1 returns its triangles in
    // the solution. The first of the two is the larger: y = 5√3 + √11 is about 11.98, and half of
    // 10 · 11.98 · sin 30° gives about 29.94.
    const double area = c.arrangement == 0 ? w.area : solution.two.triangles[0].area;
    EXPECT_NEAR(area, c.area, 1e-9 * c.area) << c.name;
  }
}

}  // namespace
