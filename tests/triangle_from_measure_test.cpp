// A triangle from another of its measures with two sides or angles, and from its corners: the
// root search alone, then questions built from random triangles' own measures, which must list
// the triangle they came from, and whose every listed triangle must have the measures typed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calculations/root_search.h"
#include "figurometer/geometry.h"
#include "solve_support.h"

namespace {

// --- The root search ---------------------------------------------------------------------------

struct RootCase {
  const char* name;
  double (*f)(double);
  std::vector<double> roots;  // in (0, 2)
};

TEST(RootSearch, FindsEveryRootOnceAndNoPole) {
  const RootCase cases[] = {
      {"one", [](double t) { return t - 0.7; }, {0.7}},
      {"three", [](double t) { return (t - 0.3) * (t - 1) * (t - 1.9); }, {0.3, 1, 1.9}},
      // Two roots closer than the grid's spacing, the dip between them followed.
      {"close pair", [](double t) { return (t - 1) * (t - 1.0000001); }, {1, 1.0000001}},
      {"tangent", [](double t) { return (t - 1.25) * (t - 1.25); }, {1.25}},
      {"near the end", [](double t) { return t - 1e-12; }, {1e-12}},
      {"none", [](double t) { return t * t + 1; }, {}},
      {"pole", [](double t) { return 1 / (t - 1); }, {}},
      {"nan past a root", [](double t) { return t < 1.5 ? t - 0.5 : std::nan(""); }, {0.5}},
  };
  for (const RootCase& c : cases) {
    const std::vector<double> roots = calculations::roots_between(c.f, 0, 2, 1e-14);
    ASSERT_EQ(roots.size(), c.roots.size()) << c.name;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      // A simple root to the last bits; a tangent's to the square root of them.
      const double within = std::string(c.name) == "tangent" ? 1e-7 : 4e-16 * (1 + c.roots[i]);
      EXPECT_NEAR(roots[i], c.roots[i], within) << c.name;
    }
  }
}

// --- Random triangles and their measures --------------------------------------------------------

using Real = long double;
constexpr Real pi = 3.141592653589793238462643383279502884L;

// A triangle by its sides x, y, z and angles A, B, C (degrees), with every measure by its
// name, worked out here in long double from the corners B = (0, 0), C = (z, 0) and A.
struct Triangle {
  std::map<std::string, Real> of;
};

Real dist(Real ax, Real ay, Real bx, Real by) {
  return std::hypot(ax - bx, ay - by);
}

// The measures of the triangle of sides x, y, z (x = AB, y = AC, z = BC).
std::map<std::string, Real> measures_of(Real x, Real y, Real z) {
  std::map<std::string, Real> m;
  const Real ax = (x * x + z * z - y * y) / (2 * z);
  const Real ay = std::sqrt(std::max<Real>(0, x * x - ax * ax));
  m["x"] = x, m["y"] = y, m["z"] = z;
  const Real angle_b = std::atan2(ay, ax), angle_c = std::atan2(ay, z - ax);
  m["A"] = 180 - (angle_b + angle_c) * 180 / pi;
  m["B"] = angle_b * 180 / pi;
  m["C"] = angle_c * 180 / pi;
  const Real area = z * ay / 2;
  m["area"] = area;
  m["perimeter"] = x + y + z;
  m["altitude_x"] = 2 * area / x, m["altitude_y"] = 2 * area / y, m["altitude_z"] = ay;
  // Medians to each side's midpoint: x = AB, y = AC, z = BC.
  m["median_x"] = dist(z, 0, ax / 2, ay / 2);
  m["median_y"] = dist(0, 0, (ax + z) / 2, ay / 2);
  m["median_z"] = dist(ax, ay, z / 2, 0);
  // Each bisector from its vertex to the facing side, which it divides as the sides beside it.
  const auto bisector = [](Real p, Real q, Real facing) {
    return std::sqrt(p * q * ((p + q) * (p + q) - facing * facing)) / (p + q);
  };
  m["bisector_A"] = bisector(x, y, z);
  m["bisector_B"] = bisector(x, z, y);
  m["bisector_C"] = bisector(y, z, x);
  m["inradius"] = 2 * area / (x + y + z);
  m["circumradius"] = x * y * z / (4 * area);
  return m;
}

