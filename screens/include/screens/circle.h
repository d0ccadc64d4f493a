// The circle family: circle from one quantity, sector, sector of an annulus.
#pragma once

#include "screens/figure_menu.h"
#include "worksheet/worksheet.h"

namespace screens {

void circle_menu();

// The circle menu's rows and choices, in the order a poll tests them.
const FigureMenu& circle_menu_table();

// The result sheets, on a cleared screen; they do not wait.
void print_circle_sheet(const worksheet::Worksheet& w);
void print_sector_sheet(const worksheet::Worksheet& w);
void print_annulus_sheet(const worksheet::Worksheet& w);

// Prompts, computes, shows the sheet and waits; a cancelled entry returns with nothing computed.
void solve_sector();
void solve_annulus_sector();

}  // namespace screens
