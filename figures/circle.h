// The circle family: circle from one quantity, sector, sector of an annulus.
#pragma once

#include "figures/figure_menu.h"

namespace figures {

void circle_menu();
// The circle menu's rows and choices, in the order a poll tests them.
const FigureMenu& circle_menu_table();

// The result sheets print from row 1 of a screen the caller cleared and do not wait.
void show_circle_sheet();
void show_sector_sheet();
void show_annulus_sheet();

// Prompts, computes, shows the sheet and waits; a cancelled entry returns with nothing computed.
void solve_sector();
void solve_annulus_sector();

}  // namespace figures
