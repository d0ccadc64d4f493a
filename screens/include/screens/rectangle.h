// The rectangle from any two of length, width, area and diagonal.
#pragma once

#include "screens/figure_menu.h"
#include "worksheet/worksheet.h"

namespace screens {

void rectangle_menu();

// The rectangle menu's rows and choices, in the order a poll tests them.
const FigureMenu& rectangle_menu_table();

}  // namespace screens
