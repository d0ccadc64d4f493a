// The public API: a question read and answered as `solve` reads and answers it, its solutions'
// quantities gathered as solve's JSON writes them.
#include "figurometer/geometry.h"

#include "catalogue/answer.h"
#include "catalogue/figures.h"
#include "catalogue/question.h"
#include "catalogue/steps.h"

namespace figurometer {
namespace {

// Each quantity of one solution, appended as it comes.
struct Gather {
  // Refers to an element of the answer's own vector, so that vector must not grow while a Gather
  // is in use.
  Solution& solution;
  void value(std::string_view name, double value) {
    solution.quantities.push_back({std::string(name), value, false, {}});
  }
  // The triple is kept as handed over, not worked out again from `degrees`, so the two may differ
  // by the sheet's rounding.
  void angle(std::string_view name, double degrees, const std::array<double, 3>& triple) {
    solution.quantities.push_back({std::string(name), degrees, true, triple});
  }
  void text(std::string_view name, std::string_view word) {
    solution.texts.push_back({std::string(name), std::string(word)});
  }
  void point(std::string_view name, const calculations::PlanePoint& p) {
    solution.points.push_back({std::string(name), p.x, p.y});
  }
};

}  // namespace

Answer solve(std::string_view question, const Options& options) {
  std::vector<std::string_view> words;
  // The words are views into `question`, whose text has to stay in place while they are read.
  catalogue::split_words(question, words);
  catalogue::Question read;
  Answer answer;
  answer.error = catalogue::read_question(words, read);
  // An empty error counts as solved, so here this asks only whether the words could be read; there
  // are no solutions yet.
  if (!answer.solved()) return answer;
  catalogue::Answer answered;
  catalogue::answer_question(read, answered);
  answer.error = answered.error;
  answer.reason = answered.reason;
  // A well-formed question can still be refused once its values are worked with, as a cone of
  // radius 0 is.
  if (!answer.solved()) return answer;
  const int count = catalogue::solution_count(read, answered);
  // Sized once before the loop, because each pass holds references into the vector that a later
  // growth would leave dangling.
  answer.solutions.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Solution& solution = answer.solutions[static_cast<std::size_t>(i)];
    Gather gather{solution};
    catalogue::each_quantity(read, answered, i, gather);
    catalogue::each_point(read, answered, i, gather);
    if (!options.steps) continue;
    std::vector<catalogue::Step> steps;
    catalogue::answer_steps(read, answered, i, steps);
    // Taken by non-const reference so the strings can be moved out; `steps` belongs to this pass
    // and is dropped after it.
    for (catalogue::Step& step : steps) {
      solution.steps.push_back({std::move(step.quantity), std::move(step.formula),
                                std::move(step.expression), std::move(step.note), step.value,
                                step.has_value});
    }
  }
  return answer;
}

std::vector<std::string> figures() {
  std::vector<std::string> names;
  for (const catalogue::Figure& figure : catalogue::figure_table()) {
    names.emplace_back(figure.name);
  }
  // The triangle has no entry in the figure table, so its name is added by hand, last.
  names.emplace_back(catalogue::triangle_name);
  return names;
}

}  // namespace figurometer
