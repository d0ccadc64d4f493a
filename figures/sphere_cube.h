// Sphere and cube.
#pragma once

namespace figures {

void sphere_menu();
void cube_menu();

}  // namespace figures
