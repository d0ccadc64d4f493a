#include "figures/sphere_cube.h"

namespace figures {

// Not built yet: choosing it returns to the menu it came from.
void sphere_menu() {}
void cube_menu() {}

}  // namespace figures