const std::vector<std::string> measure_names = {
    "area",     "perimeter",  "altitude_x", "altitude_y", "altitude_z", "median_x",    "median_y",
    "median_z", "bisector_A", "bisector_B", "bisector_C", "inradius",   "circumradius"};
const std::vector<std::string> part_names = {"x", "y", "z", "A", "B", "C"};

// Whether the measure and the two parts are tied whatever the values: a side, the angle facing
// it and the circumradius; a side, an angle at one of its ends and the altitude onto the other
// side at that angle.
bool tied(const std::string& measure, std::string p, std::string q) {
  if (p[0] < 'a') std::swap(p, q);  // the side first
  if (!(p[0] >= 'x' && q[0] <= 'C')) return false;
  static const std::map<std::string, std::string> facing = {{"x", "C"}, {"y", "B"}, {"z", "A"}};
  if (facing.at(p) == q) return measure == "circumradius";
  // The sides at each angle; the one other than p is the other side there.
  static const std::map<std::string, std::string> at = {{"A", "xy"}, {"B", "xz"}, {"C", "yz"}};
  const std::string sides = at.at(q);
  const char other = sides[0] == p[0] ? sides[1] : sides[0];
  return measure == std::string("altitude_") + other;
}

std::string number(Real value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
  return text;
}

double value_of(const figurometer::Solution& s, const std::string& name) {
  for (const figurometer::Quantity& q : s.quantities) {
    if (q.name == name) return q.value;
  }
  ADD_FAILURE() << "no " << name;
  return NAN;
}

// Whether the solution's own sides have the measure `value` (worked out here from its sides).
bool has_measure(const figurometer::Solution& s, const std::string& name, Real value, Real within) {
  const auto m = measures_of(value_of(s, "x"), value_of(s, "y"), value_of(s, "z"));
  const Real got = m.at(name);
  // An angle to a fraction of a degree's rounding; everything else relative.
  const Real scale = name.size() == 1 && name[0] <= 'C' ? 180 : std::fabs(value);
  return std::fabs(got - value) <= within * scale;
}

// A random triangle: its angles B and C from 4 to 170 degrees leaving A at least 4, its side z
// from 0.01 to 1000.
std::map<std::string, Real> random_triangle(std::mt19937_64& random) {
  std::uniform_real_distribution<double> angle(4, 170), unit(0, 1);
  for (;;) {
    const Real b = angle(random), c = angle(random);
    if (180 - b - c < 4) continue;
    const Real z = std::pow(10.0L, -2 + 5 * unit(random));
    const Real a = 180 - b - c;
    const auto sine = [](Real d) { return std::sin(d * pi / 180); };
    return measures_of(z * sine(c) / sine(a), z * sine(b) / sine(a), z);
  }
}

TEST(TriangleFromMeasure, ListsTheTriangleItsOwnMeasuresCameFrom) {
  std::mt19937_64 random(20240611);
  constexpr int rounds = 100;
  int asked = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::map<std::string, Real> t = random_triangle(random);
    for (const std::string& measure : measure_names) {
      for (std::size_t i = 0; i < part_names.size(); ++i) {
        for (std::size_t j = i + 1; j < part_names.size(); ++j) {
          const std::string& p = part_names[i];
          const std::string& q = part_names[j];
          const std::string question = "triangle " + measure + "=" + number(t.at(measure)) + " " +
                                       p + "=" + number(t.at(p)) + " " + q + "=" + number(t.at(q));
          const figurometer::Answer answer = figurometer::solve(question);
          ++asked;
          if (tied(measure, p, q)) {
            EXPECT_NE(answer.error.find("fix no finite set"), std::string::npos) << question;
            continue;
          }
          ASSERT_TRUE(answer.solved()) << question << ": " << answer.error;
          bool found = false;
          for (const figurometer::Solution& s : answer.solutions) {
            // Every listed triangle has the three measures typed.
            for (const std::string& name : {measure, p, q}) {
              EXPECT_TRUE(has_measure(s, name, t.at(name), 1e-9)) << question << ": " << name;
            }
            bool same = true;
            for (const char* side : {"x", "y", "z"}) {
              same = same && std::fabs(value_of(s, side) - t.at(side)) <= 1e-6 * t.at(side);
            }
            found = found || same;
          }
          EXPECT_TRUE(found) << question;
          // In order by x, then y (then z, where both are typed).
          for (std::size_t k = 1; k < answer.solutions.size(); ++k) {
            const auto sides = [&](std::size_t n) {
              const figurometer::Solution& s = answer.solutions[n];
              return std::array{value_of(s, "x"), value_of(s, "y"), value_of(s, "z")};
            };
            EXPECT_LT(sides(k - 1), sides(k)) << question;
          }
        }
      }
    }
  }
  EXPECT_EQ(asked, rounds * 13 * 15);
}

