#include "entry/angle_entry.h"

namespace entry {

void enter_sector_angle() {}
void enter_annulus_angle() {}

}  // namespace entry
