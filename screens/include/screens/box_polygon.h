// Rectangular box and regular polygon: no menu, straight from the main menu to their sheets.
#pragma once

#include "worksheet/worksheet.h"

namespace screens {

void solve_rectangular_box();
void solve_regular_polygon();

}  // namespace screens