// Random values that may fit no triangle: whatever is listed has the measures typed, and a
// question with nothing listed is refused as data that fit none.
TEST(TriangleFromMeasure, ListsNothingTheMeasuresDoNotHave) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<std::size_t> pick_measure(0, measure_names.size() - 1);
  std::uniform_int_distribution<std::size_t> pick_part(0, part_names.size() - 1);
  int solved = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string& measure = measure_names[pick_measure(random)];
    const std::string& p = part_names[pick_part(random)];
    const std::string& q = part_names[pick_part(random)];
    if (p == q || tied(measure, p, q)) continue;
    const auto value = [&](const std::string& name) -> Real {
      return name.size() == 1 && name[0] <= 'C' ? 1 + 150 * unit(random) : 0.1 + 10 * unit(random);
    };
    const Real vm = value(measure), vp = value(p), vq = value(q);
    const std::string question = "triangle " + measure + "=" + number(vm) + " " + p + "=" +
                                 number(vp) + " " + q + "=" + number(vq);
    const figurometer::Answer answer = figurometer::solve(question);
    if (!answer.solved()) {
      EXPECT_EQ(answer.error, "Error in Data") << question;
      ++refused;
      continue;
    }
    ++solved;
    for (const figurometer::Solution& s : answer.solutions) {
      EXPECT_TRUE(has_measure(s, measure, vm, 1e-9)) << question;
      EXPECT_TRUE(has_measure(s, p, vp, 1e-9)) << question;
      EXPECT_TRUE(has_measure(s, q, vq, 1e-9)) << question;
    }
  }
  // Both kinds of answer came up.
  EXPECT_GT(solved, 100);
  EXPECT_GT(refused, 100);
}

// How many triangles known questions fix, the tangent cases among them, and data that fit none.
TEST(TriangleFromMeasure, CountsTheTrianglesTheMeasuresFix) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"triangle x=3 y=4 area=3", 2},  // the angle between them acute or obtuse
      {"triangle x=3 y=4 area=6", 1},  // a right angle: the largest area
      {"triangle x=3 y=4 area=6.000001", 0},
      {"triangle x=3 y=4 perimeter=12", 1},
      {"triangle x=3 y=4 perimeter=14", 0},  // the third side 7 closes no triangle
      {"triangle x=3 y=4 altitude_x=3.9", 2},
      {"triangle x=3 y=4 altitude_x=4", 1},
      {"triangle x=3 y=4 median_z=2.5", 1},
      {"triangle x=3 y=4 bisector_A=2", 1},
      {"triangle A=30 B=60 perimeter=10", 1},
      {"triangle A=100 B=80 area=1", 0},                 // no room for the third angle
      {"triangle z=2 A=60 area=1", 2},                   // the two mirror images
      {"triangle z=2 A=60 area=1.7320508075688772", 1},  // the equilateral one
      {"triangle z=2 A=60 area=1.8", 0},
      {"triangle z=1 A=30 perimeter=4.8", 2},
      {"triangle z=1 A=30 perimeter=5", 0},  // beyond 1 + 2 cos 15 / sin 15
      {"triangle x=5 A=40 area=4", 1},
      {"triangle x=5 A=40 circumradius=3", 2},
      {"triangle x=3 y=4 circumradius=2", 2},
      {"triangle x=3 y=4 circumradius=1.9", 0},  // shorter than half of y
      {"triangle x=3 y=4 inradius=0.5", 2},
      {"triangle x=3 y=4 inradius=1.2", 0},
      {"triangle A_xy=1,2 B_xy=5,2 C_xy=3,7", 1},
  };
  for (const auto& [question, count] : cases) {
    const figurometer::Answer answer = figurometer::solve(question);
    EXPECT_EQ(answer.solutions.size(), count) << question << ": " << answer.error;
    if (count == 0) {
      EXPECT_EQ(answer.error, "Error in Data") << question;
    }
  }
}

