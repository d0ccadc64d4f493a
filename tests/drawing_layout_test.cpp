// The drawings' words clear of their lines, read back from the SVG text alone: every drawn
// shape taken apart into straight pieces (curves sampled), every text's box estimated from its
// font size and its number of characters where its anchor puts it, and no box crossed by a
// line nor overlapping another, for the batch of every figure and for thin and huge figures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "solve_support.h"

namespace {

using testing_support::run_solve;
using testing_support::words_of;

struct Pt {
  double x = 0, y = 0;
};

struct TextBox {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Drawing {
  double width = 0, height = 0;
  std::vector<std::pair<Pt, Pt>> segments;
  std::vector<TextBox> texts;
  std::vector<TextBox> labels;  // the texts set beside the figure
};

std::vector<std::smatch> all(const std::string& text, const std::regex& pattern) {
  return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

double attribute(const std::string& element, const std::string& name) {
  const std::regex value(" " + name + R"re(="(-?[0-9.]+)")re");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(element, m, value)) << name << " in " << element;
  return m.empty() ? 0 : std::stod(m[1]);
}

// The characters of an element's text, an entity counted as the one it stands for.
std::size_t characters(const std::string& text) {
  const std::string plain = std::regex_replace(text, std::regex("&[a-z]+;"), "x");
  std::size_t count = 0;
  for (const char c : plain) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// An ellipse as the polygon through 360 of its points.
void add_ellipse(Drawing& d, double cx, double cy, double rx, double ry) {
  Pt last{cx + rx, cy};
  for (int i = 1; i <= 360; ++i) {
    const double t = i * std::numbers::pi / 180;
    const Pt p{cx + rx * std::cos(t), cy + ry * std::sin(t)};
    d.segments.push_back({last, p});
    last = p;
  }
}

Drawing parse(const std::string& svg) {
  Drawing d;
  static const std::regex view_box(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re");
  std::smatch box;
  EXPECT_TRUE(std::regex_search(svg, box, view_box));
  if (!box.empty()) d.width = std::stod(box[1]), d.height = std::stod(box[2]);
  // Scanned by hand: std::regex recurses once a character, and a polygon of a thousand
  // vertices overflows the stack of a sanitizer build.
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    const std::size_t name_end = svg.find_first_of(" />", at + 1);
    const std::string kind = svg.substr(at + 1, name_end - at - 1);
    if (kind != "polygon" && kind != "polyline" && kind != "ellipse" && kind != "circle" &&
        kind != "line" && kind != "path" && kind != "rect") {
      continue;
    }
    const std::string tag = svg.substr(at, svg.find('>', at) - at + 1);
    if (kind == "polygon" || kind == "polyline") {
      std::vector<Pt> points;
      const std::size_t list = tag.find("points=\"") + 8;
      std::istringstream numbers(tag.substr(list, tag.find('"', list) - list));
      for (double x = 0, y = 0; numbers >> x && numbers.ignore(1) && numbers >> y;) {
        points.push_back({x, y});
      }
      if (kind == "polygon" && !points.empty()) points.push_back(points.front());
      for (std::size_t i = 1; i < points.size(); ++i) {
        d.segments.push_back({points[i - 1], points[i]});
      }
    } else if (kind == "ellipse") {
      add_ellipse(d, attribute(tag, "cx"), attribute(tag, "cy"), attribute(tag, "rx"),
                  attribute(tag, "ry"));
    } else if (kind == "circle") {
      const double r = attribute(tag, "r");
      add_ellipse(d, attribute(tag, "cx"), attribute(tag, "cy"), r, r);
    } else if (kind == "line") {
      d.segments.push_back({{attribute(tag, "x1"), attribute(tag, "y1")},
                            {attribute(tag, "x2"), attribute(tag, "y2")}});
    } else {
      ADD_FAILURE() << "a shape this check does not take apart: " << tag;
    }
  }
  static const std::regex text(R"re(<text class="([a-z]+)"([^>]*)>([^<]*)</text>)re");
  for (const std::smatch& m : all(svg, text)) {
    const std::string css = m[1], attributes = m[2], content = m[3];
    const double size = css == "title" ? 20 : css == "vertex" ? 17 : 14;
    // As wide as its characters at the width of a digit in the widest common sans-serif
    // face, from the top of a tall letter to the bottom of a "g".
    const double width = static_cast<double>(characters(content)) * 0.64 * size;
    const double x = attribute(attributes, "x"), y = attribute(attributes, "y");
    const std::string anchor = attributes.find("\"middle\"") != std::string::npos ? "middle"
                               : attributes.find("\"end\"") != std::string::npos  ? "end"
                                                                                  : "start";
    const double left = anchor == "start" ? x : anchor == "end" ? x - width : x - width / 2;
    const TextBox b{content, left, y - 0.76 * size, left + width, y + 0.24 * size};
    d.texts.push_back(b);
    if (css == "label" || css == "vertex") d.labels.push_back(b);
  }
  return d;
}

// Whether any of the segment from a to b lies inside the box.
bool crosses(Pt a, Pt b, const TextBox& box) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  double from = 0, to = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) from = std::max(from, t);
    if (p[i] > 0) to = std::min(to, t);
    if (from > to) return false;
  }
  return true;
}

