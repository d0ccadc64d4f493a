#include "screens/triangle_sheets.h"

#include <array>
#include <string>
#include <string_view>

#include "calculations/three_sides.h"
#include "catalogue/triangle_sheets.h"
#include "catalogue/two_solution_sheet.h"
#include "console/console.h"
#include "console/print_formatted.h"
#include "dialogs/result_sheet.h"
#include "figure_choices.h"
#include "worksheet/worksheet.h"

namespace screens {
namespace {

using calculations::ShownAngle;
using calculations::TriangleValues;
using calculations::TwoSolutionValues;
using worksheet::Outcome;
using worksheet::Worksheet;
using worksheet::ws;

// The console as the page the two-solution sheet is composed on.
struct ConsolePage {
  void filled(std::string_view template_text, std::initializer_list<double> values) {
    console::print_formatted_values(template_text, values);
  }
  void line(std::string_view text) { console::print_line(text); }
  // The cursor is placed first because print_line writes from wherever it stands.
  void at(int row, int column, std::string_view text) {
    console::move_cursor(row, column);
    console::print_line(text);
  }
};

}  // namespace

void print_triangle_sheet(const Worksheet& w) {
  // print_rows starts at the cursor, so the screen has to be cleared first.
  console::clear_screen();
  print_rows(catalogue::one_triangle_sheet(), w);
}

void show_sides_outcome(const Worksheet& w, Outcome outcome) {
  dialogs::present_outcome(outcome, [&] { print_triangle_sheet(w); });
}

void solve_and_show_sides() {
  show_sides_outcome(ws, calculations::compute_from_sides(ws));
}

void print_two_solution_sides_and_angles(const TwoSolutionValues& values) {
  console::clear_screen();
  ConsolePage page;
  catalogue::compose_two_solution_sides_and_angles(values, page);
}

// The screen is not cleared here, as this part completes the sheet begun by
// print_two_solution_sides_and_angles.
void print_two_solution_rest(const TwoSolutionValues& values) {
  ConsolePage page;
  catalogue::compose_two_solution_rest(values, page);
}

void show_two_solution_outcome(const TwoSolutionValues& values, Outcome outcome) {
  dialogs::present_outcome(outcome, [&] {
    print_two_solution_sides_and_angles(values);
    dialogs::show_data_errors(outcome.boxes_within_sheet);
    print_two_solution_rest(values);
  });
}

void solve_and_show_side_side_angle(int arrangement) {
  TwoSolutionValues values;
  const Outcome outcome = calculations::compute_side_side_angle(arrangement, ws, values);
  show_two_solution_outcome(values, outcome);
}

void show_solution(const calculations::Solution& solution, const Worksheet& w) {
  if (solution.arrangement != 0) {
    show_two_solution_outcome(solution.two, solution.outcome);
  } else {
    show_sides_outcome(w, solution.outcome);
  }
}

void print_solution_sheet(const calculations::Solution& solution, const Worksheet& w) {
  if (solution.arrangement != 0) {
    print_two_solution_sides_and_angles(solution.two);
    print_two_solution_rest(solution.two);
  } else {
    print_triangle_sheet(w);
  }
}

}  // namespace screens
