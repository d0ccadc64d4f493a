// Drawings to scale, read back from the SVG text: the triangle's vertices where its sides put
// them, every number a sheet shows written on its drawing, and every drawing valid and visible
// however extreme its figure.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/answer.h"
#include "catalogue/question.h"
#include "catalogue/triangle_sheets.h"
#include "drawing/answer_drawing.h"
#include "drawing/sheet_labels.h"
#include "drawing/svg_writer.h"
#include "solve_support.h"

namespace {

using testing_support::run_solve;
using testing_support::words_of;

struct Pixel {
  double x = 0, y = 0;
};

struct Solved {
  catalogue::Question question;
  catalogue::Answer answer;
  std::string svg;
};

Solved solved(const std::string& line) {
  Solved s;
  const std::vector<std::string> words = words_of(line);
  const std::vector<std::string_view> views(words.begin(), words.end());
  EXPECT_EQ(catalogue::read_question(views, s.question), "") << line;
  catalogue::answer_question(s.question, s.answer);
  EXPECT_EQ(s.answer.error, "") << line;
  if (s.answer.error.empty()) s.svg = drawing::answer_svg(s.question, s.answer);
  return s;
}

std::vector<std::smatch> all(const std::string& text, const std::regex& pattern) {
  return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

std::vector<Pixel> points_of(const std::string& list) {
  std::vector<Pixel> points;
  static const std::regex point(R"((-?[0-9.]+),(-?[0-9.]+))");
  for (const std::smatch& m : all(list, point)) {
    points.push_back({std::stod(m[1]), std::stod(m[2])});
  }
  return points;
}

// The triangles' vertices A, B, C as the document writes them, panel by panel.
std::vector<std::vector<Pixel>> triangles_of(const std::string& svg) {
  static const std::regex polygon(R"re(<polygon class="triangle" points="([^"]*)")re");
  std::vector<std::vector<Pixel>> triangles;
  for (const std::smatch& m : all(svg, polygon)) triangles.push_back(points_of(m[1]));
  return triangles;
}

std::string unescaped(std::string text) {
  for (const auto& [entity, c] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, std::string_view(entity).size(), c);
    }
  }
  return text;
}

// Every text the document shows, one a line.
std::string texts_of(const std::string& svg) {
  static const std::regex element(R"(<text[^>]*>([^<]*)</text>)");
  std::string texts;
  for (const std::smatch& m : all(svg, element)) texts += unescaped(m[1]) + "\n";
  return texts;
}

double distance(Pixel a, Pixel b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

double area(const std::vector<Pixel>& p) {
  double twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pixel a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// The sides x, y, z of solution `index`, as the answer gives them.
std::array<double, 3> sides_of(const catalogue::Answer& answer, int index) {
  if (answer.solution.arrangement == 0) return {answer.w.x, answer.w.y, answer.w.z};
  return answer.solution.two.triangles[index].sides;
}

TEST(TriangleDrawing, PutsTheVerticesWhereTheSidesDoAndBothSolutionsAtOneScale) {
  for (const char* line :
       {"triangle x=3 y=4 z=5", "triangle x=10 z=6 A=30", "triangle z=7 B=100 C=30",
        "triangle x=2 y=3 A=120", "triangle y=5 z=3 C=20"}) {
    SCOPED_TRACE(line);
    const Solved s = solved(line);
    const auto triangles = triangles_of(s.svg);
    ASSERT_EQ(static_cast<int>(triangles.size()), catalogue::solution_count(s.question, s.answer));
    double unit = 0;  // document units per unit of length, the same in every panel
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      ASSERT_EQ(triangles[i].size(), 3u);
      const Pixel a = triangles[i][0], b = triangles[i][1], c = triangles[i][2];
      const auto [x, y, z] = sides_of(s.answer, static_cast<int>(i));
      // x joins A and B, y joins A and C, z joins B and C.
      if (i == 0) unit = distance(b, c) / z;
      EXPECT_NEAR(distance(a, b), x * unit, 0.02);
      EXPECT_NEAR(distance(a, c), y * unit, 0.02);
      EXPECT_NEAR(distance(b, c), z * unit, 0.02);
      // B at the lower left, C at the lower right, A above them (the document's y points down).
      EXPECT_DOUBLE_EQ(b.y, c.y);
      EXPECT_LT(b.x, c.x);
      EXPECT_LT(a.y, b.y);
      // Each solution in its own panel, side by side.
      for (const Pixel p : triangles[i]) {
        EXPECT_GE(p.x, drawing::panel_width * static_cast<double>(i));
        EXPECT_LE(p.x, drawing::panel_width * static_cast<double>(i + 1));
      }
    }
  }
}

TEST(TriangleDrawing, LabelsTheSidesAndAnglesAsTheSheetDoes) {
  const std::string one = texts_of(solved("triangle x=3 y=4 z=5").svg);
  for (const char* label :
       {"side x 3.0000", "side y 4.0000", "side z 5.0000", "angle A 90 deg 0 min 0.0000 sec",
        "area 6.0000", "perimeter 12.0000"}) {
    EXPECT_NE(one.find(std::string(label) + "\n"), std::string::npos) << label << " in\n" << one;
  }
  const std::string two = texts_of(solved("triangle x=10 z=6 A=30").svg);
  for (const char* label : {"Triangle 1", "Triangle 2", "side y 11.9769", "side y 5.3436",
                            "area 1 29.9422", "area 2 13.3591", "perimeter 2 21.3436"}) {
    EXPECT_NE(two.find(std::string(label) + "\n"), std::string::npos) << label << " in\n" << two;
  }
  for (const char* letter : {">A</text>", ">B</text>", ">C</text>"}) {
    EXPECT_NE(solved("triangle x=3 y=4 z=5").svg.find(letter), std::string::npos) << letter;
  }
}

TEST(SheetLabels, FillTheRowAndDropItsPaddingAndEquals) {
  const struct {
    std::string_view row;
    std::vector<double> values;
    std::string label;
  } cases[] = {
      {"                    Radius   =   ######.####                 ", {3}, "Radius 3.0000"},
      {"             Angle 1 = ######.####   (### deg ## min ##.#### sec) ",
       {36.86989764584402, 36, 52, 11.631524},
       "Angle 1 36.8699 (36 deg 52 min 11.6315 sec)"},
      {"           area 2  [######.####]", {13.35909}, "area 2 [13.3591]"},
      {"                      Length = ######.#### ", {1e6}, "Length %1000000.0000"},
      {"                  Number of Sides  =  ######     ", {6}, "Number of Sides 6"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawing::label_of(c.row, c.values), c.label) << c.row;
}

// The numbers with decimals a text shows: "12.5664", "%1000000.0000", from "[    13.3591]" too.
std::vector<std::string> decimals_of(const std::string& text) {
  static const std::regex number(R"(%?[0-9]+\.[0-9]+(D[+-][0-9%]+)?)");
  std::vector<std::string> numbers;
  for (const std::smatch& m : all(text, number)) numbers.push_back(m[0]);
  return numbers;
}

// Every attribute value that is a coordinate or a length, and every point.
std::vector<std::string> coordinates_of(const std::string& svg) {
  static const std::regex attribute(R"re( (?:x|y|cx|cy|rx|ry|width|height)="([^"]*)")re");
  static const std::regex points(R"re( points="([^"]*)")re");
  static const std::regex number(R"([^ ,]+)");
  std::vector<std::string> values;
  for (const std::smatch& m : all(svg, attribute)) values.push_back(m[1]);
  for (const std::smatch& m : all(svg, points)) {
    const std::string list = m[1];
    for (const std::smatch& n : all(list, number)) values.push_back(n[0]);
  }
  return values;
}

// A drawing the document can hold: short finite numbers, everything inside its view box.
void expect_valid(const std::string& svg) {
  static const std::regex view_box(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re");
  std::smatch box;
  ASSERT_TRUE(std::regex_search(svg, box, view_box));
  const double width = std::stod(box[1]), height = std::stod(box[2]);
  static const std::regex short_number(R"(-?[0-9]+(\.[0-9]{1,2})?)");
  for (const std::string& value : coordinates_of(svg)) {
    ASSERT_TRUE(std::regex_match(value, short_number)) << value;
    const double v = std::stod(value);
    EXPECT_GE(v, 0) << value;
    EXPECT_LE(v, std::max(width, height)) << value;
  }
  for (const char* bad : {"nan", "inf", "NaN"}) EXPECT_EQ(svg.find(bad), std::string::npos) << bad;
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

// Each line of the batch of every figure that is solved, drawn: valid, and with every number
// its sheet shows (as `solve` prints the sheet) written on it; every figure of the table is
// among them and has a drawing of its own.
TEST(Drawings, OfEveryFigureShowEveryNumberOfTheSheet) {
  std::ifstream file(FIGUROMETER_TEST_DATA "/every_figure_batch.txt");
  int drawn = 0;
  std::set<std::string_view> figures_drawn;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string> words = words_of(line);
    const std::vector<std::string_view> views(words.begin(), words.end());
    catalogue::Question question;
    catalogue::Answer answer;
    if (!catalogue::read_question(views, question).empty()) continue;
    catalogue::answer_question(question, answer);
    if (!answer.error.empty()) continue;
    SCOPED_TRACE(line);
    const std::string svg = drawing::answer_svg(question, answer);
    expect_valid(svg);
    const bool outlined = svg.find("class=\"figure\"") != std::string::npos ||
                          svg.find("class=\"face\"") != std::string::npos;
    if (question.figure != nullptr && outlined) {
      figures_drawn.insert(question.figure->name);
    }
    const std::string texts = texts_of(svg);
    // The sheet only: a triangle's full solution follows it in solve's text, not in the drawing.
    std::string sheet = run_solve(words).out;
    const std::string_view first_row = catalogue::full_solution_rows().front().text;
    sheet = sheet.substr(0, sheet.find(first_row.substr(0, first_row.find('#'))));
    for (const std::string& number : decimals_of(sheet)) {
      EXPECT_NE(texts.find(number), std::string::npos) << number << " of\n"
                                                       << sheet << "not in\n"
                                                       << texts;
    }
    ++drawn;
  }
  EXPECT_GT(drawn, 60);
  for (const catalogue::Figure& figure : catalogue::figure_table()) {
    EXPECT_EQ(figures_drawn.count(figure.name), 1u) << figure.name << " is not drawn";
  }
}

// The widest of the figure's polygons (its outline, a solid's face) and ellipses (as polygons
// through 72 of their points), as the document draws them.
std::vector<Pixel> largest_polygon(const std::string& svg) {
  static const std::regex polygon(R"re(<polygon class="[a-z]+" points="([^"]*)")re");
  static const std::regex ellipse(
      R"re(<ellipse class="[a-z]+" cx="([-0-9.]+)" cy="([-0-9.]+)" rx="([-0-9.]+)" ry="([-0-9.]+)")re");
  std::vector<std::vector<Pixel>> shapes;
  for (const std::smatch& m : all(svg, polygon)) shapes.push_back(points_of(m[1]));
  for (const std::smatch& m : all(svg, ellipse)) {
    std::vector<Pixel> p;
    for (int i = 0; i < 72; ++i) {
      const double t = i * std::numbers::pi / 36;
      p.push_back({std::stod(m[1]) + std::stod(m[3]) * std::cos(t),
                   std::stod(m[2]) + std::stod(m[4]) * std::sin(t)});
    }
    shapes.push_back(p);
  }
  std::vector<Pixel> largest;
  for (const std::vector<Pixel>& p : shapes) {
    if (area(p) > area(largest)) largest = p;
  }
  return largest;
}

TEST(Drawings, OfExtremeShapesAreWidenedToBeSeenAndSaySo) {
  const struct {
    const char* line;
    bool widened;
  } cases[] = {
      {"triangle x=1 y=1 z=1.9999999", true},          // a needle: A almost on BC
      {"triangle x=1 y=1 z=0.0000001", true},          // a needle standing up
      {"triangle x=1e-150 y=1e-150 z=1e-150", false},  // tiny, but a good shape
      {"triangle x=1e70 y=1e70 z=1e70", false},
      {"rectangle length=0.000001 width=1000000", true},
      {"rectangle length=1000000 width=0.000001", true},
      {"trapezoid side1=1e6 side2=1 height=1e-6", true},
      {"box length=1e-6 width=1e6 height=1", true},
      {"cylinder radius=1e-6 height=1e6", true},
      {"cone radius=1e6 height=1e-6", true},
      {"frustum radius1=1e6 radius2=1 height=1e-6", true},
      {"pyramid length=1e-6 width=1 height=1e6", true},
      {"prism sides=5 side=1e6 height=1e-6", true},
      {"cap radius=1e6 height=1e-6", true},
      {"torus major_radius=1e6 minor_radius=1e-6", true},
      {"sector radius=1 angle=0:0:1", true},
      {"annulus radius1=1 radius2=1.000000001 angle=360", true},
      {"ellipse long=1e6 short=1", true},
      {"ellipse area=300 short=5000", true},  // the "long" diameter the shorter
      {"ellipse area=30000 short=100", false},
      {"rectangle length=4 width=3", false},
      {"parallelogram side1=1 side2=1 angle=0:0:1", true},  // flat: the angle is opened
      {"parallelogram side1=1 side2=1e6 angle=90", true},   // a long thin rectangle
      {"parallelogram side1=3 side2=5 angle=179", true},
      {"parallelogram side1=3 side2=5 angle=60", false},
      {"rhombus diagonal1=0.000001 diagonal2=1", true},
      {"rhombus side=1 angle=30", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string svg = solved(c.line).svg;
    expect_valid(svg);
    const std::string texts = texts_of(svg);
    EXPECT_EQ(texts.find(drawing::widened_note) != std::string::npos, c.widened) << texts;
    // However thin the figure, its outline encloses a visible shape: its area is a fair share
    // of the square on its longest extent.
    const std::vector<Pixel> outline = largest_polygon(svg);
    ASSERT_FALSE(outline.empty());
    double longest = 0;
    for (const Pixel a : outline) {
      for (const Pixel b : outline) longest = std::max(longest, distance(a, b));
    }
    EXPECT_GT(longest, 100);
    EXPECT_GT(area(outline), 0.01 * longest * longest);
  }
}

TEST(SvgNumbers, HaveAtMostTwoDecimalsAndNeverMinusZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},         {-0.0, "0"},      {-0.004, "0"}, {12.5, "12.5"}, {3.14159, "3.14"},
      {419.999, "420"}, {-2.25, "-2.25"}, {640, "640"},  {NAN, "0"},     {INFINITY, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawing::svg_number(c.value), c.text) << c.value;
}

TEST(SvgText, EscapesWhatXmlReserves) {
  const std::string svg = solved("rectangle length=4 width=3").svg;
  EXPECT_NE(svg.find("[Angle formed by width &amp; diagonal]"), std::string::npos);
  EXPECT_EQ(drawing::xml_text("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
}

}  // namespace
