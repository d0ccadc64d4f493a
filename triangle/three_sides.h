// A triangle from its three sides: every angle by the law of cosines, the area by Heron's
// formula, and the sheet that shows them beside the picture.
#pragma once

#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace triangle {

using worksheet::Outcome;
using worksheet::Worksheet;

// From x, y and z: refuses a zero side or a side longer than the other two together (writing
// nothing); otherwise writes the three angles (degrees), their triples and the area. An area
// that Heron's product refuses is 0, after a box, and the sheet still follows.
Outcome compute_from_sides(Worksheet& w);

// The perimeter the sheet shows for the sides of `w`.
double perimeter_of_sides(const Worksheet& w);

// Clears the screen and prints the sheet of a solved triangle; does not wait.
void print_triangle_sheet(const Worksheet& w);

// Shows what compute_from_sides concluded: its boxes, then the sheet until it is acknowledged.
void show_sides_outcome(const Worksheet& w, Outcome outcome);

// Both, on the run's worksheet: how every solution that yields one triangle ends on the screen.
void solve_and_show_sides();

}  // namespace triangle
