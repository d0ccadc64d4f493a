// Cone and cylinder: solids with a circular base, from the radius or the diameter and the height.
#pragma once

#include "screens/figure_menu.h"
#include "worksheet/worksheet.h"

namespace screens {

void cone_menu();
void cylinder_menu();

// The menus' rows and choices, as the polls see them.
const FigureMenu& cone_menu_table();
const FigureMenu& cylinder_menu_table();

}  // namespace screens
