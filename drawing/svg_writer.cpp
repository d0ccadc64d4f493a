#include "drawing/svg_writer.h"

#include "label_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace drawing {
namespace {

// Light on a light background, and light on a dark one where the viewer prefers it; the
// background itself is left transparent, so the page behind shows through.
constexpr std::string_view style_sheet =
    "svg{color-scheme:light dark}"
    ".figure,.triangle{fill:#2563eb;fill-opacity:.16;stroke:#1d4ed8;stroke-width:2.5;"
    "stroke-linejoin:round}"
    ".face{fill:#2563eb;fill-opacity:.1;stroke:#1d4ed8;stroke-width:2;stroke-linejoin:round}"
    ".measure{fill:none;stroke:#c2410c;stroke-width:1.5;stroke-dasharray:6 4}"
    ".hidden{fill:none;stroke:#1d4ed8;stroke-width:1.2;stroke-dasharray:4 4}"
    ".edge{fill:none;stroke:#1d4ed8;stroke-width:1.5}"
    ".angle{fill:none;stroke:#c2410c;stroke-width:1.5}"
    "text{font-family:sans-serif;font-size:14px;fill:#111827}"
    ".title{font-size:20px;font-weight:bold}"
    ".vertex{font-size:17px;font-weight:bold}"
    ".note{font-style:italic;fill:#6b7280}"
    // A halo in the page's colour under a label's letters, should a face wider than expected
    // bring one near a line.
    ".label,.vertex{paint-order:stroke;stroke:#fff;stroke-width:2px;stroke-linejoin:round}"
    "@media (prefers-color-scheme:dark){"
    ".figure,.triangle,.face{fill:#60a5fa;stroke:#93c5fd}"
    ".hidden,.edge{stroke:#93c5fd}"
    ".measure,.angle{stroke:#fb923c}"
    "text{fill:#f3f4f6}"
    ".label,.vertex{stroke:#111827}"
    ".note{fill:#9ca3af}}";

// Where things stand in a panel, in the document's units.
constexpr double title_baseline = 30;
constexpr double margin = 16;        // the panel's edge to any text
constexpr double figure_side = 100;  // the panel's edge to the figure, left and right
constexpr double figure_top = 84, figure_bottom = 444;
constexpr double legend_top = 476, legend_step = 20;

// The average width of a character of a long line in the common sans-serif faces, in font
// sizes: the legend's lines are cut by it.
constexpr double character_width = 0.56;

std::string_view ink_class(Ink ink) {
  switch (ink) {
    case Ink::figure:
      return "figure";
    case Ink::triangle:
      return "triangle";
    case Ink::face:
      return "face";
    case Ink::measure:
      return "measure";
    case Ink::hidden:
      return "hidden";
    case Ink::edge:
      return "edge";
    case Ink::angle:
      return "angle";
  }
  return "figure";
}

// The extent of a panel's shapes in the figure's units.
struct Extent {
  double min_x = std::numeric_limits<double>::infinity(), min_y = min_x;
  double max_x = -min_x, max_y = -min_x;

  void add(Point p) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  bool empty() const { return !(min_x <= max_x && min_y <= max_y); }
  // Never 0, so a scale can always be taken from it.
  double width() const { return std::max(max_x - min_x, 1e-300); }
  double height() const { return std::max(max_y - min_y, 1e-300); }
};

Extent extent_of(const Panel& panel) {
  Extent extent;
  for (const Shape& shape : panel.shapes) {
    if (shape.kind == Shape::ellipse) {
      extent.add({shape.centre.x - shape.rx, shape.centre.y - shape.ry});
      extent.add({shape.centre.x + shape.rx, shape.centre.y + shape.ry});
    } else {
      for (Point p : shape.points) extent.add(p);
    }
  }
  return extent;
}

// From the figure's units to the document's: one scale for every panel, each figure centred in
// its frame, y turned to point down.
struct Placement {
  double scale = 1;
  Point figure_centre, frame_centre;

