// Holding a screen until the user answers, and the "Error in Data" box.
#pragma once

namespace entry {

// Returns once the left button alone is down (the press is used up) or any key was read (the key
// is consumed).
void wait_for_acknowledge();

// Clears the screen, shows the three-line "Error in Data" box and waits for an acknowledgement.
void show_data_error();

}  // namespace entry
