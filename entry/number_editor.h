// The two line editors every number is typed into, at the cursor their caller placed.
#pragma once

#include <string>

#include "core/worksheet.h"

namespace entry {

// True when the last entry was cancelled (cancel_flag "start"): its caller abandons at once.
inline bool cancelled() {
  return core::worksheet.cancel_flag == "start";
}

// Digits and at most one point. `target` follows the text's value; `flag` ends "donot" after
// Enter or the Right arrow, "start" after Esc or a click on column 1 of row 4 or row 19.
void edit_decimal(double& target, std::string& flag);

// Digits only; cancelled by Esc or a click on column 1 of row 4 or row 17.
void edit_integer(double& target, std::string& flag);

// Backspace: drops the text's last character and blanks its cell (the cursor stands on it).
void erase_last_char(std::string& text);

}  // namespace entry
