// Sphere and cube: solids that one quantity determines.
#pragma once

#include "screens/figure_menu.h"
#include "worksheet/worksheet.h"

namespace screens {

void sphere_menu();
void cube_menu();

// The menus' rows and choices, as the polls see them.
const FigureMenu& sphere_menu_table();
const FigureMenu& cube_menu_table();

}  // namespace screens
