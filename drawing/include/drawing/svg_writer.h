// A drawing as panels of shapes and labels in the figure's own units, and the SVG document that
// shows them side by side: every panel scaled alike so the largest fills its fixed frame, its
// title above, its labels set beside the points they name without covering one another, and
// a legend of the quantities that have no place on the figure below.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {

// A point in the figure's units: x to the right, y up.
struct Point {
  double x = 0, y = 0;
};

// How a shape is drawn; each is a class of the document's style sheet.
enum class Ink {
  figure,    // the figure's outline, filled
  triangle,  // a solved triangle, drawn as a figure
  face,      // a solid's face, filled
  measure,   // a dimension line: dashed, in the accent colour
  hidden,    // an edge out of sight behind a solid: dashed, thin
  edge,      // a line on a solid's surface: thin, not filled
  angle,     // the arc that marks an angle
};

struct Shape {
  enum Kind { polygon, polyline, ellipse };
  Kind kind = polyline;
  Ink ink = Ink::figure;
  std::vector<Point> points;  // a polygon's or polyline's
  Point centre;               // an ellipse's, with its half axes along x and y
  double rx = 0, ry = 0;
};

// Text beside a point of the figure, standing off from it in direction `toward` (x right, y
// up; (0, 0) centres it on the point).
struct Label {
  std::string text;
  Point at;
  Point toward;
  bool vertex = false;  // a vertex's letter, set bold
};

struct Panel {
  std::string title;
  std::vector<Shape> shapes;  // drawn in this order, the first lowest
  std::vector<Label> labels;
  std::vector<std::string> legend;  // one line each, under the figure
  // Some part is drawn wider than its scale would show it (a needle triangle, a rectangle a
  // million times longer than wide), so that it can be seen; the legend says so.
  bool widened = false;

  void polygon(Ink ink, std::vector<Point> points) {
    shapes.push_back({Shape::polygon, ink, std::move(points), {}, 0, 0});
  }
  void polyline(Ink ink, std::vector<Point> points) {
    shapes.push_back({Shape::polyline, ink, std::move(points), {}, 0, 0});
  }
  void ellipse(Ink ink, Point centre, double rx, double ry) {
    shapes.push_back({Shape::ellipse, ink, {}, centre, rx, ry});
  }
  void label(std::string text, Point at, Point toward) {
    labels.push_back({std::move(text), at, toward});
  }
};

// The frame of one panel in the document's units; panels stand side by side.
inline constexpr double panel_width = 640, panel_height = 640;

// The legend's line for a widened panel.
inline constexpr std::string_view widened_note = "not to scale: the thinnest part is widened";

// The panels as one SVG document.
std::string svg_document(std::span<const Panel> panels);

// A coordinate as the document writes it: at most two decimals, no trailing zeros, never "-0";
// a value that is not finite (none should come) as 0, so the document stays valid.
std::string svg_number(double value);

// `text` with the characters XML reserves written as entities.
std::string xml_text(std::string_view text);

}  // namespace drawing
