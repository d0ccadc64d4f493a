// Each figure's drawing as a panel: its shapes in units of its largest dimension, the labels it
// sets on the figure taken from its sheet (what it leaves makes the legend).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "catalogue/answer.h"
#include "catalogue/figures.h"
#include "drawing/sheet_labels.h"
#include "drawing/svg_writer.h"
#include "worksheet/worksheet.h"

namespace drawing {

using FigureDrawing = Panel (*)(SheetLabels& labels, const worksheet::Worksheet& w);

// A figure's drawing by its shape.
struct Drawn {
  catalogue::Shape shape;
  FigureDrawing drawing;
};

// The drawings of the plane figures and of the solids.
std::span<const Drawn> plane_drawings();
std::span<const Drawn> solid_drawings();

// A solved triangle's drawings: one panel, or two side by side for two solutions.
std::vector<Panel> triangle_panels(const catalogue::Answer& answer, const ValueWords& words,
                                   int decimals);

}  // namespace drawing
