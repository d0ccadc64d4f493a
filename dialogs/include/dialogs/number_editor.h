// The two line editors every number is typed into, at the cursor their caller placed.
#pragma once

#include <string>

#include "worksheet/worksheet.h"

namespace dialogs {

// True when the last entry was cancelled (cancel_flag `start`): its caller abandons at once.
inline bool cancelled() {
  return worksheet::ws.cancel_flag == worksheet::CancelFlag::start;
}

// The cells that cancel an entry when the left button alone is on them: column 1 of either row.
struct CancelRows {
  int first;
  int second;
};

// What each editor watches on every screen it serves: the close box of the full-screen dialogs
// (row 4), and the close box of the triangle's side dialog (row 19) or of its angle dialog
// (row 17). While the seconds of a triangle angle are typed, row 19 is the border left of
// "Deg:", and the angle dialog's close box does not cancel.
inline constexpr CancelRows decimal_cancel_rows{4, 19};
inline constexpr CancelRows integer_cancel_rows{4, 17};

// Digits and at most one point (typed as "." or ",", shown as "."). `target` follows the text's
// value; `flag` ends `donot` after Enter or the Right arrow, `start` after Esc or a click on a cell
// of `cancel`.
void edit_decimal(double& target, worksheet::CancelFlag& flag, CancelRows cancel);

// How many characters an editor that starts typing on `first_column` takes: its drawn cursor
// must fit on the row.
int editor_room(int first_column);

// Digits only; otherwise as edit_decimal.
void edit_integer(double& target, worksheet::CancelFlag& flag, CancelRows cancel);

// An angle's degrees: the whole-number editor that also takes one point, so decimal degrees
// can be typed where whole ones are asked for.
void edit_degrees(double& target, worksheet::CancelFlag& flag, CancelRows cancel);

// Backspace: drops the text's last character and blanks its cell (the cursor stands on it).
void erase_last_char(std::string& text);

}  // namespace dialogs
