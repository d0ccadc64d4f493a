// A solved answer's sheet as the screen shows it, composed as plain text from its rows.
#pragma once

#include <string>

#include "answer_digits.h"
#include "catalogue/answer.h"
#include "catalogue/question.h"

namespace cli {

// Each value with the decimals of `digits`.
void append_sheet_text(const catalogue::Question& question, const catalogue::Answer& answer,
                       std::string& out, const Digits& digits = {});

// After the sheet, a line for each given typed as an expression: "radius typed as 5 3/8in".
void append_typed_text(const catalogue::Question& question, std::string& out);

// The working of each solution, after the sheet: one step a line, "area = π·radius² = π·2² =
// 12.5664", the values in the sheet's number format (with the decimals asked for); notes as
// their words.
void append_steps_text(const catalogue::Question& question, const catalogue::Answer& answer,
                       std::string& out, const Digits& digits = {});

}  // namespace cli
