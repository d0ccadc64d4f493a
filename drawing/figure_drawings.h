// Each figure's drawing as a panel: its shapes in units of its largest dimension, the labels it
// sets on the figure taken from its sheet (what it leaves makes the legend).
#pragma once

#include <string_view>
#include <vector>

#include "catalogue/answer.h"
#include "drawing/sheet_labels.h"
#include "drawing/svg_writer.h"
#include "worksheet/worksheet.h"

namespace drawing {

using FigureDrawing = Panel (*)(SheetLabels& labels, const worksheet::Worksheet& w);

// The drawing of a plane figure or a solid by its name in `solve` ("circle", "cone"), or
// nullptr for a name that has none.
FigureDrawing plane_drawing(std::string_view figure);
FigureDrawing solid_drawing(std::string_view figure);

// A solved triangle's drawings: one panel, or two side by side for two solutions.
std::vector<Panel> triangle_panels(const catalogue::Answer& answer, const ValueWords& words);

}  // namespace drawing
