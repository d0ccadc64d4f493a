// The circle family: circle from one quantity, sector, sector of an annulus.
#pragma once

namespace figures {

void circle_menu();
void show_circle_sheet();
void solve_sector();
void solve_annulus_sector();

}  // namespace figures