TextBox grown(const TextBox& b, double by) {
  return {b.text, b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// No text crossed by a line (half the widest stroke kept clear), no two texts overlapping,
// every label inside the drawing.
void expect_clear(const std::string& svg) {
  const Drawing d = parse(svg);
  ASSERT_FALSE(d.segments.empty());
  ASSERT_FALSE(d.labels.empty());
  for (const TextBox& text : d.texts) {
    const TextBox clear = grown(text, 1.25);
    for (const auto& [a, b] : d.segments) {
      EXPECT_FALSE(crosses(a, b, clear))
          << '"' << text.text << "\" crossed by " << a.x << ',' << a.y << ' ' << b.x << ',' << b.y;
    }
  }
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
      const TextBox a = grown(d.texts[i], 1), &b = d.texts[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << '"' << a.text << "\" over \"" << b.text << '"';
    }
  }
  for (const TextBox& label : d.labels) {
    EXPECT_TRUE(label.left >= 0 && label.top >= 0 && label.right <= d.width &&
                label.bottom <= d.height)
        << '"' << label.text << "\" leaves the drawing";
  }
}

std::string drawn(std::vector<std::string> args) {
  args.insert(args.begin(), {"--svg", "-"});
  const testing_support::Solved s = run_solve(args);
  EXPECT_EQ(s.status, 0) << s.err;
  return s.out;
}

TEST(DrawingLayout, OfEveryFigureKeepsItsWordsOffItsLines) {
  std::ifstream file(FIGUROMETER_TEST_DATA "/every_figure_batch.txt");
  int drawn_lines = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> args = words_of(line);
    args.insert(args.begin(), {"--svg", "-"});
    const testing_support::Solved s = run_solve(args);
    if (s.status != 0) continue;
    SCOPED_TRACE(line);
    expect_clear(s.out);
    ++drawn_lines;
  }
  EXPECT_GT(drawn_lines, 60);
}

TEST(DrawingLayout, OfThinHugeAndLongLabelledFiguresKeepsItsWordsOffItsLines) {
  for (const char* line : {
           "rectangle length=4 width=3",
           "rectangle length=3 width=4",
           "rectangle length=1000000 width=0.000001",
           "rectangle length=0.000001 width=1000000",
           "rectangle length=1e150 width=3e149",
           "triangle z=12 y=6 C=90",
           "triangle x=1 y=1 z=1.9999999",
           "triangle x=1 y=1 z=0.0000001",
           "triangle x=1e-150 y=1e-150 z=1e-150",
           "triangle x=1e70 y=2e70 z=2.5e70",
           "triangle x=10 z=6 A=30",
           "triangle x=1000000 z=999999 A=0:0:1",
           "sector radius=2 angle=30:15:36",
           "sector radius=2 angle=0:0:1",
           "sector radius=2 angle=179:59:59",
           "sector radius=1e100 angle=90",
           "annulus radius1=1 radius2=1.000000001 angle=360",
           "annulus radius1=1 radius2=1000000 angle=1",
           "polygon sides=1000 side=1",
           "polygon sides=3 side=1",
           "polygon sides=4 side=1e150",
           "ellipse long=10 short=6",
           "ellipse long=1e6 short=1",
           "ellipse area=300 short=5000",
           "trapezoid side1=1e6 side2=1 height=1e-6",
           "trapezoid side1=1 side2=1e6 height=1e6",
           "parallelogram side1=3 side2=5 angle=60",
           "parallelogram side1=5 side2=3 angle=120",
           "parallelogram side1=1 side2=1000 angle=0:0:1",
           "parallelogram side1=1000 side2=1 angle=179",
           "parallelogram side1=1e150 side2=3e149 angle=45",
           "rhombus side=1 angle=0.001",
           "rhombus side=1 angle=179:59:59",
           "rhombus diagonal1=1e-6 diagonal2=1e6",
           "box length=1e-6 width=1e6 height=1",
           "box length=1e6 width=1e-6 height=1e6",
           "cylinder radius=1e-6 height=1e6",
           "cylinder radius=1e6 height=1e-6",
           "cone radius=1e6 height=1e-6",
           "cone radius=1e-6 height=1e6",
           "circle radius=1e150",
           "sphere radius=1e-100",
           "cube side=123456789012",
           "segment chord=2 height=0.000001",
           "segment chord=0.000001 height=2",
           "segment radius=1 chord=1.9999",
           "segment radius=1e100 height=1.5e100",
           "tank radius=1 length=1e6 depth=0.000001",
           "tank radius=1e6 length=1 depth=1999999.99",
           "tank diameter=2 length=3 fill_volume=4.712388980384690",
           "--volume-unit gal tank diameter=1.2m length=2.5m depth=30cm",
           // Labels made longer by their units.
           "--unit mm triangle x=10 z=6 A=30",
           "--unit ft-in sector radius=161in angle=30:15:36",
           "--unit ft-in polygon sides=1000 side=1",
           "--unit ft-in cone radius=20'9\" height=1000",
           "cylinder diameter=1.2m height=2.5m --volume-unit gal",
           "--unit mi rectangle length=1000000000in width=3in",
           "--unit ft-in polygon sides=3 side=1e20",
           "--unit ft-in parallelogram side1=161in side2=20in angle=30:15:36",
       }) {
    SCOPED_TRACE(line);
    expect_clear(drawn(words_of(line)));
  }
}

// A label too long to stand anywhere beside its figure, however small drawn, is listed under
// it instead, and not lost.
TEST(DrawingLayout, ListsALabelWithNoRoomUnderTheFigure) {
  const std::string svg = drawn(words_of("--unit ft-in polygon sides=3 side=1e20"));
  // The circumradius's leading digits: a double holds no more of 1e20 / sqrt(3).
  EXPECT_NE(svg.find("<text class=\"legend\" x=\"20\" y=\"490\">Radius of Circumscribed Circle "
                     "577350269189625"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("\">Length of Each Side 100000000000000000000 ft"), std::string::npos);
}

}  // namespace
