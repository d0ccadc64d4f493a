// Ellipse and trapezoid: no menu, straight from the main menu to their sheets.
#pragma once

#include "worksheet/worksheet.h"

namespace screens {

void solve_ellipse();
void solve_trapezoid();

// The result sheets, on a cleared screen; they do not wait.
void print_ellipse_sheet(const worksheet::Worksheet& w);
void print_trapezoid_sheet(const worksheet::Worksheet& w);

}  // namespace screens