  Point operator()(Point p) const {
    return {frame_centre.x + (p.x - figure_centre.x) * scale,
            frame_centre.y - (p.y - figure_centre.y) * scale};
  }
};

double shared_scale(std::span<const Panel> panels) {
  double scale = std::numeric_limits<double>::infinity();
  for (const Panel& panel : panels) {
    const Extent extent = extent_of(panel);
    if (extent.empty()) continue;
    scale = std::min({scale, (panel_width - 2 * figure_side) / extent.width(),
                      (figure_bottom - figure_top) / extent.height()});
  }
  return std::isfinite(scale) ? scale : 1;
}

void attribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += svg_number(value);
  out += '"';
}

void points_attribute(std::string& out, const std::vector<Point>& points, const Placement& place) {
  out += " points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point p = place(points[i]);
    if (i > 0) out += ' ';
    out += svg_number(p.x);
    out += ',';
    out += svg_number(p.y);
  }
  out += '"';
}

void write_shape(std::string& out, const Shape& shape, const Placement& place) {
  const std::string_view ink = ink_class(shape.ink);
  if (shape.kind == Shape::ellipse) {
    const Point c = place(shape.centre);
    out += "<ellipse class=\"";
    out += ink;
    out += '"';
    attribute(out, "cx", c.x);
    attribute(out, "cy", c.y);
    attribute(out, "rx", shape.rx * place.scale);
    attribute(out, "ry", shape.ry * place.scale);
    out += "/>\n";
    return;
  }
  out += shape.kind == Shape::polygon ? "<polygon class=\"" : "<polyline class=\"";
  out += ink;
  out += '"';
  points_attribute(out, shape.points, place);
  out += "/>\n";
}

void write_text(std::string& out, std::string_view css_class, double x, double y,
                std::string_view anchor, std::string_view text) {
  out += "<text class=\"";
  out += css_class;
  out += '"';
  attribute(out, "x", x);
  attribute(out, "y", y);
  if (anchor != "start") {
    out += " text-anchor=\"";
    out += anchor;
    out += '"';
  }
  out += '>';
  out += xml_text(text);
  out += "</text>\n";
}

// The drawn lines of a panel's shapes as segments in the document's units; an ellipse as a
// polygon of many sides.
std::vector<Segment> lines_of(const Panel& panel, const Placement& place) {
  std::vector<Segment> lines;
  for (const Shape& shape : panel.shapes) {
    std::vector<Point> points;
    if (shape.kind == Shape::ellipse) {
      for (int i = 0; i <= 144; ++i) {
        const double t = i * std::numbers::pi / 72;
        points.push_back(place(
            {shape.centre.x + shape.rx * std::cos(t), shape.centre.y + shape.ry * std::sin(t)}));
      }
    } else {
      for (Point p : shape.points) points.push_back(place(p));
      if (shape.kind == Shape::polygon && !points.empty()) points.push_back(points.front());
    }
    for (std::size_t i = 1; i < points.size(); ++i) lines.push_back({points[i - 1], points[i]});
  }
  return lines;
}

// A line of the legend; a line too long for the panel goes on indented on the next.
struct LegendLine {
  std::string text;
  bool continued = false;
};

std::vector<LegendLine> legend_lines(const std::vector<std::string>& legend) {
  const auto longest =
      static_cast<std::size_t>((panel_width - 2 * margin) / (character_width * label_size));
  constexpr std::size_t indent = 4;
  std::vector<LegendLine> lines;
  for (const std::string& line : legend) {
    std::string_view rest = line;
    bool continued = false;
    while ((continued ? indent : 0) + rest.size() > longest) {
      const std::size_t room = longest - (continued ? indent : 0);
      std::size_t cut = rest.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) cut = room;
      lines.push_back({std::string(rest.substr(0, cut)), continued});
      rest.remove_prefix(cut);
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      continued = true;
    }
    if (!rest.empty()) lines.push_back({std::string(rest), continued});
  }
  return lines;
}

// A panel as it is written: where its figure stands, its labels that found a place, and the
// ones that did not.
struct Layout {
  Placement place;
  std::vector<std::pair<const Label*, SetLabel>> set;
  std::vector<const Label*> unset;
};

