// A central angle typed as degrees, minutes and seconds into one boxed line, and the pieces of
// it that every angle dialog shares.
#pragma once

#include <string_view>

namespace entry {

// Degrees from 180 up refused. On success entry_deg, entry_min, entry_sec hold the triple and
// central_angle the decimal degrees; cancel_flag "start" means cancelled in the degrees.
void enter_sector_angle();

// As above with degrees above 360 refused.
void enter_annulus_angle();

// A central angle's entry and the degrees it refuses.
struct CentralAngle {
  void (*enter)();
  bool (*degrees_refused)(double);
};
extern const CentralAngle sector_angle, annulus_angle;

// The refusal line the entry prints for a typed triple, or "" when it takes it.
std::string_view central_angle_refusal(const CentralAngle& angle, double degrees, double minutes,
                                       double seconds);

// An angle dialog: the narrow box with its separator and help line, with its top line on
// `top_row` (rows top_row to top_row + 6), the question on the row under it, the triple typed on
// the row after that.
struct AngleDialog {
  int top_row;
  bool clear_first;  // a full-screen dialog clears the screen before each drawing
  std::string_view question;
  bool (*degrees_refused)(double);
  std::string_view range_message;  // for refused degrees and for 60 minutes or seconds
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
// editors. A finished triple leaves the cursor on column 1 of the next row.
TripleTyping type_angle_triple(int row);

// The columns where the degrees, the minutes and the seconds are typed.
inline constexpr int triple_columns[3] = {8, 18, 28};

// The checks on a typed triple, in order: all three parts zero; the degrees refused by
// `degrees_refused`; then, with each part replaced by its magnitude, minutes or seconds of 60
// or more. A refusal prints its message with a line end at the cursor (`range_message` for
// both range checks), waits for an acknowledgement and returns false.
bool accept_angle_triple(bool (*degrees_refused)(double), std::string_view range_message);

// The refusal line of those checks for a triple, or "" when it passes them all.
std::string_view angle_triple_refusal(bool (*degrees_refused)(double),
                                      std::string_view range_message, double degrees,
                                      double minutes, double seconds);

}  // namespace entry
