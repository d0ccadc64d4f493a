// Where a panel's labels stand, in the document's units (y down): each label's box estimated
// from its font size and its characters, and set off its point at the nearest place, along its
// direction first, where the box keeps a gap from every drawn line and every label set before
// it and stays inside the room labels have.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "drawing/svg_writer.h"

namespace drawing {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool contains(const Box& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
};

// A straight piece of a drawn line.
struct Segment {
  Point a, b;
};

// Whether something of the segment lies inside the box.
bool crosses(const Segment& s, const Box& box);

inline constexpr double label_size = 14, vertex_size = 17;

// How wide `text` is at font size `size`, estimated so that the common sans-serif faces fit:
// a digit or a small letter as wide as DejaVu Sans's digits (the widest of them), a capital a
// quarter wider, bold a tenth more.
double text_width(std::string_view text, double size, bool bold = false);

// A label as set: its box, and where its text is written from.
struct SetLabel {
  Box box;
  double x = 0, baseline = 0;
  std::string_view anchor;  // "start", "middle" or "end", as SVG's text-anchor
};

class LabelLayout {
 public:
  // `room`: where labels may stand; `lines`: the drawing's lines.
  LabelLayout(Box room, std::vector<Segment> lines) : room_(room), lines_(std::move(lines)) {}

  // Sets `label`, whose point is `at`, at the nearest clear place turned at most `widest_turn`
  // degrees off its direction; nothing when none within reach of its point is clear.
  std::optional<SetLabel> set(const Label& label, Point at, double widest_turn);

 private:
  Box room_;
  std::vector<Segment> lines_;
  std::vector<Box> set_;
};

}  // namespace drawing
