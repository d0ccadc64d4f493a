// Sphere and cube: solids that one quantity determines.
#pragma once

#include "figures/figure_menu.h"

namespace figures {

void sphere_menu();
void cube_menu();

// The menus' rows and choices, as the polls see them.
const FigureMenu& sphere_menu_table();
const FigureMenu& cube_menu_table();

}  // namespace figures
