// Cone and cylinder: solids with a circular base, from the radius or the diameter and the height.
#pragma once

#include "figures/figure_menu.h"

namespace figures {

void cone_menu();
void cylinder_menu();

// The menus' rows and choices, as the polls see them.
const FigureMenu& cone_menu_table();
const FigureMenu& cylinder_menu_table();

// The cone's surfaces as its sheet shows them, from the worksheet's radius and height.
struct ConeSurfaces {
  double slant_height = 0, lateral_surface = 0, total_surface = 0;
};
ConeSurfaces cone_surfaces();

}  // namespace figures
