// How a calculation ended, for the screen that shows it and for `solve`: whether a result sheet
// follows, and the "Error in Data" boxes the data call for on the way there, each acknowledged
// before the next step; and, where data are refused, why.
#pragma once

#include <string>

#include "worksheet/refusal.h"

namespace worksheet {

struct Outcome {
  bool sheet = true;  // a result sheet follows
  // Boxes before the sheet (instead of it when there is none).
  int boxes_before_sheet = 0;
  // Boxes after the sheet's sides and angles are printed, before the rest of it.
  int boxes_within_sheet = 0;
  // Why the data were refused, with the numbers; "" when solved.
  std::string reason = {};

  bool any_box() const { return boxes_before_sheet + boxes_within_sheet > 0; }
  // The refusal a caller without boxes (`solve`) reports: any box refuses the data.
  Refusal refusal() const { return any_box() ? Refusal{data_error_message, reason} : Refusal{}; }
  // The same outcome whatever the wording of its reason.
  bool operator==(const Outcome& other) const {
    return sheet == other.sheet && boxes_before_sheet == other.boxes_before_sheet &&
           boxes_within_sheet == other.boxes_within_sheet;
  }
};

// Solved: the sheet and no box.
inline const Outcome solved{};
// Data that admit no figure: one box, no sheet.
inline const Outcome data_refused{false, 1, 0};

// Data that admit no figure, and why.
inline Outcome data_refused_because(std::string reason) {
  return {false, 1, 0, std::move(reason)};
}

}  // namespace worksheet
