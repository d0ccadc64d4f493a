/*
 * Turns words such as "rectangle length=3 width=4" into a Question that can be run, or into one
 * line saying why they can't be. read_question finds the figure, then matches each NAME=VALUE word
 * to a given and sets that given's bit, bit i standing for the figure's given i. Once every word
 * is read, the gathered bits pick a menu choice, or for the triangle the givens' quantities pick
 * an arrangement. The answers are built last, so they are filled only for a question that has
 * passed every check.
 */
#include "core/question.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "console/command_line.h"
#include "triangle/triangle_screen.h"

namespace core {
namespace {

using console::quoted;

std::string figure_names() {
  std::string names;
  for (const Figure& figure : figures()) {
    names += (names.empty() ? "" : ", ") + std::string(figure.name);
  }
  return names;
}

std::string takes(const Figure& figure) {
  return std::string(figure.name) + " takes " + std::string(figure.takes);
}

// The names of the givens in `bits`, "a, b and c".
std::string names_of(const Figure& figure, unsigned bits) {
  // Collected before joining, because the separator depends on which name comes last: 0b111 on the
  // box gives "length, width and height".
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < figure.givens.size(); ++i) {
    if (bits & (1u << i)) names.push_back(figure.givens[i].name);
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
  }
  return text;
}

// The menu choice that takes exactly the givens `bits`, or why none does: givens missing from
// the nearest choice, or too many for it.
const MenuChoice* choice_taking(const Figure& figure, unsigned bits, std::string& error) {
  // No bits would pass as part of the first choice below, and the message would then list that
  // choice's givens as if they alone were accepted.
  if (bits == 0) {
    error = takes(figure) + ": nothing given";
    return nullptr;
  }
  for (const MenuChoice& choice : figure.choices) {
    if (choice.givens == bits) return &choice;
  }
  // A choice that holds all of `bits` and more: a rectangle with only a length (0b0001) first
  // meets 0b0011, so the message is "width missing".
  for (const MenuChoice& choice : figure.choices) {
    if ((choice.givens & bits) == bits) {
      error = takes(figure) + ": " + names_of(figure, choice.givens & ~bits) + " missing";
      return nullptr;
    }
  }
  // The reverse, a choice wholly inside `bits`: a rectangle with length, width and area (0b0111)
  // first meets 0b0011, so "area too many".
  for (const MenuChoice& choice : figure.choices) {
    if ((choice.givens & bits) == choice.givens) {
      error = takes(figure) + ": " + names_of(figure, bits & ~choice.givens) + " too many";
      return nullptr;
    }
  }
  // Neither holds for a cylinder given radius and diameter (0b011): both its choices want the
  // height, and neither fits inside the other way round.
  error = takes(figure) + ", not " + names_of(figure, bits);
  return nullptr;
}

// The triangle screen solves any three givens its table of combinations holds.
const MenuChoice* triangle_choice(const Figure& figure, const Question& question, int& arrangement,
                                  std::string& error) {
  // The count must be settled before the copy below, which writes one element per given into an
  // array of three.
  const std::size_t count = question.givens.size();
  if (count != 3) {
    error = takes(figure) + ": " + std::to_string(count) + " given";
    return nullptr;
  }
  std::array<double worksheet::Worksheet::*, 3> quantities{};
  std::transform(question.givens.begin(), question.givens.end(), quantities.begin(),
                 [](const QuestionGiven& g) { return g.given->quantity; });
  const std::optional<int> solved = triangle::arrangement_for(quantities);
  if (!solved) {
    error = takes(figure) + ": three angles determine no triangle";
    return nullptr;
  }
  arrangement = *solved;
  return &figure.choices.front();
}

// `bit` is written only when the name is found; the match is exact, so the triangle's "a" is not
// its "A".
const Given* given_named(const Figure& figure, std::string_view name, unsigned& bit) {
  for (std::size_t i = 0; i < figure.givens.size(); ++i) {
    if (figure.givens[i].name == name) {
      bit = 1u << i;
      return &figure.givens[i];
    }
  }
  return nullptr;
}

}  // namespace

std::string figure_list() {
  std::string list;
  for (const Figure& figure : figures()) {
    std::string name(figure.name);
    // Pads short names so the second column lines up; the max keeps a longer name from being cut.
    name.resize(std::max<std::size_t>(name.size(), 11), ' ');
    list += "  " + name + std::string(figure.takes) + "\n";
  }
  return list;
}

// Clears the choice and answers of an earlier call but keeps `givens`, whose elements are
// overwritten in place. After an error the question may be half filled, leftovers included, so it
// may be run only when "" came back.
std::string read_question(std::span<const std::string_view> words, Question& question) {
  question.figure = nullptr;
  question.choice = nullptr;
  question.arrangement = 0;
  question.answers.clear();
  if (words.empty()) return "no figure given (figures: " + figure_names() + ")";
  const Figure* figure = find_figure(words[0]);
  if (figure == nullptr) {
    return "unknown figure " + quoted(words[0]) + " (figures: " + figure_names() + ")";
  }
  question.figure = figure;

  unsigned bits = 0;
  std::size_t count = 0;
  for (std::string_view word : words.subspan(1)) {
    // The first '=' splits the word, so a further one belongs to the value, and "=5" is looked up
    // as an empty name.
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
      return quoted(word) + " is not NAME=VALUE (" + takes(*figure) + ")";
    }
    const std::string_view name = word.substr(0, equals);
    const std::string_view value = word.substr(equals + 1);
    unsigned bit = 0;
    const Given* given = given_named(*figure, name, bit);
    if (given == nullptr) {
      return std::string(figure->name) + " has no " + quoted(name) + " (" + takes(*figure) + ")";
    }
    // The triangle relies on this too: its check counts the givens, so "x=3 x=3 y=4" would
    // otherwise pass as three.
    if (bits & bit) return quoted(name) + " is given twice";
    bits |= bit;
    if (question.givens.size() <= count) question.givens.emplace_back();
    QuestionGiven& typed = question.givens[count++];
    typed.given = given;
    const std::string wrong = type_value(value, given->kind, typed.typed);
    if (!wrong.empty()) return quoted(word) + ": " + wrong;
    typed.typed.keys.insert(0, given->before);
  }
  // Drops what a longer earlier question left behind, three triangle givens before a single circle
  // one, say. It has to come before triangle_choice, which reads the size.
  question.givens.resize(count);

  std::string error;
  question.choice = figure->by_triangle_dispatch
                        ? triangle_choice(*figure, question, question.arrangement, error)
                        : choice_taking(*figure, bits, error);
  if (question.choice == nullptr) return error;
  for (const QuestionGiven& typed : question.givens) {
    // The cue is pointed to, not copied: it lives in the catalogue, which lasts as long as the
    // program.
    question.answers.push_back({&typed.given->cue, typed.typed.keys});
  }
  return "";
}

}  // namespace core
