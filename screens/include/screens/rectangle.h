// The rectangle from any two of length, width, area and diagonal.
#pragma once

#include "screens/figure_menu.h"
#include "worksheet/worksheet.h"

namespace screens {

void rectangle_menu();

// The rectangle menu's rows and choices, in the order a poll tests them.
const FigureMenu& rectangle_menu_table();

// The result sheet, on a cleared screen; it does not wait.
void print_rectangle_sheet(const worksheet::Worksheet& w);

}  // namespace screens
