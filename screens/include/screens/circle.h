// The circle family: circle from one quantity, sector, sector of an annulus.
#pragma once

#include "screens/figure_menu.h"
#include "worksheet/worksheet.h"

namespace screens {

void circle_menu();

// The circle menu's rows and choices, in the order a poll tests them.
const FigureMenu& circle_menu_table();

// Prompts, computes, shows the sheet and waits; a cancelled entry returns with nothing computed.
void solve_sector();
void solve_annulus_sector();

}  // namespace screens
