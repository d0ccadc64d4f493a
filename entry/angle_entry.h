// A central angle typed as degrees, minutes and seconds into one boxed line.
#pragma once

namespace entry {

// Degrees from 180 up refused. On success entry_deg, entry_min, entry_sec hold the triple and
// central_angle the decimal degrees; cancel_flag "start" means cancelled in the degrees.
void enter_sector_angle();

// As above with degrees above 360 refused.
void enter_annulus_angle();

}  // namespace entry
