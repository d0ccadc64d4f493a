// Rectangular box and regular polygon: no menu, straight from the main menu to their sheets.
#pragma once

#include "worksheet/worksheet.h"

namespace screens {

void solve_rectangular_box();
void solve_regular_polygon();

// The result sheets, on a cleared screen; they do not wait.
void print_box_sheet(const worksheet::Worksheet& w);
void print_polygon_sheet(const worksheet::Worksheet& w);

}  // namespace screens
