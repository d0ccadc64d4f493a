#include "drawing/answer_drawing.h"

#include <vector>

#include "drawing/svg_writer.h"
#include "figure_drawings.h"

namespace drawing {
namespace {

// The sheet's title ("Circle", "Rectangular Box"): the words of its first title row.
std::string sheet_title(const catalogue::Sheet& sheet) {
  for (const catalogue::Row& row : sheet.rows) {
    if (row.kind == catalogue::RowKind::title) return label_of(row.text, {});
  }
  return {};
}

// Every figure of the table has its drawing (a test draws them all).
FigureDrawing figure_drawing(catalogue::Shape shape) {
  for (const std::span<const Drawn> drawings : {plane_drawings(), solid_drawings()}) {
    for (const Drawn& drawn : drawings) {
      if (drawn.shape == shape) return drawn.drawing;
    }
  }
  return nullptr;
}

}  // namespace

std::string answer_svg(const catalogue::Question& question, const catalogue::Answer& answer,
                       const ValueWords& words, int decimals) {
  if (question.figure == nullptr) {
    const std::vector<Panel> panels = triangle_panels(answer, words, decimals);
    return svg_document(panels);
  }
  const catalogue::Sheet& sheet = *question.choice->sheet;
  SheetLabels labels(sheet, answer.w, words, std::string_view::npos, decimals);
  Panel panel = figure_drawing(question.figure->shape)(labels, answer.w);
  panel.title = sheet_title(sheet);
  const std::vector<std::string> rest = labels.rest();
  panel.legend.insert(panel.legend.end(), rest.begin(), rest.end());
  return svg_document(std::span<const Panel>(&panel, 1));
}

}  // namespace drawing
