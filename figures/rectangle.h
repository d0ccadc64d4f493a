// The rectangle from any two of length, width, area and diagonal.
#pragma once

#include "figures/figure_menu.h"

namespace figures {

void rectangle_menu();
// The rectangle menu's rows and choices, in the order a poll tests them.
const FigureMenu& rectangle_menu_table();

// The angles the diagonal makes with the length (angle 1) and with the width (angle 2), as the
// sheet shows them, from the worksheet's length and width. Angle 2's triple is written to the
// worksheet's x, y, z, where the sheet reads it.
struct DiagonalAngles {
  double angle1 = 0, degrees1 = 0, minutes1 = 0, seconds1 = 0;
  double angle2 = 0;
};
DiagonalAngles diagonal_angles();

}  // namespace figures
