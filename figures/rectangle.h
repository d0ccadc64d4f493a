// The rectangle from any two of length, width, area and diagonal.
#pragma once

#include "figures/figure_menu.h"

namespace figures {

void rectangle_menu();
// The rectangle menu's rows and choices, in the order a poll tests them.
const FigureMenu& rectangle_menu_table();

}  // namespace figures