TEST(TriangleFromMeasure, RefusesWhatFixesNoFiniteSetAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"triangle x=3 altitude_x=4 area=6",
       "x, altitude_x and area fix no finite set of triangles: area = x altitude_x / 2 ties "
       "them, so they fit none or infinitely many"},
      {"triangle area=6 perimeter=12 inradius=1",
       "area, perimeter and inradius fix no finite set of triangles: area = inradius perimeter "
       "/ 2 ties them, so they fit none or infinitely many"},
      {"triangle x=3 C=30 circumradius=3",
       "x, C and circumradius fix no finite set of triangles: x = 2 circumradius sin C ties "
       "them, so they fit none or infinitely many"},
      {"triangle A=30 x=3 altitude_y=1.5",
       "A, x and altitude_y fix no finite set of triangles: altitude_y = x sin A ties them, so "
       "they fit none or infinitely many"},
  };
  for (const auto& [question, error] : cases) {
    EXPECT_EQ(figurometer::solve(question).error, error) << question;
  }
  // Two measures that are not tied, corners mixed with sides, a corner without its comma.
  for (const char* question : {"triangle area=6 perimeter=12 x=3", "triangle A_xy=0,0 B_xy=1,0 x=2",
                               "triangle area=6 x=3"}) {
    const std::string error = figurometer::solve(question).error;
    EXPECT_NE(error.find("triangle takes"), std::string::npos) << question << ": " << error;
  }
  EXPECT_NE(figurometer::solve("triangle A_xy=0 B_xy=1,0 C_xy=0,1").error.find("X,Y"),
            std::string::npos);
}

// --- Corners ------------------------------------------------------------------------------------

figurometer::Point point_of(const figurometer::Solution& s, const std::string& name) {
  for (const figurometer::Point& p : s.points) {
    if (p.name == name) return p;
  }
  ADD_FAILURE() << "no " << name;
  return {};
}

TEST(TriangleFromCorners, SolvesAsItsOwnSidesWithItsCentresInTheFrameTyped) {
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> coordinate(-50, 50);
  for (int round = 0; round < 200; ++round) {
    std::array<std::array<double, 2>, 3> c{};
    for (auto& p : c) p = {coordinate(random), coordinate(random)};
    const std::string question = "triangle A_xy=" + number(c[0][0]) + "," + number(c[0][1]) +
                                 " B_xy=" + number(c[1][0]) + "," + number(c[1][1]) +
                                 " C_xy=" + number(c[2][0]) + "," + number(c[2][1]);
    const figurometer::Answer answer = figurometer::solve(question);
    ASSERT_TRUE(answer.solved()) << question << ": " << answer.error;
    ASSERT_EQ(answer.solutions.size(), 1u);
    const figurometer::Solution& s = answer.solutions[0];
    // The sheet and the full solution of the three sides' own question.
    const auto side = [&](std::size_t i, std::size_t j) {
      return number(std::hypot(c[i][0] - c[j][0], c[i][1] - c[j][1]));
    };
    const figurometer::Answer sides =
        figurometer::solve("triangle x=" + side(0, 1) + " y=" + side(0, 2) + " z=" + side(1, 2));
    ASSERT_TRUE(sides.solved());
    ASSERT_EQ(s.quantities.size(), sides.solutions[0].quantities.size());
    for (std::size_t k = 0; k < s.quantities.size(); ++k) {
      EXPECT_EQ(s.quantities[k].name, sides.solutions[0].quantities[k].name);
      EXPECT_EQ(s.quantities[k].value, sides.solutions[0].quantities[k].value)
          << question << ": " << s.quantities[k].name;
    }
    // The corners as typed; the centres by what defines them, in the frame typed.
    const char* corners[] = {"A_xy", "B_xy", "C_xy"};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(point_of(s, corners[k]).x, c[k][0]);
      EXPECT_EQ(point_of(s, corners[k]).y, c[k][1]);
    }
    const double size = std::max({value_of(s, "x"), value_of(s, "y"), value_of(s, "z")});
    const figurometer::Point g = point_of(s, "centroid");
    EXPECT_NEAR(g.x, (c[0][0] + c[1][0] + c[2][0]) / 3, 1e-12 * size);
    EXPECT_NEAR(g.y, (c[0][1] + c[1][1] + c[2][1]) / 3, 1e-12 * size);
    const figurometer::Point o = point_of(s, "circumcenter");
    const double r = value_of(s, "circumradius");
    for (const auto& p : c) EXPECT_NEAR(std::hypot(p[0] - o.x, p[1] - o.y), r, 1e-9 * r);
    // The orthocenter: the line from each corner to it is at right angles to the facing side.
    const figurometer::Point h = point_of(s, "orthocenter");
    for (std::size_t k = 0; k < 3; ++k) {
      const auto& p = c[k];
      const auto& u = c[(k + 1) % 3];
      const auto& v = c[(k + 2) % 3];
      const double dot = (h.x - p[0]) * (u[0] - v[0]) + (h.y - p[1]) * (u[1] - v[1]);
      EXPECT_NEAR(dot, 0, 1e-9 * size * (size + std::hypot(h.x - p[0], h.y - p[1])));
    }
  }
}

