// A central angle typed as degrees, minutes and seconds into one boxed line, and the pieces of
// it that every angle dialog shares.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/givens.h"

namespace dialogs {

// A central angle, `given` (its rule says what refuses it), asked on a cleared screen. On
// success entry_deg, entry_min, entry_sec hold the triple and the given's field the decimal
// degrees; cancel_flag "start" means cancelled in the degrees.
void enter_central_angle(const catalogue::Given& given);

// The sector's central angle (degrees from 180 up refused) and the annulus sector's (degrees
// above 360 refused).
void enter_sector_angle();
void enter_annulus_angle();

// An angle dialog: the narrow box with its separator and help line, with its top line on
// `top_row` (rows top_row to top_row + 6), the question on the row under it, the triple typed on
// the row after that; `rule` refuses a typed triple.
struct AngleDialog {
  int top_row;
  bool clear_first;  // a full-screen dialog clears the screen before each drawing
  std::string_view question;
  const catalogue::AngleRule* rule;
};

// Asks until a triple is accepted (true: entry_deg, entry_min, entry_sec hold it) or the degrees
// are cancelled (false, cancel_flag "start"). A cancel in the minutes or seconds, and every
// refusal, start the dialog again from the degrees.
bool enter_angle(const AngleDialog& dialog);

// How typing a triple into an angle dialog's entry row ended.
enum class TripleTyping {
  typed,      // all three parts finished
  cancelled,  // cancelled in the degrees: the dialog ends
  restart,    // cancelled in the minutes or seconds: the dialog starts again
};

// Types degrees, minutes and seconds on `row` ("║ Deg:    " at column 1, "Min:    " at 13,
// "Sec:    " at 23, typing from 8, 18 and 28) into entry_deg, entry_min and entry_sec, each
// stored as soon as its part is finished. Degrees typed with a fraction (22.5) finish the
// triple at once: the minutes and seconds are their split (22 30 0), shown in place of the
// editors, and the degrees' field keeps the decimal where it fits, else shows the split's whole
// degrees (179.9999999 as 180 0 0). A finished triple leaves the cursor on column 1 of the next
// row.
TripleTyping type_angle_triple(int row);

// The columns where the degrees, the minutes and the seconds are typed.
inline constexpr int triple_columns[3] = {8, 18, 28};

// The checks of `rule` on the typed triple (catalogue::angle_refusal); past the zero and the
// degrees checks each part is replaced by its magnitude. A refusal prints its framed line with
// a line end at the cursor, waits for an acknowledgement and returns false.
bool accept_angle_triple(const catalogue::AngleRule& rule);

// A refusal's message as an angle dialog shows it: "║ Angle error! <hit any key to continue>".
std::string framed_angle_refusal(std::string_view message);

}  // namespace dialogs
