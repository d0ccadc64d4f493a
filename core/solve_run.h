// Running one question: its figure's screen procedure on the headless console, answered as a
// user would answer it, and what it showed.
#pragma once

#include <string>

#include "core/headless_backend.h"
#include "core/question.h"

namespace core {

// Runs the question from a fresh start, as the main menu starts a figure. Afterwards the
// console's screen and the worksheet hold what the procedure left on show.
Showing run_question(const Question& question, HeadlessBackend& backend);

// Why the run showed no sheet, in one line: the refusal's own message, "Error in Data", ...
std::string outcome_error(Showing showing, const HeadlessBackend& backend);

// The sheet on show as JSON: the figure, the givens as typed, and what the sheet shows (for the
// triangle, a list of one or two solutions).
void result_json(const Question& question, Json& out);

}  // namespace core
