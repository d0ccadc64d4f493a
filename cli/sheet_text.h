// A solved answer's sheet as the screen shows it, composed as plain text from its rows.
#pragma once

#include <string>

#include "catalogue/answer.h"
#include "catalogue/question.h"

namespace cli {

void append_sheet_text(const catalogue::Question& question, const catalogue::Answer& answer,
                       std::string& out);

// The working of each solution, after the sheet: one step a line, "area = π·radius² = π·2² =
// 12.5664", the values in the sheet's number format; notes as their words.
void append_steps_text(const catalogue::Question& question, const catalogue::Answer& answer,
                       std::string& out);

}  // namespace cli
