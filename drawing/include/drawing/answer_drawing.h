// A solved answer drawn to scale as an SVG document: the figure, or the triangle (two side by
// side for two solutions), labelled with its sheet's names and values.
#pragma once

#include <string>

#include "catalogue/answer.h"
#include "catalogue/question.h"
#include "drawing/sheet_labels.h"

namespace drawing {

// The drawing of a solved answer (`answer.error` empty), its values worded by `words` when
// the answer is in units, printed with `decimals` decimals.
std::string answer_svg(const catalogue::Question& question, const catalogue::Answer& answer,
                       const ValueWords& words = {}, int decimals = sheet_decimals);

}  // namespace drawing
