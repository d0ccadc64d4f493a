#include "figures/rectangle.h"

namespace figures {

// Not built yet: choosing it returns to the menu it came from.
void rectangle_menu() {}

}  // namespace figures
