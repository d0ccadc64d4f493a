// The plane geometry the drawings are built with: points, arcs, and the least share of a
// figure's largest dimension that any part of it is drawn with.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/svg_writer.h"

namespace drawing {

// The least a dimension is drawn with, as a share of the figure's largest: thinner parts are
// widened to it, so that every drawing shows a shape and not a line.
inline constexpr double thinnest = 0.05;

// The most vertices drawn: a regular polygon of more sides is drawn with this many, which on
// any page is the same picture.
inline constexpr double most_vertices = 720;

// The origin each figure is drawn about, and the four directions a label may be pushed.
inline constexpr Point centre{0, 0};
inline constexpr Point up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};

inline Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
inline Point operator*(double k, Point p) {
  return {k * p.x, k * p.y};
}
inline Point midpoint(Point a, Point b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
inline double length(Point p) {
  return std::hypot(p.x, p.y);
}
// `p` turned a quarter turn counter-clockwise.
inline Point perpendicular(Point p) {
  return {-p.y, p.x};
}
inline double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// The point at `degrees` on the ellipse about `middle` with half axes rx and ry.
inline Point on_arc(Point middle, double rx, double ry, double degrees) {
  return {middle.x + rx * std::cos(radians(degrees)), middle.y + ry * std::sin(radians(degrees))};
}

// The arc from `from` to `to` degrees (either way round), as points at most 3 degrees apart.
inline std::vector<Point> arc(Point middle, double rx, double ry, double from, double to) {
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(to - from) / 3)));
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    points.push_back(on_arc(middle, rx, ry, from + (to - from) * i / steps));
  }
  return points;
}

// `value` as a share of `largest`, widened to `thinnest` when thinner (and `widened` set).
inline double share(double value, double largest, bool& widened) {
  const double part = value / largest;
  if (part >= thinnest) return part;
  widened = true;
  return thinnest;
}

// The arc of radius `radius` about `vertex` between the rays to `a` and `b`, the short way
// round: how a drawing marks the angle at a vertex.
inline std::vector<Point> angle_arc(Point vertex, Point a, Point b, double radius) {
  const double from = std::atan2(a.y - vertex.y, a.x - vertex.x) * 180 / std::numbers::pi;
  double to = std::atan2(b.y - vertex.y, b.x - vertex.x) * 180 / std::numbers::pi;
  if (to - from > 180) to -= 360;
  if (from - to > 180) to += 360;
  return arc(vertex, radius, radius, from, to);
}

// The direction halfway between the rays from `vertex` to `a` and to `b`.
inline Point bisector(Point vertex, Point a, Point b) {
  const Point u = a - vertex, v = b - vertex;
  const double lu = length(u), lv = length(v);
  if (lu == 0 || lv == 0) return {0, 0};
  return (1 / lu) * u + (1 / lv) * v;
}

}  // namespace drawing
