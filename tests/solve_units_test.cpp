// `solve` in units: every quantity of every figure scales as what it measures, and the options
// that choose the answer's units.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "catalogue/quantities.h"
#include "solve_support.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// `line` with each value typed in centimetres, square or cubic centimetres as it measures;
// angles and counts as they are.
std::string in_centimetres(const std::string& line) {
  std::string typed;
  for (const std::string& word : words_of(line)) {
    const std::size_t equals = word.find('=');
    std::string suffix;
    if (equals != std::string::npos) {
      const auto dimension = catalogue::dimension_of(word.substr(0, equals));
      if (dimension == units::Dimension::length) suffix = "cm";
      if (dimension == units::Dimension::area) suffix = "cm2";
      if (dimension == units::Dimension::volume) suffix = "cm3";
    }
    typed += (typed.empty() ? "" : " ") + word + suffix;
  }
  return typed;
}

std::vector<json> answers_of(const std::string& text) {
  std::vector<json> answers;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) answers.push_back(json::parse(line));
  return answers;
}

// The power of a length a quantity named `name` is: 1 for a length, 2 for an area, 3 for a
// volume, 0 for an angle or a count.
int power_of(const std::string& name) {
  const auto dimension = catalogue::dimension_of(name);
  if (dimension == units::Dimension::length) return 1;
  if (dimension == units::Dimension::area) return 2;
  if (dimension == units::Dimension::volume) return 3;
  return 0;
}

// The same questions answered in centimetres and in metres: a quantity the table calls a length
// must come out a hundred times smaller in metres, an area ten thousand, a volume a million, an
// angle or a count the same. A quantity of the wrong dimension in the table is off by a factor
// of 100 or more. The batch holds ill-conditioned triangles and rectangles, where a value typed
// as 0.038 m (not a double exactly) moves the results in their seventh digit: each is compared
// to the scale of its solution, the largest length to its power.
TEST(Dimensions, EveryQuantityScalesAsWhatItMeasures) {
  std::ifstream file(std::string(FIGUROMETER_TEST_DATA) + "/every_figure_batch.txt");
  std::string questions;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line[0] != '#') questions += in_centimetres(line) + "\n";
  }
  const std::vector<json> cm = answers_of(run_solve({"--batch", "--unit", "cm"}, questions).out);
  const std::vector<json> m = answers_of(run_solve({"--batch", "--unit", "m"}, questions).out);
  ASSERT_EQ(cm.size(), m.size());
  int checked = 0;
  for (std::size_t i = 0; i < cm.size(); ++i) {
    if (cm[i].contains("error")) continue;
    ASSERT_EQ(cm[i]["unit"], "cm");
    ASSERT_EQ(m[i]["unit"], "m");
    const json parts_cm =
        cm[i].contains("result") ? json::array({cm[i]["result"]}) : cm[i]["solutions"];
    const json parts_m =
        m[i].contains("result") ? json::array({m[i]["result"]}) : m[i]["solutions"];
    ASSERT_EQ(parts_cm.size(), parts_m.size()) << cm[i];
    for (std::size_t s = 0; s < parts_cm.size(); ++s) {
      double scale = 0;  // the largest length, in metres
      for (const auto& [name, value] : parts_cm[s].items()) {
        if (value.is_number() && power_of(name) == 1) {
          scale = std::max(scale, value.get<double>() / 100);
        }
      }
      for (const auto& [name, value] : parts_cm[s].items()) {
        if (!value.is_number()) continue;
        // A flat triangle's circumradius is infinite (null) or vast by the last bit of its sides,
        // which the two units round differently: there is nothing to scale.
        if (name == "circumradius" && parts_m[s][name].is_null()) continue;
        const int power = power_of(name);
        const double expected = value.get<double>() / std::pow(100.0, power);
        const double tolerance = power == 0 ? 1e-5 : 1e-7 * std::pow(scale, power);
        EXPECT_NEAR(parts_m[s][name].get<double>(), expected, tolerance) << name << " in " << cm[i];
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 300);
}

struct OptionCase {
  const char* name;
  std::string args;
  std::string named;  // what the message names
};

void PrintTo(const OptionCase& c, std::ostream* os) {
  *os << c.args;
}

class BadUnitOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(BadUnitOptions, AreRefusedWithStatusTwoNamingTheWord) {
  const OptionCase& c = GetParam();
  const Solved solved = run_solve(words_of(c.args));
  EXPECT_EQ(solved.status, 2);
  EXPECT_EQ(solved.out, "");
  EXPECT_EQ(std::count(solved.err.begin(), solved.err.end(), '\n'), 1) << solved.err;
  EXPECT_NE(solved.err.find(c.named), std::string::npos) << solved.err;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BadUnitOptions, ::testing::Values(
    OptionCase{"unknown", "--unit parsec circle radius=1", "not 'parsec'"},
    OptionCase{"area", "--unit m2 circle radius=1", "not 'm2'"},
    OptionCase{"angle", "--unit=rad circle radius=1", "not 'rad'"},
    OptionCase{"missing", "circle radius=1 --unit", "none given"},
    OptionCase{"volume_length", "--volume-unit m circle radius=1m", "not 'm'"},
    OptionCase{"volume_without_lengths", "--volume-unit l cube side=2", "--volume-unit l needs"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(UnitOptions, TakeTheirValueAfterAnEqualsSignOrAsTheNextWord) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--json", "--unit", "mm", "circle", "radius=1in"},
        std::vector<std::string>{"--json", "circle", "radius=1in", "--unit=mm"}}) {
    const Solved solved = run_solve(args);
    ASSERT_EQ(solved.status, 0) << solved.err;
    const json answer = json::parse(solved.out);
    EXPECT_EQ(answer["unit"], "mm");
    EXPECT_EQ(answer["given"]["radius"], 25.4);
  }
}

}  // namespace
