// How a calculation ended, for the screen that shows it and for `solve`: whether a result sheet
// follows, and the "Error in Data" boxes the data call for on the way there, each acknowledged
// before the next step.
#pragma once

#include "worksheet/refusal.h"

namespace worksheet {

struct Outcome {
  bool sheet = true;  // a result sheet follows
  // Boxes before the sheet (instead of it when there is none).
  int boxes_before_sheet = 0;
  // Boxes after the sheet's sides and angles are printed, before the rest of it.
  int boxes_within_sheet = 0;

  bool any_box() const { return boxes_before_sheet + boxes_within_sheet > 0; }
  // The refusal a caller without boxes (`solve`) reports: any box refuses the data.
  Refusal refusal() const { return any_box() ? Refusal{data_error_message} : taken; }
  bool operator==(const Outcome&) const = default;
};

// Solved: the sheet and no box.
inline constexpr Outcome solved{};
// Data that admit no figure: one box, no sheet.
inline constexpr Outcome data_refused{false, 1, 0};

}  // namespace worksheet
