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

// The result sheets, on a cleared screen; they do not wait.
void print_sphere_sheet(const worksheet::Worksheet& w);
void print_cube_sheet(const worksheet::Worksheet& w);

}  // namespace screens
