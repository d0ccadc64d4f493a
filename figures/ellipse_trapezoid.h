// Ellipse and trapezoid: no menu, straight from the main menu to their sheets.
#pragma once

namespace figures {

void solve_ellipse();
void solve_trapezoid();

}  // namespace figures
