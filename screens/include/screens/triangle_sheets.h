// The triangle's result sheets on the screen: one triangle beside the large picture, or two
// sides and an angle's one or two triangles (the second's values in brackets) beside the small
// one.
#pragma once

#include "calculations/side_side_angle.h"
#include "calculations/solution.h"
#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace screens {

// Clears the screen and prints the sheet of a solved triangle; does not wait.
void print_triangle_sheet(const worksheet::Worksheet& w);

// Shows what compute_from_sides concluded: its boxes, then the sheet until it is acknowledged.
void show_sides_outcome(const worksheet::Worksheet& w, worksheet::Outcome outcome);

// Both, on the run's worksheet: how every solution that yields one triangle ends on the screen.
void solve_and_show_sides();

// The two-solution sheet's sides and angles, on a cleared screen, then the rest of it (the
// areas, the perimeters and the small picture); neither waits.
void print_two_solution_sides_and_angles(const calculations::TwoSolutionValues& values);
void print_two_solution_rest(const calculations::TwoSolutionValues& values);

// Shows what compute_side_side_angle concluded: its boxes, the sheet, the acknowledgement.
void show_two_solution_outcome(const calculations::TwoSolutionValues& values,
                               worksheet::Outcome outcome);

// Both, on the run's worksheet, in the given arrangement (1 to 6).
void solve_and_show_side_side_angle(int arrangement);

// The solution's boxes and sheet on the screen, until the sheet is acknowledged.
void show_solution(const calculations::Solution& solution, const worksheet::Worksheet& w);

// The sheet of a solution without boxes, on a cleared screen; does not wait.
void print_solution_sheet(const calculations::Solution& solution, const worksheet::Worksheet& w);

}  // namespace screens
