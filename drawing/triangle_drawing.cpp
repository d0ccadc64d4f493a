// A solved triangle as the screen's picture names it: B at the lower left, C at the lower right
// on side z, A on top; x joins A and B, y joins A and C. Two solutions stand side by side at one
// scale, so the two triangles compare as they are.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "catalogue/picture.h"
#include "catalogue/triangle_sheets.h"
#include "catalogue/two_solution_sheet.h"
#include "figure_drawings.h"
#include "figure_math.h"
#include "format/number_format.h"

namespace drawing {
namespace {

using calculations::TriangleValues;

// The vertices A, B and C of a triangle of sides x, y, z and angle B, in units of `unit`.
std::array<Point, 3> vertices(const TriangleValues& t, double unit) {
  const double x = t.sides[0] / unit, z = t.sides[2] / unit;
  const double b = radians(t.angles[1].degrees);
  return {Point{x * std::cos(b), x * std::sin(b)}, Point{0, 0}, Point{z, 0}};
}

// A needle triangle widened: the vertex facing the longest side moved away from it until the
// triangle is at least `thinnest` of that side high.
bool widen(std::array<Point, 3>& v) {
  std::size_t longest = 0;  // the side facing vertex `longest`
  double longest_length = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double l = length(v[(i + 1) % 3] - v[(i + 2) % 3]);
    if (l > longest_length) {
      longest = i;
      longest_length = l;
    }
  }
  const Point p = v[(longest + 1) % 3], q = v[(longest + 2) % 3];
  if (longest_length == 0) return false;
  const Point along = (1 / longest_length) * (q - p);
  Point normal = perpendicular(along);
  const Point r = v[longest] - p;
  double height = r.x * normal.x + r.y * normal.y;
  if (height < 0) {
    normal = -1 * normal;
    height = -height;
  }
  const double least = thinnest * longest_length;
  if (height >= least) return false;
  v[longest] = v[longest] + (least - height) * normal;
  return true;
}

// A triangle's panel: the triangle, an arc at each vertex, the letters and the sides' labels;
// the legend is the caller's.
Panel triangle_panel(std::array<Point, 3> v, const std::array<std::string, 3>& side_labels) {
  Panel p;
  p.widened = widen(v);
  const auto& [a, b, c] = v;
  p.polygon(Ink::triangle, {a, b, c});
  const Point centroid = (1.0 / 3) * (a + b + c);
  const Point ab = b - a, ac = c - a;
  const double twice_area = std::fabs(ab.x * ac.y - ab.y * ac.x);
  constexpr std::string_view letters[] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Point here = v[i], next = v[(i + 1) % 3], other = v[(i + 2) % 3];
    // Each arc within its vertex's corner: short of the sides and of the side across.
    const double shorter = std::min(length(next - here), length(other - here));
    const double across = twice_area / length(other - next);
    p.polyline(Ink::angle,
               angle_arc(here, next, other, std::min({0.09, 0.35 * shorter, 0.6 * across})));
    p.labels.push_back({std::string(letters[i]), here, here - centroid, true});
  }
  // x joins A and B, y joins A and C, z joins B and C; each label stands outside its side.
  constexpr std::array<std::array<std::size_t, 3>, 3> sides = {{{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}};
  for (std::size_t s = 0; s < 3; ++s) {
    const Point from = v[sides[s][0]], to = v[sides[s][1]], facing = v[sides[s][2]];
    const Point middle = midpoint(from, to);
    Point out = perpendicular(to - from);
    const Point away = middle - facing;
    if (out.x * away.x + out.y * away.y < 0) out = -1 * out;
    p.label(side_labels[s], middle, out);
  }
  return p;
}

// The values a two-solution sheet's area and perimeter rows are printed with, as labels: the
// first triangle's, then the second's (its rows in brackets).
struct RestLabels {
  const ValueWords& words;
  int decimals;
  std::array<std::vector<std::string>, 2> of;
  void filled(std::string_view template_text, std::initializer_list<double> values) {
    std::string text = catalogue::with_sheet_decimals(template_text, decimals);
    const bool second = text.find('[') != std::string::npos;
    std::erase(text, '[');
    std::erase(text, ']');
    const std::string_view json = text.find("area") != std::string::npos ? "area" : "perimeter";
    of[second ? 1 : 0].push_back(label_in_units(text, json, *values.begin(), words));
  }
  void line(std::string_view) {}
  void at(int, int, std::string_view) {}
};

// The one triangle of a combination solved to three sides, from the worksheet and the sheet.
Panel one_triangle(const worksheet::Worksheet& w, const ValueWords& words, int decimals) {
  TriangleValues t;
  t.sides = {w.x, w.y, w.z};
  t.angles[1].degrees = w.angle_b;
  SheetLabels labels(catalogue::one_triangle_sheet(), w, words, catalogue::picture_column - 1,
                     decimals);
  const std::array<std::string, 3> sides = {labels.take("x"), labels.take("y"), labels.take("z")};
  Panel p = triangle_panel(vertices(t, std::max({w.x, w.y, w.z})), sides);
  p.title = "Triangle";
  p.legend = labels.rest();
  return p;
}

std::vector<Panel> two_triangles(const calculations::TwoSolutionValues& values,
                                 const ValueWords& words, int decimals) {
  const int count = values.second_triangle ? 2 : 1;
  double unit = 0;
  for (int i = 0; i < count; ++i) {
    for (double side : values.triangles[i].sides) unit = std::max(unit, side);
  }
  RestLabels rest{words, decimals, {}};
  catalogue::compose_two_solution_rest(values, rest);
  std::vector<Panel> panels;
  for (int i = 0; i < count; ++i) {
    const TriangleValues& t = values.triangles[i];
    std::array<std::string, 3> sides;
    constexpr std::string_view names[] = {"x", "y", "z"};
    for (std::size_t s = 0; s < 3; ++s) {
      sides[s] = label_in_units(
          catalogue::with_sheet_decimals(catalogue::two_solution_side_lines[s], decimals), names[s],
          t.sides[s], words);
    }
    Panel p = triangle_panel(vertices(t, unit), sides);
    p.title = count == 1 ? "Triangle" : "Triangle " + std::to_string(i + 1);
    for (std::size_t a = 0; a < 3; ++a) {
      const calculations::ShownAngle& angle = t.angles[a];
      std::array triple{angle.whole_degrees, angle.minutes, angle.seconds};
      if (decimals != sheet_decimals) {
        format::carry_as_shown(triple[0], triple[1], triple[2], decimals);
      }
      p.legend.push_back(
          label_of(catalogue::with_sheet_decimals(catalogue::two_solution_angle_lines[a], decimals),
                   triple));
    }
    p.legend.insert(p.legend.end(), rest.of[i].begin(), rest.of[i].end());
    panels.push_back(std::move(p));
  }
  return panels;
}

// Every triangle another measure or the corners fix, side by side at the scale of the longest
// side among them, each labelled from its own sheet.
std::vector<Panel> listed_triangles(const std::vector<catalogue::ListedTriangle>& listed,
                                    const ValueWords& words, int decimals) {
  double unit = 0;
  for (const catalogue::ListedTriangle& t : listed) unit = std::max({unit, t.w.x, t.w.y, t.w.z});
  std::vector<Panel> panels;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const worksheet::Worksheet& w = listed[i].w;
    TriangleValues t;
    t.sides = {w.x, w.y, w.z};
    t.angles[1].degrees = w.angle_b;
    SheetLabels labels(catalogue::one_triangle_sheet(), w, words, catalogue::picture_column - 1,
                       decimals);
    const std::array<std::string, 3> sides = {labels.take("x"), labels.take("y"), labels.take("z")};
    Panel p = triangle_panel(vertices(t, unit), sides);
    p.title = listed.size() == 1 ? "Triangle" : "Triangle " + std::to_string(i + 1);
    p.legend = labels.rest();
    panels.push_back(std::move(p));
  }
  return panels;
}

}  // namespace

std::vector<Panel> triangle_panels(const catalogue::Answer& answer, const ValueWords& words,
                                   int decimals) {
  if (!answer.listed.empty()) return listed_triangles(answer.listed, words, decimals);
  if (answer.solution.arrangement == 0) return {one_triangle(answer.w, words, decimals)};
  return two_triangles(answer.solution.two, words, decimals);
}

}  // namespace drawing
