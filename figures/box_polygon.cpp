#include "figures/box_polygon.h"

namespace figures {

// Not built yet: choosing it returns to the menu it came from.
void solve_rectangular_box() {}
void solve_regular_polygon() {}

}  // namespace figures
