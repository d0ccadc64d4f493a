// Rectangular box and regular polygon: no menu, straight from the main menu to their sheets.
#pragma once

namespace figures {

void solve_rectangular_box();
void solve_regular_polygon();

}  // namespace figures
