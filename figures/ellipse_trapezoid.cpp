#include "figures/ellipse_trapezoid.h"

namespace figures {

// Not built yet: choosing it returns to the menu it came from.
void solve_ellipse() {}
void solve_trapezoid() {}

}  // namespace figures
