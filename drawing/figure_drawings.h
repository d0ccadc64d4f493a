// Each figure's drawing as a panel: its shapes in units of its largest dimension, the labels it
// sets on the figure taken from its sheet (what it leaves makes the legend).
#pragma once

#include <string_view>
#include <vector>

#include "catalogue/answer.h"
#include "catalogue/figures.h"
#include "drawing/sheet_labels.h"
#include "drawing/svg_writer.h"
#include "worksheet/worksheet.h"

namespace drawing {

using FigureDrawing = Panel (*)(SheetLabels& labels, const worksheet::Worksheet& w);

// The drawing of a plane figure or a solid, or nullptr for a shape that is not one.
FigureDrawing plane_drawing(catalogue::Shape shape);
FigureDrawing solid_drawing(catalogue::Shape shape);

// A solved triangle's drawings: one panel, or two side by side for two solutions.
std::vector<Panel> triangle_panels(const catalogue::Answer& answer, const ValueWords& words,
                                   int decimals);

}  // namespace drawing