TEST(TriangleFromCorners, RefusesCornersOnOneLine) {
  for (const char* question :
       {"triangle A_xy=0,0 B_xy=1,1 C_xy=2,2", "triangle A_xy=0.1,0.1 B_xy=0.2,0.2 C_xy=0.3,0.3",
        "triangle A_xy=1,2 B_xy=1,2 C_xy=3,7", "triangle A_xy=-1,-3 B_xy=0,0 C_xy=1e5,3e5"}) {
    EXPECT_EQ(figurometer::solve(question).error, "Error in Data") << question;
  }
  // A thin triangle is one.
  EXPECT_TRUE(figurometer::solve("triangle A_xy=0,0 B_xy=1,0.000001 C_xy=2,0").solved());
}

// --- What solve shows ---------------------------------------------------------------------------

// Each listed triangle's sheet, full solution and points in the text; the points as [x, y] in
// the JSON, the typed corners among the givens; the triangles side by side in the drawing.
TEST(TriangleFromMeasure, SolveShowsEachTriangleWithItsPoints) {
  const testing_support::Solved text =
      testing_support::run_solve({"triangle", "x=3", "y=4", "area=3"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::size_t first = text.out.find("Triangle 1 of 2\n");
  const std::size_t second = text.out.find("\nTriangle 2 of 2\n");
  ASSERT_EQ(first, 0u) << text.out;
  ASSERT_NE(second, std::string::npos) << text.out;
  for (const std::string& part : {text.out.substr(0, second), text.out.substr(second)}) {
    for (const char* line :
         {"           side x        3.0000", "           area          3.0000",
          "      circumradius  ", "      kind          obtuse",
          "      corner B      (     0.0000,      0.0000)", "      orthocenter   ("}) {
      EXPECT_NE(part.find(line), std::string::npos) << line << " in\n" << part;
    }
  }
  EXPECT_NE(text.out.find("      corner A      (    -0.6781,      2.9224)"), std::string::npos);
  EXPECT_NE(text.out.find("      circumcenter  (     3.3832,     -5.8599)"), std::string::npos);

  const testing_support::Solved json =
      testing_support::run_solve({"--json", "triangle", "A_xy=1,-2", "B_xy=5,-2", "C_xy=3,3"});
  ASSERT_EQ(json.status, 0) << json.err;
  for (const char* member :
       {"\"given\":{\"A_xy\":[1.0,-2.0],\"B_xy\":[5.0,-2.0],\"C_xy\":[3.0,3.0]}",
        "\"A_xy\":[1.0,-2.0],\"B_xy\":[5.0,-2.0],\"C_xy\":[3.0,3.0],\"centroid\":[3.0,",
        "\"circumcenter\":[3.0,0.1", "\"sides_kind\":\"isosceles\""}) {
    EXPECT_NE(json.out.find(member), std::string::npos) << member << " in " << json.out;
  }

  const testing_support::Solved svg =
      testing_support::run_solve({"--svg", "-", "triangle", "x=3", "y=4", "area=3"});
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_NE(svg.out.find("<title>Triangle 1, Triangle 2</title>"), std::string::npos);
}

}  // namespace
