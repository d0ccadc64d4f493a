#include "figures/cone_cylinder.h"

namespace figures {

// Not built yet: choosing it returns to the menu it came from.
void cone_menu() {}
void cylinder_menu() {}

}  // namespace figures
