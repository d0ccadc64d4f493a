// A triangle's kinds by its largest angle and by its sides, as `solve` answers them: from the
// typed decimals wherever they decide exactly, otherwise as the sheet shows the largest angle.
#include "catalogue/triangle_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/answer.h"
#include "catalogue/question.h"

namespace {

using Kinds = std::vector<std::pair<std::string, std::string>>;

// The kinds of each solution of `text` (the givens after "triangle").
Kinds kinds_of(const std::string& text) {
  std::vector<std::string> owned = {"triangle"};
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    owned.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  const std::vector<std::string_view> words(owned.begin(), owned.end());
  catalogue::Question question;
  EXPECT_EQ(catalogue::read_question(words, question), "") << text;
  catalogue::Answer answer;
  catalogue::answer_question(question, answer);
  EXPECT_EQ(answer.error, "") << text;
  Kinds kinds;
  for (int i = 0; i < catalogue::solution_count(question, answer); ++i) {
    const calculations::TriangleMeasures& m = answer.solution.measures[static_cast<std::size_t>(i)];
    kinds.emplace_back(calculations::angle_kind_name(m.kind),
                       calculations::sides_kind_name(m.sides_kind));
  }
  return kinds;
}

struct KindCase {
  const char* question;
  Kinds kinds;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.question;
}

class TriangleKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(TriangleKinds, AgreeWithTheTypedDecimalsAndTheSheet) {
  EXPECT_EQ(kinds_of(GetParam().question), GetParam().kinds);
}

const std::pair<std::string, std::string> acute_scalene{"acute", "scalene"},
    right_scalene{"right", "scalene"}, obtuse_scalene{"obtuse", "scalene"};

INSTANTIATE_TEST_SUITE_P(
    Table, TriangleKinds,
    ::testing::Values(
        // Two computed sides a part in 1e26 apart are not equal, and the angle shown as
        // 144°10′ is obtuse.
        KindCase{"x=31.02463 y=1000000000000000000000000031 A=35:50", {obtuse_scalene}},
        // Two typed sides and the angle between them: the third equals neither.
        KindCase{"y=0.0000000000009 z=522.9 C=91:33", {obtuse_scalene}},
        KindCase{"x=520.743 A=60 z=520.7429999999995", {acute_scalene, obtuse_scalene}},
        // Three typed sides by their squares: 42.34^2 = 42.3^2 + 1.84^2 exactly.
        KindCase{"x=42.34 y=42.3 z=1.84", {right_scalene}},
        KindCase{"x=0.3 y=0.4 z=0.5", {right_scalene}},
        KindCase{"x=3e50 y=4e50 z=5e50", {right_scalene}},
        KindCase{"x=3e-50 y=4e-50 z=5e-50", {right_scalene}},
        KindCase{"x=2 y=3 z=4", {obtuse_scalene}},
        // 90°0′0.0000″ shown, a part in 1e11 off a right angle either way.
        KindCase{"x=3 y=4 z=5.00000000005", {obtuse_scalene}},
        KindCase{"x=3 y=4 z=4.99999999995", {acute_scalene}},
        KindCase{"x=5 y=5 z=5", {{"acute", "equilateral"}}},
        KindCase{"x=1 y=1 z=2", {{"obtuse", "isosceles"}}},
        // Base angles shown as 90°0′0.0000″, and a longest side a hair longer than the other
        // (the same double).
        KindCase{"x=1 y=1 z=1e-300", {{"acute", "isosceles"}}},
        KindCase{"x=1.00000000000000000001 y=1 z=0.00000000001", {obtuse_scalene}},
        // Typed decimals that read as the same double are still unequal sides.
        KindCase{"x=0.30000000000000001 y=0.3 z=0.5", {obtuse_scalene}},
        // Units: sides typed equal in different units.
        KindCase{"x=3ft y=36in z=1m", {{"acute", "isosceles"}}},
        KindCase{"x=1m y=1 z=120cm", {{"acute", "isosceles"}}},
        // A typed angle against 90 degrees as typed, though its seconds show 0.0000 or 60.0000.
        KindCase{"x=3 y=4 A=90", {right_scalene}},
        KindCase{"x=3 y=4 A=90:0:0.00001", {obtuse_scalene}},
        KindCase{"x=3 y=4 A=89:59:59.99999", {acute_scalene}},
        // Two sides and the angle between: the right angle at 60 degrees, equal sides.
        KindCase{"x=2 y=1 A=60", {right_scalene}},
        KindCase{"x=1 y=1 A=60", {{"acute", "equilateral"}}},
        KindCase{"x=1 y=1 A=0:0:0.0000000001", {{"acute", "isosceles"}}},
        // Two angles: the rest to 180 degrees exactly, the sides facing equal angles equal.
        KindCase{"z=1 A=30 B=60", {right_scalene}},
        KindCase{"x=1 A=45:0:0.00001 B=44:59:59.99999", {right_scalene}},
        KindCase{"x=1 A=45 B=44:59:59.99999", {obtuse_scalene}},
        KindCase{"x=10 A=179:59:58 B=0:0:1", {{"obtuse", "isosceles"}}},
        KindCase{"z=5 A=60 B=60", {{"acute", "equilateral"}}},
        // Two sides and an angle facing one: the tangent, equal sides, two triangles.
        KindCase{"x=2 A=30 z=1", {right_scalene}},
        KindCase{"x=1 z=1 A=45", {{"right", "isosceles"}}},
        KindCase{"x=1 z=1 A=44:59:59.99999", {{"obtuse", "isosceles"}}},
        KindCase{"x=1 A=60 z=1", {{"acute", "equilateral"}}},
        KindCase{"x=10 A=30 z=6", {obtuse_scalene, obtuse_scalene}}),
    [](const auto& p) {
      std::string name;
      for (char c : std::string_view(p.param.question)) {
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
      }
      return name + "_" + std::to_string(p.index);
    });

}  // namespace
