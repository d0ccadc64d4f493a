// A solved answer as lines, "Name: value", in the order of its sheet and with the sheet's
// digits: the screens' rows without their alignment, a triangle's full solution after its
// sheet, two triangles each in a block of their own.
#pragma once

#include <string>

#include "catalogue/answer.h"
#include "catalogue/question.h"
#include "catalogue/shown_units.h"

namespace line {

std::string answer_lines(const catalogue::Question& question, const catalogue::Answer& answer,
                         const catalogue::ShownUnits& shown);

}  // namespace line
