/*
 * Gathers the words that the three script writers turn into shell text. The commands and options
 * are fixed here, while units, figures and givens are read from their tables in one pass by
 * `completion_words`. `joined` and `valued_names` then flatten the lists with whatever separator
 * the shell's syntax needs. The lists hold views, not copies, so the names' storage must outlive
 * them.
 */
#include "completion_words.h"

#include <algorithm>

#include "catalogue/figures.h"
#include "catalogue/question.h"
#include "units/unit_table.h"

namespace {

// Every given any choice of `figure` takes, menu and derived choices alike: `solve` takes each.
std::vector<std::string_view> givens_of(const catalogue::Figure& figure) {
  std::vector<std::string_view> names;
  for (const catalogue::Choice& choice : figure.choices) {
    for (const catalogue::Given* given : choice.givens) {
      if (std::find(names.begin(), names.end(), given->name) == names.end()) {
        names.push_back(given->name);
      }
    }
  }
  return names;
}

}  // namespace

CompletionWords completion_words() {
  // An option that takes a value also belongs in `valued_options` or `file_options`, or the
  // scripts would read its value as the figure's name.
  CompletionWords words{
      {"solve", "--help", "--version"},
      {"--json", "--batch", "--first-line", "--svg", "--unit", "--volume-unit", "--decimals",
       "--inch-fraction", "--steps", "--help"},
      {},
      {{"--unit", {}},
       {"--volume-unit", {}},
       {"--decimals", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
       {"--inch-fraction", {"2", "4", "8", "16", "32", "64"}},
       {"--first-line", {}}},
      {"--svg"}};
  // The answer's unit is a length's, or feet and inches; the added volume any volume's.
  std::vector<std::string_view>& lengths = words.valued_options[0].words;
  // Both references rely on the order of the entries above, and hold only while `valued_options`
  // does not grow.
  std::vector<std::string_view>& volumes = words.valued_options[1].words;
  for (const units::Unit& unit : units::unit_table()) {
    if (unit.dimension == units::Dimension::length) lengths.push_back(unit.name);
    if (unit.dimension == units::Dimension::volume) volumes.push_back(unit.name);
  }
  lengths.push_back("ft-in");
  for (const catalogue::Figure& figure : catalogue::figure_table()) {
    words.figures.push_back({figure.name, givens_of(figure)});
  }
  // The triangle is solved apart from the table; its givens stand beside it.
  CompletionList triangle{catalogue::triangle_name, {}};
  for (const catalogue::TriangleGiven& given : catalogue::triangle_givens()) {
    triangle.words.push_back(given.name);
  }
  words.figures.push_back(triangle);
  return words;
}

std::string joined(const std::vector<std::string_view>& words, std::string_view between) {
  std::string text;
  for (std::string_view word : words) {
    // The separator goes before each word but the first, so "2" and "4" with "|" give "2|4", and
    // no words give an empty text.
    if (!text.empty()) text += between;
    text += word;
  }
  return text;
}

std::string valued_names(const CompletionWords& words, std::string_view between) {
  std::vector<std::string_view> names;
  for (const CompletionList& option : words.valued_options) names.push_back(option.name);
  return joined(names, between);
}
