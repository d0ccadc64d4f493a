// Answering one question: its givens into a worksheet of its own, the figure's calculation, and
// the result as the sheet's text or as JSON.
#pragma once

#include <string>
#include <string_view>

#include "cli/question.h"
#include "geometry/solution.h"
#include "worksheet/worksheet.h"

namespace cli {

// What a question came to.
struct Answer {
  worksheet::Worksheet w;
  geometry::Solution solution;  // the triangle's
  // Why no sheet follows, in one line: the refusal's own message ("Radius cannot be zero!"),
  // "Error in Data", ...; "" when solved.
  std::string error;
};

// Why a solved question is refused when a value it would show overflows (is not finite).
inline constexpr std::string_view overflow_error = "Overflow: a result is too large to compute";

// Fills `answer` from a fresh worksheet, as the screens would from their prompts.
void answer_question(const Question& question, Answer& answer);

// The solved answer's sheet as the screen shows it, as plain text.
void append_sheet_text(const Question& question, const Answer& answer, std::string& out);

// The solved answer as one line of JSON: a batch's line number (`line` above 0), the figure,
// the givens as typed, and what the sheet shows (for the triangle, a list of one or two
// solutions).
void append_result_json(const Question& question, const Answer& answer, std::string& out,
                        long line = 0);

// {"error": ...} on one line, after a batch's line number.
void append_error_json(std::string_view error, std::string& out, long line = 0);

}  // namespace cli
