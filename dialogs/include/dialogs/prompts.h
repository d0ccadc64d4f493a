// The full-screen prompt for a single dimension: it asks the question of its given, stores the
// magnitude of the typed number in the given's worksheet quantity, refuses what the given
// refuses (zero; the side count: anything up to 2) and asks again, and leaves cancel_flag
// `start` when the user cancelled.
#pragma once

#include "catalogue/givens.h"

namespace dialogs {

// Asks for `given`, whose question must not be empty, until a value is taken or the user
// cancels.
void run_prompt(const catalogue::Given& given);

}  // namespace dialogs
