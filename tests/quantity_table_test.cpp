// The quantity table: every name a figure takes or an answer shows is described there once, so
// no quantity can take or show a unit it does not measure.
#include "catalogue/quantities.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "catalogue/answer.h"
#include "catalogue/figures.h"
#include "catalogue/question.h"
#include "solve_support.h"

namespace {

// Uses EXPECT and not ASSERT, so a walk goes on after a missing name and one run lists them all,
// each with the place that uses it.
void expect_described(std::string_view name, const std::string& where) {
  EXPECT_NE(catalogue::find_quantity(name), nullptr) << name << " (" << where << ")";
}

// Two passes are needed: an older name may clash with a current name further down the table, so
// every current name has to be collected before the first older one is looked up.
TEST(QuantityTable, NamesEachQuantityOnceAndNoOlderNameIsAName) {
  std::set<std::string_view> names;
  for (const catalogue::QuantityRecord& record : catalogue::quantity_table()) {
    EXPECT_TRUE(names.insert(record.name).second) << record.name << " twice";
  }
  for (const catalogue::QuantityRecord& record : catalogue::quantity_table()) {
    if (record.older_name.empty()) continue;
    EXPECT_EQ(names.count(record.older_name), 0u) << record.older_name;
    EXPECT_EQ(catalogue::current_name(record.older_name), record.name);
  }
  // A name that is already current comes back unchanged.
  EXPECT_EQ(catalogue::current_name("radius"), "radius");
}

// Goes down from each figure through its choices to their givens and to the rows of their sheets,
// where a row can hold several quantities, each checked by its JSON key. The triangle's givens
// stand in a table of their own and need a separate loop.
TEST(QuantityTable, DescribesEveryGivenAndEverySheetQuantity) {
  for (const catalogue::Figure& figure : catalogue::figure_table()) {
    for (const catalogue::Choice& choice : figure.choices) {
      for (const catalogue::Given* given : choice.givens) {
        expect_described(given->name, std::string(figure.name) + "'s given");
      }
      for (const catalogue::Row& row : choice.sheet->rows) {
        for (const catalogue::Quantity& q : row.quantities) {
          expect_described(q.json, std::string(figure.name) + "'s sheet");
        }
      }
    }
  }
  for (const catalogue::TriangleGiven& given : catalogue::triangle_givens()) {
    expect_described(given.name, "the triangle's given");
  }
}

// Every quantity an answer of the every-figure batch shows, the triangle's full solution and
// points too.
struct Visitor {
  // The batch line being answered, named in a failure. It has to be set before each walk.
  std::string line;
  // Holds copies of the names, so it does not depend on how long the views passed in stay valid.
  std::set<std::string> seen;
  void check(std::string_view name) {
    expect_described(name, line);
    seen.emplace(name);
  }
  // The numbers are ignored here and below: only the name that comes with each one is under test.
  void value(std::string_view name, double) { check(name); }
  void angle(std::string_view name, double, const std::array<double, 3>&) { check(name); }
  void text(std::string_view name, std::string_view) { check(name); }
  void point(std::string_view name, const calculations::PlanePoint&) { check(name); }
};

TEST(QuantityTable, DescribesEveryQuantityAnAnswerShows) {
  std::ifstream file(FIGUROMETER_TEST_DATA "/every_figure_batch.txt");
  // Without the file the loop would not run at all, so the test stops here.
  ASSERT_TRUE(file);
  Visitor visitor;
  for (std::string line; std::getline(file, line);) {
    const std::vector<std::string> words = testing_support::words_of(line);
    // The views point into `words`, which must live as long as they are used.
    const std::vector<std::string_view> views(words.begin(), words.end());
    catalogue::Question question;
    // An empty text means the question was read. Lines that are no question, and answers with an
    // error, are passed over because they show no quantities.
    if (!catalogue::read_question(views, question).empty()) continue;
    catalogue::Answer answer;
    catalogue::answer_question(question, answer);
    if (!answer.error.empty()) continue;
    visitor.line = line;
    // One question can have more than one solution, and each is walked for its quantities and its
    // points.
    for (int i = 0; i < catalogue::solution_count(question, answer); ++i) {
      catalogue::each_quantity(question, answer, i, visitor);
      catalogue::each_point(question, answer, i, visitor);
    }
  }
  // The walk reached the triangle's full solution and the solids.
  EXPECT_EQ(visitor.seen.count("bisector_C"), 1u);
  // Since lines can be skipped, these names prove that the walk did reach the answers and did not
  // pass by checking nothing.
  EXPECT_EQ(visitor.seen.count("lateral_surface"), 1u);
  EXPECT_EQ(visitor.seen.count("orthocenter"), 1u);
}

// An angle given in radians is still an angle. An empty result comes back both for "sides" and for
// a misspelt name, so by itself it does not tell the two apart.
TEST(QuantityTable, GivesUnitsOnlyToWhatHasThem) {
  EXPECT_EQ(catalogue::dimension_of("radius"), units::Dimension::length);
  EXPECT_EQ(catalogue::dimension_of("surface"), units::Dimension::area);
  EXPECT_EQ(catalogue::dimension_of("volume"), units::Dimension::volume);
  EXPECT_EQ(catalogue::dimension_of("C_rad"), units::Dimension::angle);
  EXPECT_EQ(catalogue::dimension_of("sides"), std::nullopt);
  EXPECT_EQ(catalogue::dimension_of("kind"), std::nullopt);
  // A name no figure uses is no length.
  EXPECT_EQ(catalogue::dimension_of("radiuss"), std::nullopt);
}

}  // namespace
