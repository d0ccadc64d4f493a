// The public API answers as `solve` answers: the same solutions with the same quantities in the
// same order, the same messages, and for every line of the figure batch the same numbers.
#include "figurometer/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "solve_support.h"

namespace {

using figurometer::Answer;
using figurometer::Quantity;

// Keeps order and repeats, so comparing the result with an expected list also catches a quantity
// that is missing, extra or out of place.
std::vector<std::string> names_of(const figurometer::Solution& solution) {
  std::vector<std::string> names;
  for (const Quantity& q : solution.quantities) names.push_back(q.name);
  return names;
}

// The reference points into `solution`, which must outlive it. An absent name throws with that
// name as the message, so the test fails there instead of going on with some other value.
const Quantity& quantity(const figurometer::Solution& solution, std::string_view name) {
  for (const Quantity& q : solution.quantities) {
    if (q.name == name) return q;
  }
  throw std::out_of_range(std::string(name));
}

// These are 1e59 and 1e-48 in plain digits. A cone of that volume and radius has height 3V/(πr²),
// about 9.5e154 and still a finite double, but the square of that height, about 9e309, is past the
// largest double, near 1.8e308.
const std::string huge = "1" + std::string(59, '0');
const std::string tiny = "0." + std::string(47, '0') + "1";

// `names` has one list per expected solution, so its length is also the expected number of
// solutions; it stays empty when `error` is set.
struct ApiCase {
  std::string question;
  std::string error;                            // "" when it solves
  std::vector<std::vector<std::string>> names;  // each solution's quantities, in order
};

// clang-format off
const std::vector<std::string> triangle_names = {
    "x", "y", "z", "A", "B", "C", "area", "perimeter",
    "altitude_x", "altitude_y", "altitude_z", "median_x", "median_y", "median_z",
    "bisector_A", "bisector_B", "bisector_C", "inradius", "circumradius", "A_rad", "B_rad", "C_rad"};
// clang-format on

TEST(GeometryApi, AnswersAsSolveAnswers) {
  // The sector row also puts a tab, two spaces and a trailing --json in its question, which must
  // still solve.
  const ApiCase cases[] = {
      {"circle radius=3", "", {{"radius", "diameter", "area", "circumference"}}},
      {"sector\tradius=2  angle=30:15:36 --json",
       "",
       {{"radius", "angle", "area", "segment_area", "chord_length", "chord_distance",
         "middle_ordinate", "arc"}}},
      {"triangle x=10 z=6.5 A=30", "", {triangle_names, triangle_names}},
      {"triangle x=3 y=4 z=5", "", {triangle_names}},
      {"circle radius=0", "Radius cannot be zero!", {}},
      {"rectangle length=5 diagonal=3", "Error in Data", {}},
      {"parallelogram side1=3 side2=5 angle=60",
       "",
       {{"side1", "side2", "angle", "angle2", "diagonal1", "diagonal2", "height1", "height2",
         "area", "perimeter"}}},
      {"rhombus diagonal1=6 diagonal2=8",
       "",
       {{"side", "angle", "angle2", "diagonal1", "diagonal2", "area", "perimeter", "inradius"}}},
      {"cone volume=" + huge + " radius=" + tiny, "Overflow: a result is too large to compute", {}},
      {"circle radius",
       "'radius' is not NAME=VALUE (circle takes one of diameter, radius, area, "
       "circumference)",
       {}},
      {"circle radius=-1", "'radius=-1': comes to -1, below zero", {}},
      {"cirle radius=1",
       "unknown figure 'cirle', did you mean 'circle'? (figures: circle, sector, "
       "annulus, rectangle, trapezoid, ellipse, cube, box, cylinder, cone, "
       "sphere, polygon, frustum, pyramid, prism, cap, torus, segment, tank, parallelogram, "
       "rhombus, triangle)",
       {}},
      {"",
       "no figure given (figures: circle, sector, annulus, rectangle, trapezoid, ellipse, "
       "cube, box, cylinder, cone, sphere, polygon, frustum, pyramid, prism, cap, torus, "
       "segment, tank, parallelogram, rhombus, triangle)",
       {}},
  };
  for (const ApiCase& c : cases) {
    SCOPED_TRACE(c.question);
    const Answer answer = figurometer::solve(c.question);
    EXPECT_EQ(answer.error, c.error);
    EXPECT_EQ(answer.solved(), c.error.empty());
    // Must stop the test on a mismatch, since the loop below indexes `solutions` by the expected
    // count. It also requires an error to come with no solutions.
    ASSERT_EQ(answer.solutions.size(), c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(names_of(answer.solutions[i]), c.names[i]);
      // Only a triangle's full solution has words: its kinds by angle and by sides.
      std::vector<std::string> words;
      for (const figurometer::TextQuantity& t : answer.solutions[i].texts) words.push_back(t.name);
      const std::vector<std::string> kinds = {"kind", "sides_kind"};
      EXPECT_EQ(words, c.names[i] == triangle_names ? kinds : std::vector<std::string>{});
    }
  }
}

TEST(GeometryApi, QuantitiesHoldTheirValues) {
  const Answer circle = figurometer::solve("circle radius=3");
  ASSERT_TRUE(circle.solved()) << circle.error;
  const figurometer::Solution& c = circle.solutions[0];
  // The given radius and its double are exact in floating point, so they are compared exactly; the
  // area goes through pi, where rounding may change the last bits.
  EXPECT_EQ(quantity(c, "radius").value, 3.0);
  EXPECT_EQ(quantity(c, "diameter").value, 6.0);
  EXPECT_NEAR(quantity(c, "area").value, std::numbers::pi * 9, 1e-12);
  EXPECT_FALSE(quantity(c, "area").is_angle);

  // Two triangles of the same two sides and angle: each closes to 180 degrees, its angles carry
  // their degrees, minutes and seconds, and the two differ.
  const Answer two = figurometer::solve("triangle x=10 z=6.5 A=30");
  // Side z=6.5 lies opposite A. It is longer than 10·sin 30° = 5 and shorter than 10, so it meets
  // the third side's line at two places, giving y of about 12.81 and about 4.51.
  ASSERT_EQ(two.solutions.size(), 2u) << two.error;
  for (const figurometer::Solution& t : two.solutions) {
    double sum = 0;
    for (std::string_view name : {"A", "B", "C"}) {
      const Quantity& a = quantity(t, name);
      EXPECT_TRUE(a.is_angle);
      // Folds the triple back into degrees: 30:15:36 would give 30 + 15/60 + 36/3600 = 30.26. The
      // parts are doubles, so the divisions keep their fractions.
      EXPECT_NEAR(a.dms[0] + a.dms[1] / 60 + a.dms[2] / 3600, a.value, 1e-9) << name;
      sum += a.value;
    }
    EXPECT_NEAR(sum, 180, 1e-9);
    EXPECT_EQ(quantity(t, "A").dms, (std::array<double, 3>{30, 0, 0}));
  }
  EXPECT_NE(quantity(two.solutions[0], "y").value, quantity(two.solutions[1], "y").value);
}

TEST(GeometryApi, FiguresAreTheOnesSolveNames) {
  const std::vector<std::string> figures = figurometer::figures();
  // Calling back() on an empty vector is undefined, so an empty list has to end the test here.
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(figures.back(), "triangle");
  for (const std::string& figure : figures) {
    SCOPED_TRACE(figure);
    // Each is a figure solve knows: asked with nothing, it says what it takes.
    const std::string error = figurometer::solve(figure).error;
    EXPECT_EQ(error.find("unknown figure"), std::string::npos) << error;
    // With start position 0, rfind can match only at index 0, which makes this a starts-with
    // check: asking "circle" must give a message beginning "circle takes".
    EXPECT_EQ(error.rfind(figure + " takes", 0), 0u) << error;
  }
}

// The scalars of one JSON solution, in order: a number by its name (null for one that is not
// finite), an angle's "NAME_dms" as the triple of the angle before it, a word among the texts.
void expect_same(const nlohmann::ordered_json& json, const figurometer::Solution& solution) {
  // One cursor per list of the solution, each moved only by its own kind of member, so numbers,
  // words and points may be interleaved in the JSON.
  std::size_t at = 0, text_at = 0, point_at = 0;
  for (const auto& [name, value] : json.items()) {
    SCOPED_TRACE(name);
    // Angle triples are arrays too; without the name test they would be taken for points.
    if (value.is_array() && !name.ends_with("_dms")) {  // a corner or a centre: [x, y]
      ASSERT_LT(point_at, solution.points.size());
      const figurometer::Point& point = solution.points[point_at++];
      EXPECT_EQ(point.name, name);
      // A degenerate triangle's far centre is not finite: null in the JSON.
      for (const auto& [coordinate, shown] : {std::pair{point.x, value[0]}, {point.y, value[1]}}) {
        // Tested before the value is read, because get<double> on a JSON null throws.
        if (shown.is_null()) {
          EXPECT_FALSE(std::isfinite(coordinate)) << coordinate;
        } else {
          EXPECT_EQ(coordinate, shown.get<double>());
        }
      }
      continue;
    }
    if (value.is_string()) {
      ASSERT_LT(text_at, solution.texts.size());
      EXPECT_EQ(solution.texts[text_at].name, name);
      EXPECT_EQ(solution.texts[text_at++].text, value.get<std::string>());
      continue;
    }
    if (name.ends_with("_dms")) {
      ASSERT_GT(at, 0u);
      // `at` is already past the angle: in a triangle A is quantities[3], so `at` is 4 when
      // "A_dms" comes. It does not move here, as a triple is not a quantity of its own.
      const Quantity& angle = solution.quantities[at - 1];
      EXPECT_EQ(angle.name + "_dms", name);
      EXPECT_TRUE(angle.is_angle);
      using Triple = std::array<double, 3>;
      EXPECT_EQ(angle.dms, value.get<Triple>());
      continue;
    }
    ASSERT_LT(at, solution.quantities.size());
    const Quantity& q = solution.quantities[at++];
    EXPECT_EQ(q.name, name);
    if (value.is_null()) {
      EXPECT_FALSE(std::isfinite(q.value)) << q.value;
    } else {
      // No tolerance: the printed number must read back as the very double the API returns, so
      // rounded output would fail.
      EXPECT_EQ(q.value, value.get<double>());
    }
    // Looks one member ahead, so an angle without a triple fails, and so does a triple after a
    // plain number. The end test comes first because end() has no key to read.
    const bool angle_follows = std::next(json.find(name)) != json.end() &&
                               std::next(json.find(name)).key() == name + "_dms";
    EXPECT_EQ(q.is_angle, angle_follows);
  }
  // The loop shows that each JSON member has its counterpart; these totals show the reverse, that
  // the API returned nothing the JSON lacks.
  EXPECT_EQ(at, solution.quantities.size());
  EXPECT_EQ(text_at, solution.texts.size());
  EXPECT_EQ(point_at, solution.points.size());
}

// Sends the whole file through one `--batch` run, then asks the API each answered question again
// on its own.
TEST(GeometryApi, EveryFigureLineMatchesTheBatch) {
  std::ifstream file(FIGUROMETER_TEST_DATA "/every_figure_batch.txt");
  ASSERT_TRUE(file) << "every_figure_batch.txt";
  std::vector<std::string> lines;
  std::stringstream all;
  for (std::string line; std::getline(file, line);) {
    // Blank and comment lines are kept as well, because answers carry a line number counted from
    // 1: "line" 3 is lines[2].
    lines.push_back(line);
    all << line << '\n';
  }
  const testing_support::Solved batch = testing_support::run_solve({"--batch"}, all.str());
  std::istringstream answers(batch.out);
  std::size_t compared = 0;
  for (std::string text; std::getline(answers, text);) {
    // The ordered type keeps members as written; plain json would sort them by key and break the
    // walk by position in expect_same.
    const auto json = nlohmann::ordered_json::parse(text);
    const std::string& question = lines.at(json["line"].get<std::size_t>() - 1);
    SCOPED_TRACE(question);
    const Answer answer = figurometer::solve(question);
    ++compared;
    if (json.contains("error")) {
      EXPECT_EQ(answer.error, json["error"].get<std::string>());
      continue;
    }
    ASSERT_TRUE(answer.solved()) << answer.error;
    if (json.contains("result")) {
      ASSERT_EQ(answer.solutions.size(), 1u);
      expect_same(json["result"], answer.solutions[0]);
    } else {
      ASSERT_EQ(answer.solutions.size(), json["solutions"].size());
      for (std::size_t i = 0; i < answer.solutions.size(); ++i) {
        expect_same(json["solutions"][i], answer.solutions[i]);
      }
    }
  }
  // Every question of the file answered, none dropped.
  const auto asks = [](const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] != '#';
  };
  // The loop above visits only what the batch printed, so empty output would pass it; this count
  // requires an answer for each line that is neither blank nor a '#' comment.
  EXPECT_EQ(compared, static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), asks)));
}

}  // namespace
