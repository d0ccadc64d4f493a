// Ellipse and trapezoid: no menu, straight from the main menu to their sheets.
#pragma once

#include "worksheet/worksheet.h"

namespace screens {

void solve_ellipse();
void solve_trapezoid();

}  // namespace screens
