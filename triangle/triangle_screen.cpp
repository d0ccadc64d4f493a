#include "triangle/triangle_screen.h"

namespace triangle {

// The triangle solver is not built yet: choosing it returns straight to the main menu.
void triangle_screen() {}

}  // namespace triangle
