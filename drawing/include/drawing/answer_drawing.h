// A solved answer drawn to scale as an SVG document: the figure, or the triangle (two side by
// side for two solutions), labelled with its sheet's names and values.
#pragma once

#include <string>

#include "catalogue/answer.h"
#include "catalogue/question.h"

namespace drawing {

// The drawing of a solved answer (`answer.error` empty).
std::string answer_svg(const catalogue::Question& question, const catalogue::Answer& answer);

}  // namespace drawing
