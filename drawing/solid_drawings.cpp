// The solids in a simple oblique view: what faces the viewer at its true size, depth drawn up
// and to the right at half its size, round faces as flattened ellipses; edges out of sight
// dashed. Each in units of its largest dimension.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "figure_drawings.h"
#include "figure_math.h"

namespace drawing {
namespace {

using worksheet::Worksheet;

// How much of a depth the view shows, along the diagonal up and to the right.
constexpr double depth_share = 0.5;
// How flat a circle seen from above its rim is drawn: its upright half axis over its width's.
constexpr double flattening = 0.32;

// A point of the solid (x along, y up, z into the page) on the page.
Point seen(double x, double y, double z) {
  const double d = z * depth_share * std::sqrt(0.5);
  return {x + d, y + d};
}

// A box of length a (along), height b (up) and depth c, its far lower left corner hidden; the
// space diagonal from the near lower left corner. Sets the labels it is given.
void draw_box(Panel& p, double a, double b, double c) {
  const Point f0 = seen(0, 0, 0), f1 = seen(a, 0, 0), f2 = seen(a, b, 0), f3 = seen(0, b, 0);
  const Point k0 = seen(0, 0, c), k1 = seen(a, 0, c), k2 = seen(a, b, c), k3 = seen(0, b, c);
  p.polyline(Ink::hidden, {k0, k1});
  p.polyline(Ink::hidden, {k0, k3});
  p.polyline(Ink::hidden, {k0, f0});
  p.polygon(Ink::face, {f0, f1, f2, f3});
  p.polygon(Ink::face, {f3, f2, k2, k3});
  p.polygon(Ink::face, {f1, k1, k2, f2});
  p.polyline(Ink::measure, {f0, k2});
}

Panel cube(SheetLabels& labels, const Worksheet&) {
  Panel p;
  draw_box(p, 1, 1, 1);
  p.label(labels.take("side"), midpoint(seen(0, 0, 0), seen(1, 0, 0)), down);
  p.label(labels.take("diagonal"), midpoint(seen(0, 0, 0), seen(1, 1, 1)), {-1, 1});
  return p;
}

Panel box(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = std::max({w.length, w.width, w.height});
  const double a = share(w.length, largest, p.widened);
  const double b = share(w.height, largest, p.widened);
  const double c = share(w.width, largest, p.widened);
  draw_box(p, a, b, c);
  p.label(labels.take("length"), midpoint(seen(0, 0, 0), seen(a, 0, 0)), down);
  p.label(labels.take("height"), midpoint(seen(0, 0, 0), seen(0, b, 0)), left);
  p.label(labels.take("width"), midpoint(seen(a, 0, 0), seen(a, 0, c)), {1, -1});
  p.label(labels.take("diagonal"), midpoint(seen(0, 0, 0), seen(a, b, c)), {-1, 1});
  return p;
}

// A cylinder's or a cone's radius and height in units of its larger dimension, and the upright
// half axis of its flattened round base.
struct RoundSolid {
  double r, h, ry;
};
RoundSolid round_solid(const Worksheet& w, bool& widened) {
  const double largest = std::max(2 * w.radius, w.height);
  const double r = share(2 * w.radius, largest, widened) / 2;
  return {r, share(w.height, largest, widened), r * flattening};
}

// Upright, its base's near half drawn, its far half dashed.
Panel cylinder(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const auto [r, h, ry] = round_solid(w, p.widened);
  const Point top{0, h};
  std::vector<Point> body = arc(centre, r, ry, 180, 360);
  const std::vector<Point> back = arc(top, r, ry, 0, 180);
  body.insert(body.end(), back.begin(), back.end());
  p.polyline(Ink::hidden, arc(centre, r, ry, 0, 180));
  p.polygon(Ink::figure, body);
  p.ellipse(Ink::face, top, r, ry);
  p.polyline(Ink::measure, {top, {r, h}});
  p.label(labels.take("radius"), midpoint(top, {r, h}), up);
  p.label(labels.take("height"), {r, h / 2}, right);
  return p;
}

Panel cone(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const auto [r, h, ry] = round_solid(w, p.widened);
  const Point apex{0, h}, rim{r, 0};
  std::vector<Point> body = arc(centre, r, ry, 180, 360);
  body.push_back(apex);
  p.polyline(Ink::hidden, arc(centre, r, ry, 0, 180));
  p.polygon(Ink::figure, body);
  p.polyline(Ink::measure, {centre, apex});
  p.polyline(Ink::measure, {centre, rim});
  p.label(labels.take("height"), midpoint(centre, apex), left);
  p.label(labels.take("radius"), midpoint(centre, rim), down);
  p.label(labels.take("slant"), midpoint(rim, apex), {h, r});
  return p;
}

// Its equator's near half drawn, its far half dashed.
Panel sphere(SheetLabels& labels, const Worksheet&) {
  Panel p;
  p.ellipse(Ink::figure, centre, 1, 1);
  p.polyline(Ink::hidden, arc(centre, 1, flattening, 0, 180));
  p.polyline(Ink::edge, arc(centre, 1, flattening, 180, 360));
  p.polyline(Ink::measure, {centre, {1, 0}});
  p.label(labels.take("radius"), {0.5, 0}, up);
  return p;
}

// Lying along, as the cylinder turned on its side: its near end a face, its far end's inner half
// dashed; the liquid filled to its depth, which is drawn as it is (an empty tank shows none).
Panel tank(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = std::max(2 * w.radius, w.length);
  const double r = share(2 * w.radius, largest, p.widened) / 2;
  const double l = share(w.length, largest, p.widened);
  const double rx = r * flattening;
  const Point near_end{l, 0};
  std::vector<Point> body = arc(centre, rx, r, 90, 270);
  const std::vector<Point> front = arc(near_end, rx, r, -90, 90);
  body.insert(body.end(), front.begin(), front.end());
  p.polyline(Ink::hidden, arc(centre, rx, r, -90, 90));
  p.polygon(Ink::figure, body);
  p.ellipse(Ink::face, near_end, rx, r);
  if (w.depth > 0) {
    // The level at angle φ on each end: the liquid below it, seen from the side.
    const double level = std::min(w.depth / w.radius, 2.0) * r - r;
    const double phi = std::asin(std::clamp(level / r, -1.0, 1.0)) * 180 / std::numbers::pi;
    std::vector<Point> liquid = arc(centre, rx, r, 180 - phi, 270);
    const std::vector<Point> near_side = arc(near_end, rx, r, -90, phi);
    liquid.insert(liquid.end(), near_side.begin(), near_side.end());
    p.polygon(Ink::face, liquid);
    p.polyline(Ink::measure, {{l, -r}, {l, level}});
    p.label(labels.take("depth"), {l, (level - r) / 2}, left);
  }
  p.polyline(Ink::measure, {{0, -r}, {0, r}});
  p.label(labels.take("diameter"), {-rx, 0}, left);
  p.label(labels.take("length"), {l / 2, -r}, down);
  return p;
}

struct Drawn {
  catalogue::Shape shape;
  FigureDrawing drawing;
};

constexpr Drawn solids[] = {
    {catalogue::Shape::cube, cube},         {catalogue::Shape::box, box},
    {catalogue::Shape::cylinder, cylinder}, {catalogue::Shape::cone, cone},
    {catalogue::Shape::sphere, sphere},     {catalogue::Shape::tank, tank},
};

}  // namespace

FigureDrawing solid_drawing(catalogue::Shape shape) {
  for (const Drawn& drawn : solids) {
    if (drawn.shape == shape) return drawn.drawing;
  }
  return nullptr;
}

}  // namespace drawing
