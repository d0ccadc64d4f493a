#include "label_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {
namespace {

// The gap a label's box keeps from a drawn line (half the widest stroke and a little more)
// and from another label.
constexpr double line_gap = 3, label_gap = 4;
// The farthest a box stands from its point, and the steps it is moved out by.
constexpr double reach = 90, reach_step = 6;
// Places off the label's direction, every `turn_step` degrees round, each degree turned
// costing as much as this much more distance.
constexpr double turn_step = 15, turn_cost = 0.8;

// A box's height in font sizes, from the top of a tall letter to the bottom of a "g", and the
// baseline's height above its bottom.
constexpr double box_height = 1.05, below_baseline = 0.25;

struct Candidate {
  double cost;
  double degrees;   // the direction from the point to the box, the document's y down
  double distance;  // from the point to the box's nearest edge; < 0: the box centred on it
};

// Where a label may stand, cheapest first: straight along its direction at the least
// distance, then farther and turned away from it, by `widest_turn` degrees at most; a label
// without a direction centred on its point first, then all round it alike.
std::vector<Candidate> candidates(Point toward, double widest_turn) {
  const bool centred = toward.x == 0 && toward.y == 0;
  const double along = centred ? -90 : std::atan2(toward.y, toward.x) * 180 / std::numbers::pi;
  std::vector<Candidate> all;
  if (centred) all.push_back({0, along, -1});
  for (double distance = centred ? 2 : 4; distance <= reach; distance += reach_step) {
    for (double turn = -widest_turn; turn <= widest_turn; turn += turn_step) {
      if (turn == -180) continue;  // the same as 180
      const double cost = distance + (centred ? 0 : turn_cost * std::fabs(turn));
      all.push_back({cost, along + turn, distance});
    }
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  return all;
}

}  // namespace

bool crosses(const Segment& s, const Box& box) {
  // Liang and Barsky's clipping: the part of the segment inside each of the box's four
  // half-planes, narrowed in turn; something is left when the segment enters the box.
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.a.x - box.left, box.right - s.a.x, s.a.y - box.top, box.bottom - s.a.y};
  double from = 0, to = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    if (from > to) return false;
  }
  return true;
}

double text_width(std::string_view text, double size, bool bold) {
  double ems = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // a UTF-8 continuation: counted with its first byte
    ems += byte >= 0x80 ? 1.0 : (c >= 'A' && c <= 'Z') ? 0.8 : 0.64;
  }
  return ems * size * (bold ? 1.1 : 1);
}

std::optional<SetLabel> LabelLayout::set(const Label& label, Point at, double widest_turn) {
  const double size = label.vertex ? vertex_size : label_size;
  const double width = text_width(label.text, size, label.vertex);
  const double height = box_height * size;
  // Only lines that a box within reach could touch.
  const double near = reach + width + height + line_gap;
  const Box around{at.x - near, at.y - near, at.x + near, at.y + near};
  std::vector<Segment> lines;
  for (const Segment& s : lines_) {
    if (std::max(s.a.x, s.b.x) >= around.left && std::min(s.a.x, s.b.x) <= around.right &&
        std::max(s.a.y, s.b.y) >= around.top && std::min(s.a.y, s.b.y) <= around.bottom) {
      lines.push_back(s);
    }
  }
  const bool centred = label.toward.x == 0 && label.toward.y == 0;
  for (const Candidate& c :
       candidates({label.toward.x, -label.toward.y}, centred ? 180 : widest_turn)) {
    const double ux = std::cos(c.degrees * std::numbers::pi / 180);
    const double uy = std::sin(c.degrees * std::numbers::pi / 180);
    // The box's middle, so far out that its edge nearest the point is `distance` from it.
    Point middle = at;
    if (c.distance >= 0) {
      const double out = c.distance + std::fabs(ux) * width / 2 + std::fabs(uy) * height / 2;
      middle = {at.x + ux * out, at.y + uy * out};
    }
    const Box box{middle.x - width / 2, middle.y - height / 2, middle.x + width / 2,
                  middle.y + height / 2};
    if (!room_.contains(box)) continue;
    const Box apart = box.grown(label_gap);
    if (std::any_of(set_.begin(), set_.end(), [&](const Box& b) { return b.overlaps(apart); })) {
      continue;
    }
    const Box clear = box.grown(line_gap);
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const Segment& s) { return crosses(s, clear); })) {
      continue;
    }
    set_.push_back(box);
    // Anchored at the edge nearest the point, so that a face wider than the estimate grows
    // away from what the label stands beside.
    const std::string_view anchor = ux > 0.3 ? "start" : ux < -0.3 ? "end" : "middle";
    const double x = anchor == "start" ? box.left : anchor == "end" ? box.right : middle.x;
    return SetLabel{box, x, box.bottom - below_baseline * size, anchor};
  }
  return std::nullopt;
}

}  // namespace drawing
