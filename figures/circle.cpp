#include "figures/circle.h"

namespace figures {

// Not built yet: choosing it returns to the menu it came from.
void circle_menu() {}
void show_circle_sheet() {}
void solve_sector() {}
void solve_annulus_sector() {}

}  // namespace figures
