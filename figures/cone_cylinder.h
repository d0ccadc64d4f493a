// Cone and cylinder.
#pragma once

namespace figures {

void cone_menu();
void cylinder_menu();

}  // namespace figures
