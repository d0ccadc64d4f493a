// The solids in a simple oblique view: what faces the viewer at its true size, depth drawn up
// and to the right at half its size, round faces as flattened ellipses; edges out of sight
// dashed. Each in units of its largest dimension.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "figure_drawings.h"
#include "figure_math.h"
#include "worksheet/arithmetic.h"

namespace drawing {
namespace {

using worksheet::square;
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

// Upright on its first circle, its second on top; the bottom's near half drawn, its far half
// dashed.
Panel frustum(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = std::max({2 * w.radius1, 2 * w.radius2, w.height});
  const double r1 = share(2 * w.radius1, largest, p.widened) / 2;
  const double r2 = share(2 * w.radius2, largest, p.widened) / 2;
  const double h = share(w.height, largest, p.widened);
  const Point top{0, h}, bottom_rim{r1, 0}, top_rim{r2, h};
  std::vector<Point> body = arc(centre, r1, r1 * flattening, 180, 360);
  const std::vector<Point> back = arc(top, r2, r2 * flattening, 0, 180);
  body.insert(body.end(), back.begin(), back.end());
  p.polyline(Ink::hidden, arc(centre, r1, r1 * flattening, 0, 180));
  p.polygon(Ink::figure, body);
  p.ellipse(Ink::face, top, r2, r2 * flattening);
  p.polyline(Ink::measure, {centre, top});
  p.polyline(Ink::measure, {centre, bottom_rim});
  p.polyline(Ink::measure, {top, top_rim});
  p.label(labels.take("radius1"), midpoint(centre, bottom_rim), down);
  p.label(labels.take("radius2"), midpoint(top, top_rim), up);
  p.label(labels.take("height"), midpoint(centre, top), left);
  // Pushed off the right side, square to it.
  p.label(labels.take("slant"), midpoint(bottom_rim, top_rim), {h, r1 - r2});
  return p;
}

// On its base's length (along) and width (into the page), the edges of its far corner dashed;
// the height of the face in sight on the right drawn on it.
Panel pyramid(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = std::max({w.length, w.width, w.height});
  const double a = share(w.length, largest, p.widened);
  const double h = share(w.height, largest, p.widened);
  const double c = share(w.width, largest, p.widened);
  const Point f0 = seen(0, 0, 0), f1 = seen(a, 0, 0), k0 = seen(0, 0, c), k1 = seen(a, 0, c);
  const Point apex = seen(a / 2, h, c / 2), foot = seen(a / 2, 0, c / 2);
  p.polyline(Ink::hidden, {f0, k0, k1});
  p.polyline(Ink::hidden, {k0, apex});
  p.polygon(Ink::face, {f0, f1, apex});
  p.polygon(Ink::face, {f1, k1, apex});
  const Point front = midpoint(f0, f1), side = midpoint(f1, k1);
  p.polyline(Ink::measure, {foot, apex});
  p.polyline(Ink::measure, {side, apex});
  p.label(labels.take("length"), front, down);
  p.label(labels.take("width"), side, {1, -1});
  p.label(labels.take("height"), midpoint(foot, apex), left);
  p.label(labels.take("edge"), f0 + 0.3 * (apex - f0), left);
  p.label(labels.take("slant_width"), midpoint(side, apex), right);
  return p;
}

constexpr int most_uprights = 36;

// Upright on its regular base, flattened as a round base is, turned a third of a side's angle
// from square to the viewer so that no side is seen edge on. The sides turned away, and the
// base's edges behind them, are dashed.
Panel prism(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double n = w.side_count;
  const double circumradius = w.length / (2 * std::sin(radians(180 / n)));
  const double largest = std::max(2 * circumradius, w.height);
  const double r = share(2 * circumradius, largest, p.widened) / 2;
  const double h = share(w.height, largest, p.widened);
  const int count = static_cast<int>(std::min(n, most_vertices));
  const double step = 360.0 / count;
  // Side k, from vertex k to vertex k + 1, faces `facing(k)` degrees.
  const auto facing = [&](int k) { return -90 + step / 3 + k * step; };
  std::vector<Point> bottom, top;
  for (int k = 0; k < count; ++k) {
    bottom.push_back(on_arc(centre, r, r * flattening, facing(k) - step / 2));
    top.push_back(bottom.back() + Point{0, h});
  }
  const auto at = [&](const std::vector<Point>& ring, int k) {
    return ring[static_cast<std::size_t>((k % count + count) % count)];
  };
  // The sides in sight face down the page: sides -first to last.
  const auto in_sight = [&](int k) { return std::sin(radians(facing(k))) < 0; };
  int first = 0, last = 0;
  while (first + last + 2 < count && in_sight(-first - 1)) ++first;
  while (first + last + 2 < count && in_sight(last + 1)) ++last;
  std::vector<Point> body, behind;
  for (int k = -first; k <= last + 1; ++k) body.push_back(at(bottom, k));
  for (int k = last + 1; k <= count - first; ++k) {
    body.push_back(at(top, k));
    behind.push_back(at(bottom, k));
  }
  // Past a few dozen sides their upright edges would run together into a band: the outline and
  // the ends alone show such a prism.
  const bool uprights = count <= most_uprights;
  p.polyline(Ink::hidden, behind);
  for (int k = last + 2; uprights && k < count - first; ++k) {
    p.polyline(Ink::hidden, {at(bottom, k), at(top, k)});
  }
  p.polygon(Ink::figure, body);
  p.polygon(Ink::face, top);
  for (int k = -first + 1; uprights && k <= last; ++k) {
    p.polyline(Ink::edge, {at(bottom, k), at(top, k)});
  }
  p.label(labels.take("side"), midpoint(at(bottom, 0), at(bottom, 1)), down);
  p.label(labels.take("height"), midpoint(at(bottom, last + 1), at(top, last + 1)), right);
  return p;
}

// The convex hull of `points`, counter-clockwise (Andrew's monotone chain): the outline of a
// convex solid from points of its surface as the view shows them.
std::vector<Point> convex_hull(std::vector<Point> points) {
  std::sort(points.begin(), points.end(),
            [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto turn = [](Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Point> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

// Standing on its flat circle: its outline the hull of the dome as the view shows it (heights at
// their size, depth flattened as a round base is). Each half of the circle is dashed where the
// dome hides it: the far half unless the dome meets it at a slope below the line of sight, the
// near half under a dome that bulges over it more steeply than that.
Panel cap(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double widest = w.height > w.radius ? w.radius : w.base_radius;
  const double largest = std::max(2 * widest, w.height);
  const double a = share(2 * w.base_radius, largest, p.widened) / 2;
  const double h = share(w.height, largest, p.widened);
  // The sphere through the rim and the top as drawn (the same as the sheet's unless widened),
  // its centre below the top by its radius; the dome from the top down to the rim.
  const double r = (square(a) + square(h)) / (2 * h);
  const double c = h - r;
  const double lowest = std::acos(std::clamp(-c / r, -1.0, 1.0));
  std::vector<Point> dome;
  for (int i = 0; i <= 24; ++i) {
    const double down = lowest * i / 24;
    for (int k = 0; k < 120; ++k) {
      const double around = radians(3.0 * k);
      dome.push_back({r * std::sin(down) * std::cos(around),
                      c + r * std::cos(down) + flattening * r * std::sin(down) * std::sin(around)});
    }
  }
  const double sight = std::sqrt(1 - square(flattening)) / flattening;
  const bool far_rim_seen = -c > a * sight, near_rim_seen = c < a * sight;
  p.polygon(Ink::figure, convex_hull(std::move(dome)));
  p.polyline(far_rim_seen ? Ink::edge : Ink::hidden, arc(centre, a, a * flattening, 0, 180));
  p.polyline(near_rim_seen ? Ink::edge : Ink::hidden, arc(centre, a, a * flattening, 180, 360));
  p.polyline(Ink::measure, {centre, {0, h}});
  p.polyline(Ink::measure, {centre, {a, 0}});
  p.label(labels.take("height"), {0, h / 2}, left);
  p.label(labels.take("base_radius"), {a / 2, 0}, down);
  return p;
}

// Lying flat, seen from above its rim as a round base is: its outline, and the hole where the
// view reaches through it, as flattened circles; the tube's centre line dashed. The hole is cut
// out of the outline along the tube's width on the left, where the minor radius is drawn; the
// major radius runs to the tube's centre on the right.
Panel torus(SheetLabels& labels, const Worksheet& w) {
  Panel p;
  const double largest = 2 * w.outer_radius;
  const double major = w.major_radius / largest;
  const double minor = share(2 * w.minor_radius, largest, p.widened) / 2;
  const double outer_ry = major * flattening + minor;
  const double hole_ry = major * flattening - minor;
  std::vector<Point> outline = arc(centre, major + minor, outer_ry, 180, 540);
  if (hole_ry > 0) {
    const std::vector<Point> hole = arc(centre, major - minor, hole_ry, 540, 180);
    outline.insert(outline.end(), hole.begin(), hole.end());
  }
  p.polygon(Ink::figure, outline);
  p.polyline(Ink::hidden, arc(centre, major, major * flattening, 0, 180));
  p.polyline(Ink::edge, arc(centre, major, major * flattening, 180, 360));
  const Point tube{major, 0}, left_tube{-major, 0}, rim{-major - minor, 0};
  p.polyline(Ink::measure, {centre, tube});
  p.polyline(Ink::measure, {left_tube, rim});
  p.label(labels.take("major_radius"), midpoint(centre, tube), down);
  p.label(labels.take("minor_radius"), rim, left);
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

constexpr Drawn solids[] = {
    {catalogue::Shape::cube, cube},         {catalogue::Shape::box, box},
    {catalogue::Shape::cylinder, cylinder}, {catalogue::Shape::cone, cone},
    {catalogue::Shape::sphere, sphere},     {catalogue::Shape::frustum, frustum},
    {catalogue::Shape::pyramid, pyramid},   {catalogue::Shape::prism, prism},
    {catalogue::Shape::cap, cap},           {catalogue::Shape::torus, torus},
    {catalogue::Shape::tank, tank},
};

}  // namespace

std::span<const Drawn> solid_drawings() {
  return solids;
}

}  // namespace drawing
