// The plane figures: circle, sector, annulus sector, rectangle, trapezoid, ellipse, regular
// polygon, circular segment, parallelogram and rhombus, each in units of its largest dimension.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "figure_drawings.h"
#include "figure_math.h"

namespace drawing {
namespace {

using worksheet::Worksheet;

// The narrowest central angle drawn, in degrees: a sector narrower than this reads as a line.
constexpr double narrowest_angle = 6;

double drawn_angle(double degrees, bool& widened) {
  if (degrees >= narrowest_angle) return degrees;
  widened = true;
  return narrowest_angle;
}

Panel circle(SheetLabels& labels, const Worksheet&) {
  Panel p;
  p.ellipse(Ink::figure, centre, 1, 1);
  const Point rim = on_arc(centre, 1, 1, 30);
  p.polyline(Ink::measure, {centre, rim});
  p.label(labels.take("radius"), midpoint(centre, rim), perpendicular(rim));
  return p;
}

// Apex at the bottom, the arc on top, symmetric about the upright through the apex.
Panel sector(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double angle = drawn_angle(w.central_angle, p.widened);
  const double left_end = 90 + angle / 2, right_end = 90 - angle / 2;
  std::vector<Point> outline = arc(centre, 1, 1, left_end, right_end);
  outline.insert(outline.begin(), centre);
  p.polygon(Ink::figure, outline);
  const Point p1 = on_arc(centre, 1, 1, left_end), p2 = on_arc(centre, 1, 1, right_end);
  const Point top{0, 1}, chord_middle{0, p1.y};
  p.polyline(Ink::measure, {p1, p2});
  p.polyline(Ink::measure, {chord_middle, top});
  p.polyline(Ink::angle, arc(centre, 0.16, 0.16, right_end, left_end));
  const Point on_left_arc = on_arc(centre, 1, 1, 90 + angle / 4);
  p.label(labels.take("radius"), midpoint(centre, p1), perpendicular(p1));
  p.label(labels.take("arc"), on_left_arc, on_left_arc);
  p.label(labels.take("middle_ordinate"), top, {1, 1});
  p.label(labels.take("chord_length"), midpoint(chord_middle, p2), down);
  return p;
}

// As the sector, between two arcs; the centre stands apart from the ring unless it is whole.
Panel annulus(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double angle = drawn_angle(w.central_angle, p.widened);
  // The sheet's first radius is the smaller: the ring keeps at least `thinnest` of the larger.
  const double inner = std::min(w.radius1 / w.radius2, 1 - thinnest);
  if (inner < w.radius1 / w.radius2) p.widened = true;
  const double left_end = 90 + angle / 2, right_end = 90 - angle / 2;
  std::vector<Point> outline = arc(centre, 1, 1, left_end, right_end);
  const std::vector<Point> inside = arc(centre, inner, inner, right_end, left_end);
  outline.insert(outline.end(), inside.begin(), inside.end());
  p.polygon(Ink::figure, outline);
  // The radii drawn inside the angle, apart from each other and from the arcs' labels.
  const double apart = std::min(angle / 4, 45.0);
  const Point to_inner = on_arc(centre, inner, inner, 90 - apart);
  const Point to_outer = on_arc(centre, 1, 1, 90 + apart);
  p.polyline(Ink::measure, {centre, to_inner});
  p.polyline(Ink::measure, {centre, to_outer});
  p.polyline(Ink::angle, arc(centre, inner * 0.4, inner * 0.4, right_end, left_end));
  p.label(labels.take("inner_radius"), midpoint(centre, to_inner), -1 * perpendicular(to_inner));
  p.label(labels.take("outer_radius"), to_outer, to_outer);
  p.label(labels.take("arc_length1"), {0, 0.85 * inner}, down);
  p.label(labels.take("arc_length2"), {0, 1}, up);
  return p;
}

// Length along, width up; the diagonal from the lower left corner.
Panel rectangle(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = std::max(w.length, w.width);
  const double a = share(w.length, largest, p.widened), b = share(w.width, largest, p.widened);
  const Point c0{0, 0}, c1{a, 0}, c2{a, b}, c3{0, b};
  p.polygon(Ink::figure, {c0, c1, c2, c3});
  p.polyline(Ink::measure, {c0, c2});
  // Angle 1 between the length and the diagonal, angle 2 between the width and the diagonal.
  const double radius = std::min(0.14, 0.45 * std::min(a, b));
  p.polyline(Ink::angle, angle_arc(c0, c1, c2, radius));
  p.polyline(Ink::angle, angle_arc(c2, c1, c0, radius));
  const Point tag1 = bisector(c0, c1, c2), tag2 = bisector(c2, c1, c0);
  p.label("1", c0 + (1.9 * radius / length(tag1)) * tag1, {0, 0});
  p.label("2", c2 + (1.9 * radius / length(tag2)) * tag2, {0, 0});
  p.label(labels.take("length"), midpoint(c0, c1), down);
  p.label(labels.take("width"), midpoint(c1, c2), right);
  p.label(labels.take("diagonal"), midpoint(c0, c2), perpendicular(c2));
  return p;
}

// Side one at the bottom, side two on top, centred over it; the height up the middle.
Panel trapezoid(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = std::max({w.parallel_side1, w.parallel_side2, w.height});
  const double a = share(w.parallel_side1, largest, p.widened);
  const double b = share(w.parallel_side2, largest, p.widened);
  const double h = share(w.height, largest, p.widened);
  p.polygon(Ink::figure, {{-a / 2, 0}, {a / 2, 0}, {b / 2, h}, {-b / 2, h}});
  p.polyline(Ink::measure, {{0, 0}, {0, h}});
  p.label(labels.take("side1"), {0, 0}, down);
  p.label(labels.take("side2"), {0, h}, up);
  p.label(labels.take("height"), {0, h / 2}, right);
  return p;
}

// The long diameter along, the short one up; a "long" diameter typed shorter than the short
// one stays along, and is widened as any thin part when too thin to be seen.
Panel ellipse(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = std::max(w.long_diameter, w.short_diameter);
  const double rx = 0.5 * share(w.long_diameter, largest, p.widened);
  const double ry = 0.5 * share(w.short_diameter, largest, p.widened);
  p.ellipse(Ink::figure, centre, rx, ry);
  p.polyline(Ink::measure, {{-rx, 0}, {rx, 0}});
  p.polyline(Ink::measure, {{0, -ry}, {0, ry}});
  p.label(labels.take("long"), {rx / 2, 0}, down);
  p.label(labels.take("short"), {0, ry / 2}, right);
  return p;
}

// On a side at the bottom; the apothem down to it, the circumradius up to a vertex.
Panel polygon(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const int n = static_cast<int>(std::min(w.side_count, most_vertices));
  const double step = 360.0 / n, first = -90 + step / 2;
  std::vector<Point> vertices;
  for (int k = 0; k < n; ++k) vertices.push_back(on_arc(centre, 1, 1, first + k * step));
  p.polygon(Ink::figure, vertices);
  const Point foot{0, std::cos(radians(step / 2)) * -1};
  // The vertex nearest 20 degrees: clear of the apothem, also on a triangle.
  const int k = static_cast<int>(std::lround((20 - first) / step)) % n;
  const Point vertex = vertices[static_cast<std::size_t>(k)];
  p.polyline(Ink::measure, {centre, foot});
  p.polyline(Ink::measure, {centre, vertex});
  p.label(labels.take("side"), foot, down);
  p.label(labels.take("apothem"), midpoint(centre, foot), left);
  p.label(labels.take("circumradius"), midpoint(centre, vertex), perpendicular(vertex));
  return p;
}

// The narrowest central angle a segment is drawn with its radii: below it the circle's centre
// stands so far from the segment that the segment would be drawn as a line.
constexpr double narrowest_segment_with_radii = 60;

// The chord at the bottom, the arc above it; in units of the chord, or of the diameter once the
// segment is the larger one. The radii to the chord's ends and the central angle when the centre
// is near enough to be drawn with it.
Panel segment(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const bool larger = w.central_angle > 180;
  const double largest = larger ? 2 * w.radius : w.chord_length;
  const double a = w.chord_length / largest / 2;
  const double h = larger ? w.height / largest : share(w.height, largest, p.widened);
  // The circle through the chord's ends and the arc's top.
  const double r = (a * a + h * h) / (2 * h);
  const Point middle{0, h - r};
  const double end = std::atan2(-middle.y, a) * 180 / std::numbers::pi;
  p.polygon(Ink::figure, arc(middle, r, r, end, 180 - end));
  const Point right_end{a, 0}, left_end{-a, 0}, top{0, h};
  p.polyline(Ink::measure, {centre, top});
  if (!p.widened && w.central_angle >= narrowest_segment_with_radii) {
    p.polyline(Ink::measure, {middle, right_end});
    p.polyline(Ink::measure, {middle, left_end});
    p.polyline(Ink::angle, arc(middle, 0.16 * r, 0.16 * r, end, 180 - end));
    p.label(labels.take("radius"), midpoint(middle, right_end), perpendicular(right_end - middle));
    p.label(labels.take("angle"), middle, down);
  }
  const double along = 90 + (90 - end) / 2;
  const Point on_left_arc = on_arc(middle, r, r, along);
  p.label(labels.take("arc"), on_left_arc, on_left_arc - middle);
  p.label(labels.take("height"), midpoint(centre, top), right);
  p.label(labels.take("chord"), centre, down);
  return p;
}

// A parallelogram's corners, side one from c0 to c1 along, side two from c0 at its angle; each
// side a share of the longer, and the angle drawn nearer a right one where the figure would be
// too thin to be seen (its area under `thinnest_area` of its long diagonal's square).
struct Corners {
  Point c0, c1, c2, c3;
  double degrees;
};

constexpr double thinnest_area = 0.04;

Corners corners(double side1, double side2, double degrees, bool& widened) {
  const double largest = std::max(side1, side2);
  const double a = share(side1, largest, widened), b = share(side2, largest, widened);
  const auto too_thin = [&](double d) {
    const double c = std::cos(radians(d)), s = std::sin(radians(d));
    const double long_diagonal = std::hypot(a + b * std::fabs(c), b * s);
    return a * b * s < thinnest_area * long_diagonal * long_diagonal;
  };
  // A right angle is thick enough for any two sides drawn: the loop ends there at the latest.
  double drawn = degrees;
  const double step = degrees < 90 ? 1 : -1;
  while (too_thin(drawn) && std::fabs(drawn - 90) >= 1) drawn += step;
  if (drawn != degrees) widened = true;
  const Point across{b * std::cos(radians(drawn)), b * std::sin(radians(drawn))};
  return {{0, 0}, {a, 0}, Point{a, 0} + across, across, drawn};
}

// The outline and its diagonals, the angle at c0 and its supplement at c1 marked and labelled.
void outline(Panel& p, SheetLabels& labels, const Corners& k) {
  p.polygon(Ink::figure, {k.c0, k.c1, k.c2, k.c3});
  p.polyline(Ink::measure, {k.c1, k.c3});
  p.polyline(Ink::measure, {k.c0, k.c2});
  const double radius = std::min(0.14, 0.45 * std::min(length(k.c1), length(k.c3)));
  p.polyline(Ink::angle, angle_arc(k.c0, k.c1, k.c3, radius));
  p.polyline(Ink::angle, angle_arc(k.c1, k.c2, k.c0, radius));
  p.label(labels.take("angle"), k.c0, -1 * bisector(k.c0, k.c1, k.c3));
  p.label(labels.take("angle2"), k.c1, -1 * bisector(k.c1, k.c2, k.c0));
  // Each diagonal labelled a quarter of its way from the corner below, clear of their crossing.
  const Point d1 = k.c1 + 0.25 * (k.c3 - k.c1), d2 = k.c0 + 0.75 * (k.c2 - k.c0);
  p.label(labels.take("diagonal1"), d1, perpendicular(k.c3 - k.c1));
  p.label(labels.take("diagonal2"), d2, -1 * perpendicular(k.c2 - k.c0));
}

// Side one along the bottom, side two up from its left end at the angle; height one stands
// between them where the top side is over the bottom one.
Panel parallelogram(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const Corners k = corners(w.side1, w.side2, w.central_angle, p.widened);
  outline(p, labels, k);
  p.label(labels.take("side1"), midpoint(k.c0, k.c1), down);
  p.label(labels.take("side2"), midpoint(k.c0, k.c3), perpendicular(k.c3));
  const double from = std::max(k.c0.x, k.c3.x), to = std::min(k.c1.x, k.c2.x);
  if (to - from > 0.1 * k.c1.x) {
    const double x = from + 0.25 * (to - from);
    p.polyline(Ink::measure, {{x, 0}, {x, k.c3.y}});
    p.label(labels.take("height1"), {x, k.c3.y / 2}, left);
  }
  return p;
}

// As the parallelogram, its sides alike.
Panel rhombus(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const Corners k = corners(w.side1, w.side1, w.central_angle, p.widened);
  outline(p, labels, k);
  p.label(labels.take("side"), midpoint(k.c0, k.c1), down);
  return p;
}

constexpr Drawn plane_figures[] = {
    {catalogue::Shape::circle, circle},
    {catalogue::Shape::sector, sector},
    {catalogue::Shape::annulus, annulus},
    {catalogue::Shape::rectangle, rectangle},
    {catalogue::Shape::trapezoid, trapezoid},
    {catalogue::Shape::ellipse, ellipse},
    {catalogue::Shape::polygon, polygon},
    {catalogue::Shape::segment, segment},
    {catalogue::Shape::parallelogram, parallelogram},
    {catalogue::Shape::rhombus, rhombus},
};

}  // namespace

std::span<const Drawn> plane_drawings() {
  return plane_figures;
}

}  // namespace drawing