Layout layout_of(const Panel& panel, double left, double scale, double widest_turn) {
  const Extent extent = extent_of(panel);
  Layout layout;
  Placement& place = layout.place;
  place.scale = scale;
  if (!extent.empty()) {
    place.figure_centre = {(extent.min_x + extent.max_x) / 2, (extent.min_y + extent.max_y) / 2};
  }
  place.frame_centre = {left + panel_width / 2, (figure_top + figure_bottom) / 2};
  // Labels stand between the title and the legend, inside the panel's margins.
  const Box room{left + margin, title_baseline + 8, left + panel_width - margin, legend_top - 6};
  LabelLayout labels(room, lines_of(panel, place));
  // The vertices' letters first: they belong nearest their points.
  for (const bool vertex : {true, false}) {
    for (const Label& label : panel.labels) {
      if (label.vertex != vertex) continue;
      if (const std::optional<SetLabel> set = labels.set(label, place(label.at), widest_turn)) {
        layout.set.emplace_back(&label, *set);
      } else {
        layout.unset.push_back(&label);
      }
    }
  }
  return layout;
}

// How the labels are tried, in turn while one finds no place: each on its own side of what it
// names (turned at most a right angle off its direction) with the figures filling their frames,
// then drawn smaller, and last anywhere round its point.
struct Attempt {
  double shrink;  // the figures' share of the frame they fill
  double widest_turn;
};
constexpr Attempt attempts[] = {{1, 90}, {0.85, 90}, {0.7, 90}, {0.55, 90}, {0.55, 180}};

// The panels laid out by the first of `attempts` that leaves no label without its place, or by
// the last.
std::vector<Layout> layouts_of(std::span<const Panel> panels) {
  const double scale = shared_scale(panels);
  std::vector<Layout> layouts;
  for (const auto& [shrink, widest_turn] : attempts) {
    layouts.clear();
    bool all_set = true;
    for (std::size_t i = 0; i < panels.size(); ++i) {
      layouts.push_back(
          layout_of(panels[i], panel_width * static_cast<double>(i), scale * shrink, widest_turn));
      all_set = all_set && layouts.back().unset.empty();
    }
    if (all_set) break;
  }
  return layouts;
}

void write_panel(std::string& out, const Panel& panel, const Layout& layout, double left) {
  out += "<g class=\"panel\">\n";
  write_text(out, "title", left + margin + 4, title_baseline, "start", panel.title);
  for (const Shape& shape : panel.shapes) write_shape(out, shape, layout.place);
  for (const auto& [label, set] : layout.set) {
    write_text(out, label->vertex ? "vertex" : "label", set.x, set.baseline, set.anchor,
               label->text);
  }
  // A quantity's label that has no place on the figure goes first in the legend; a mark that
  // names nothing of its own ("1" at an angle its legend line names) is left out.
  std::vector<std::string> legend;
  for (const Label* label : layout.unset) {
    if (label->text.find(' ') != std::string::npos) legend.push_back(label->text);
  }
  legend.insert(legend.end(), panel.legend.begin(), panel.legend.end());
  double y = legend_top + label_size;
  for (const LegendLine& line : legend_lines(legend)) {
    write_text(out, "legend", left + margin + 4 + (line.continued ? 24 : 0), y, "start", line.text);
    y += legend_step;
  }
  if (panel.widened) write_text(out, "note", left + margin + 4, y, "start", widened_note);
  out += "</g>\n";
}

}  // namespace

std::string svg_number(double value) {
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (error != std::errc{}) return "0";
  std::string text(buffer, end);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

std::string xml_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string svg_document(std::span<const Panel> panels) {
  const double width = panel_width * static_cast<double>(std::max<std::size_t>(panels.size(), 1));
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
  attribute(out, "width", width);
  attribute(out, "height", panel_height);
  out += " viewBox=\"0 0 " + svg_number(width) + ' ' + svg_number(panel_height) + "\">\n";
  out += "<title>";
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (i > 0) out += ", ";
    out += xml_text(panels[i].title);
  }
  out += "</title>\n<style>";
  out += style_sheet;
  out += "</style>\n";
  const std::vector<Layout> layouts = layouts_of(panels);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    write_panel(out, panels[i], layouts[i], panel_width * static_cast<double>(i));
  }
  out += "</svg>\n";
  return out;
}

}  // namespace drawing
