// A solved answer's sheet as the screen shows it, composed as plain text from its rows.
#pragma once

#include <string>

#include "catalogue/answer.h"
#include "catalogue/question.h"

namespace cli {

void append_sheet_text(const catalogue::Question& question, const catalogue::Answer& answer,
                       std::string& out);

}  // namespace cli
