// A triangle asked for by another of its measures with two sides or angles, or by its corners:
// every triangle the question fixes, each solved as a typed one is and listed with its points.
#pragma once

#include "catalogue/answer.h"
#include "catalogue/question.h"
#include "worksheet/refusal.h"
#include "worksheet/worksheet.h"

namespace catalogue {

// Fills answer.listed; refuses a typed angle as the triangle's dialog would, and data that fix
// no triangle with "Error in Data".
worksheet::Refusal answer_listed(const Question& question, Answer& answer);

// The question's sides and angles into `w` as the triangle's dialogs store them: each side's
// magnitude, each angle's triple (refused as the angle dialog refuses it) and its degrees.
worksheet::Refusal enter_triangle_parts(const Question& question, worksheet::Worksheet& w);

}  // namespace catalogue
