// Holding a screen until the user answers, and the "Error in Data" box.
#pragma once

#include <string_view>

namespace dialogs {

// Returns once the left button alone is down (the press is used up) or any key was read (the key
// is consumed).
void wait_for_acknowledge();

// Clears the screen, shows the three-line "Error in Data" box and waits for an acknowledgement.
void show_data_error();

// The box `boxes` times, each acknowledged.
void show_data_errors(int boxes);

// Clears the screen, shows `text` in a box at the top left, broken into rows at blanks where it
// does not fit on one, with "<hit any key to continue>" under it, and waits for an
// acknowledgement.
void show_notice(std::string_view text);

}  // namespace dialogs
