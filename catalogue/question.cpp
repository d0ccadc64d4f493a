#include "catalogue/question.h"

#include <algorithm>
#include <array>
#include <optional>

#include "catalogue/quantities.h"
#include "text/messages.h"

namespace catalogue {
namespace {

using text::quoted;
using worksheet::Worksheet;
using enum ValueKind;

constexpr std::string_view triangle_takes =
    "three of x, y, z (sides) and A, B, C (angles), a side among them";
constexpr std::string_view triangle_measure_takes =
    "one of area, perimeter, altitude_x, altitude_y, altitude_z, median_x, median_y, median_z, "
    "bisector_A, bisector_B, bisector_C, inradius and circumradius with two of x, y, z, A, B, C";
constexpr std::string_view triangle_corners_takes = "its corners A_xy, B_xy and C_xy, each X,Y";

// Whether `a` becomes `b` by one edit: a character inserted, dropped or changed, or two
// neighbours exchanged.
bool one_edit_apart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1 || a == b) return false;
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}

// ASCII's lowercase, as std::tolower in the "C" locale `solve` runs in, without a call for each
// character: every figure name is tried against the first word of each question.
char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_but_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char p, char q) { return ascii_lower(p) == ascii_lower(q); });
}

// ", did you mean 'NAME'?" for the first of `names` one edit from `typed`, or "". Every short
// name is one edit from any other, so those are offered only for a change of case.
template <class Names>
std::string did_you_mean(std::string_view typed, const Names& names) {
  for (std::string_view name : names) {
    const bool close = name.size() < 3 ? equal_but_case(typed, name) : one_edit_apart(typed, name);
    if (close) return ", did you mean '" + std::string(name) + "'?";
  }
  return "";
}

// Names as a list in words: "a, b and c".
std::string in_words(std::span<const std::string_view> names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
  }
  return text;
}

std::vector<std::string_view> all_figure_names() {
  std::vector<std::string_view> names;
  for (const Figure& figure : figure_table()) names.push_back(figure.name);
  names.push_back(triangle_name);
  return names;
}

std::string figure_names() {
  std::string names;
  for (std::string_view name : all_figure_names()) {
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  return names;
}

std::string takes(std::string_view name, std::string_view what) {
  return std::string(name) + " takes " + std::string(what);
}

std::string takes(const Figure& figure) {
  return takes(figure.name, figure.takes);
}

// The figure's given names, each once, in the order its choices first take them.
std::vector<const Given*> distinct_givens(const Figure& figure) {
  std::vector<const Given*> all;
  for (const Choice& choice : figure.choices) {
    for (const Given* given : choice.givens) {
      const bool seen = std::any_of(all.begin(), all.end(),
                                    [&](const Given* g) { return g->name == given->name; });
      if (!seen) all.push_back(given);
    }
  }
  return all;
}

// Bit i stands for the figure's distinct given i.
using Bits = unsigned;

Bits bits_of(const std::vector<const Given*>& all, const Choice& choice) {
  Bits bits = 0;
  for (const Given* given : choice.givens) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i]->name == given->name) bits |= 1u << i;
    }
  }
  return bits;
}

// A figure's distinct givens and the bits of each of its choices, in the choices' order: made
// once for every figure of the table.
struct FigureIndex {
  std::vector<const Given*> all;
  std::vector<Bits> choice_bits;
};

const FigureIndex& index_of(const Figure& figure) {
  static const std::vector<FigureIndex> indexes = [] {
    std::vector<FigureIndex> made;
    for (const Figure& f : figure_table()) {
      FigureIndex index{distinct_givens(f), {}};
      for (const Choice& choice : f.choices) {
        index.choice_bits.push_back(bits_of(index.all, choice));
      }
      made.push_back(std::move(index));
    }
    return made;
  }();
  return indexes[static_cast<std::size_t>(&figure - figure_table().data())];
}

// The names of the givens in `bits`, "a, b and c".
std::string names_of(const std::vector<const Given*>& all, Bits bits) {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (bits & (1u << i)) names.push_back(all[i]->name);
  }
  return in_words(names);
}

// The givens of a choice, "volume and height".
std::string givens_of(const Choice& choice) {
  std::vector<std::string_view> names;
  for (const Given* given : choice.givens) names.push_back(given->name);
  return in_words(names);
}

// The menu choice that takes exactly the givens `bits`, or why none does: givens missing from
// the nearest choice, or too many for it.
const Choice* choice_taking(const Figure& figure, const FigureIndex& index, Bits bits,
                            std::string& error) {
  if (bits == 0) {
    error = takes(figure) + ": nothing given";
    return nullptr;
  }
  const std::vector<Bits>& choices = index.choice_bits;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == bits) return &figure.choices[i];
  }
  for (const Bits taken : choices) {
    if ((taken & bits) == bits) {
      error = takes(figure) + ": " + names_of(index.all, taken & ~bits) + " missing";
      return nullptr;
    }
  }
  for (const Bits taken : choices) {
    if ((taken & bits) == taken) {
      error = takes(figure) + ": " + names_of(index.all, bits & ~taken) + " too many";
      return nullptr;
    }
  }
  error = takes(figure) + ", not " + names_of(index.all, bits);
  return nullptr;
}

// Splits NAME=VALUE; false when there is no "=".
bool split_word(std::string_view word, std::string_view& name, std::string_view& value) {
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos) return false;
  name = word.substr(0, equals);
  value = word.substr(equals + 1);
  return true;
}

QuestionGiven& next_given(Question& question, std::size_t& count) {
  if (question.givens.size() <= count) question.givens.emplace_back();
  return question.givens[count++];
}

std::string read_figure_givens(const Figure& figure, std::span<const std::string_view> words,
                               Question& question) {
  const FigureIndex& index = index_of(figure);
  const std::vector<const Given*>& all = index.all;
  Bits bits = 0;
  std::size_t count = 0;
  for (std::string_view word : words) {
    std::string_view name, value;
    if (!split_word(word, name, value)) {
      return quoted(word) + " is not NAME=VALUE (" + takes(figure) + ")";
    }
    const std::string_view taken = current_name(name);
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Given* g) { return g->name == taken; });
    if (found == all.end()) {
      std::vector<std::string_view> names;
      for (const Given* g : all) names.push_back(g->name);
      return std::string(figure.name) + " has no " + quoted(name) + did_you_mean(name, names) +
             " (" + takes(figure) + ")";
    }
    const Bits bit = 1u << (found - all.begin());
    if (bits & bit) return quoted(name) + " is given twice";
    bits |= bit;
    QuestionGiven& typed = next_given(question, count);
    typed = QuestionGiven{(*found)->name, (*found)->kind,         *found,
                          nullptr,        std::move(typed.typed), std::move(typed.second)};
    const std::string wrong = type_measure(value, typed.kind, dimension_of(typed.name),
                                           (*found)->room, question.units, typed.typed);
    if (!wrong.empty()) return quoted(word) + ": " + wrong;
  }
  question.givens.resize(count);
  std::string error;
  question.choice = choice_taking(figure, index, bits, error);
  if (question.choice == nullptr) return error;
  // Each given as the choice takes it (a polygon's side is typed at the length's prompt).
  for (QuestionGiven& typed : question.givens) {
    for (const Given* given : question.choice->givens) {
      if (given->name == typed.name) typed.given = given;
    }
  }
  return "";
}

// A corner's value, "X,Y": two lengths, each with its sign.
std::string type_corner(std::string_view value, QuestionUnits& units, QuestionGiven& typed) {
  const std::size_t comma = value.find(',');
  if (comma == std::string_view::npos || value.find(',', comma + 1) != std::string_view::npos) {
    return "a corner is its two coordinates X,Y with a comma between (A_xy=1,2)";
  }
  const std::array<std::string_view, 2> parts = {value.substr(0, comma), value.substr(comma + 1)};
  const std::array<TypedValue*, 2> into = {&typed.typed, &typed.second};
  for (std::size_t i = 0; i < 2; ++i) {
    std::string_view part = parts[i];
    const bool negative = part.starts_with('-');
    if (negative || part.starts_with('+')) part.remove_prefix(1);
    const std::string wrong =
        type_measure(part, decimal, units::Dimension::length, triangle_side_room, units, *into[i]);
    if (!wrong.empty()) return wrong;
    if (negative) into[i]->value = -into[i]->value;
  }
  return "";
}

// The index of a side (x, y, z) or an angle (A, B, C): 0, 1 or 2.
calculations::TrianglePart part_of(const QuestionGiven& g) {
  const bool angle = g.kind == ValueKind::angle;
  return {angle, g.name[0] - (angle ? 'A' : 'x'), 0};
}

// Why a question of other measures fixes no finite set of triangles, or "".
std::string tied_reason(const Question& question) {
  std::vector<std::string_view> names;
  std::vector<const QuestionGiven*> measures, parts;
  for (const QuestionGiven& g : question.givens) {
    names.push_back(g.name);
    (g.triangle_given->role == TriangleRole::measure ? measures : parts).push_back(&g);
  }
  const auto has = [&](std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  std::string relation;
  if (measures.size() == 1) {
    const calculations::TriangleMeasure m = measures[0]->triangle_given->measure;
    if (calculations::measure_tied(m, part_of(*parts[0]), part_of(*parts[1]))) {
      const bool angle_first = parts[0]->kind == ValueKind::angle;
      const std::string side(parts[angle_first ? 1 : 0]->name);
      const std::string angle(parts[angle_first ? 0 : 1]->name);
      relation = m.kind == calculations::MeasureKind::circumradius
                     ? side + " = 2 circumradius sin " + angle
                     : std::string(measures[0]->name) + " = " + side + " sin " + angle;
    }
  } else if (has("area") && has("perimeter") && has("inradius")) {
    relation = "area = inradius perimeter / 2";
  } else if (has("area")) {
    for (std::string_view side : {"x", "y", "z"}) {
      const std::string altitude = "altitude_" + std::string(side);
      if (has(side) && has(altitude))
        relation = "area = " + std::string(side) + " " + altitude + " / 2";
    }
  }
  if (relation.empty()) return "";
  return in_words(names) + " fix no finite set of triangles: " + relation +
         " ties them, so they fit none or infinitely many";
}

// A question that names another measure or a corner: one measure with two sides or angles, or
// the three corners.
std::string check_other_form(Question& question) {
  const auto count = [&](TriangleRole role) {
    return std::count_if(question.givens.begin(), question.givens.end(),
                         [&](const QuestionGiven& g) { return g.triangle_given->role == role; });
  };
  const std::string given = ": " + std::to_string(question.givens.size()) + " given";
  if (count(TriangleRole::corner) > 0) {
    question.triangle_form = TriangleForm::corners;
    if (count(TriangleRole::corner) == 3 && question.givens.size() == 3) return "";
    std::vector<std::string_view> others;
    for (const QuestionGiven& g : question.givens) {
      if (g.triangle_given->role != TriangleRole::corner) others.push_back(g.name);
    }
    return takes(triangle_name, triangle_corners_takes) +
           (others.empty() ? given : ", not " + in_words(others) + " beside them");
  }
  question.triangle_form = TriangleForm::measure;
  if (question.givens.size() != 3) return takes(triangle_name, triangle_measure_takes) + given;
  if (std::string reason = tied_reason(question); !reason.empty()) return reason;
  if (count(TriangleRole::measure) > 1) {
    std::vector<std::string_view> measures;
    for (const QuestionGiven& g : question.givens) {
      if (g.triangle_given->role == TriangleRole::measure) measures.push_back(g.name);
    }
    return takes(triangle_name, triangle_measure_takes) + ", not " + in_words(measures) +
           " together";
  }
  return "";
}

std::string read_triangle_givens(std::span<const std::string_view> words, Question& question) {
  question.triangle_form = TriangleForm::parts;
  std::size_t count = 0;
  for (std::string_view word : words) {
    std::string_view name, value;
    if (!split_word(word, name, value)) {
      return quoted(word) + " is not NAME=VALUE (" + takes(triangle_name, triangle_takes) + ")";
    }
    const auto givens = triangle_givens();
    const auto found = std::find_if(givens.begin(), givens.end(),
                                    [&](const TriangleGiven& g) { return g.name == name; });
    if (found == givens.end()) {
      // The sides' names are lowercase, the angles' capitals: a lowercase angle is a slip.
      if (name == "a" || name == "b" || name == "c") {
        return quoted(name) +
               " is not a name: angles are A, B and C (capitals); sides are x, y "
               "and z (" +
               takes(triangle_name, triangle_takes) + ")";
      }
      std::vector<std::string_view> names;
      for (const TriangleGiven& g : givens) names.push_back(g.name);
      return std::string(triangle_name) + " has no " + quoted(name) + did_you_mean(name, names) +
             " (" + takes(triangle_name, triangle_takes) + ")";
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (question.givens[i].name == name) return quoted(name) + " is given twice";
    }
    QuestionGiven& typed = next_given(question, count);
    typed = QuestionGiven{found->name,
                          found->kind,
                          nullptr,
                          &*found,
                          std::move(typed.typed),
                          std::move(typed.second)};
    const std::string wrong = found->role == TriangleRole::corner
                                  ? type_corner(value, question.units, typed)
                                  : type_measure(value, typed.kind, dimension_of(typed.name),
                                                 triangle_side_room, question.units, typed.typed);
    if (!wrong.empty()) return quoted(word) + ": " + wrong;
  }
  question.givens.resize(count);
  const bool other_form = std::any_of(
      question.givens.begin(), question.givens.end(),
      [](const QuestionGiven& g) { return g.triangle_given->role != TriangleRole::part; });
  if (other_form) return check_other_form(question);
  if (count != 3) {
    return takes(triangle_name, triangle_takes) + ": " + std::to_string(count) + " given";
  }
  // Three distinct givens with a side among them are one of the triangle's combinations.
  const bool side_given = std::any_of(question.givens.begin(), question.givens.end(),
                                      [](const QuestionGiven& g) { return g.kind != angle; });
  if (!side_given) {
    return takes(triangle_name, triangle_takes) + ": three angles determine no triangle";
  }
  return "";
}

}  // namespace

std::span<const TriangleGiven> triangle_givens() {
  using W = Worksheet;
  using calculations::MeasureKind;
  constexpr auto measure = [](std::string_view name, MeasureKind kind, int of = 0) {
    return TriangleGiven{
        name, decimal, nullptr, nullptr, nullptr, nullptr, TriangleRole::measure, {kind, of}};
  };
  constexpr auto corner = [](std::string_view name, int which) {
    return TriangleGiven{name, decimal, nullptr, nullptr, nullptr, nullptr, TriangleRole::corner,
                         {},   which};
  };
  // The sides and angles first, in the table's order (the answer finds an angle's row by it).
  static const std::array<TriangleGiven, 22> givens = {{
      {"x", decimal, &W::x},
      {"y", decimal, &W::y},
      {"z", decimal, &W::z},
      {"A", angle, &W::angle_a, &W::angle_a_deg, &W::angle_a_min, &W::angle_a_sec},
      {"B", angle, &W::angle_b, &W::angle_b_deg, &W::angle_b_min, &W::angle_b_sec},
      {"C", angle, &W::angle_c, &W::angle_c_deg, &W::angle_c_min, &W::angle_c_sec},
      measure("area", MeasureKind::area),
      measure("perimeter", MeasureKind::perimeter),
      measure("altitude_x", MeasureKind::altitude, 0),
      measure("altitude_y", MeasureKind::altitude, 1),
      measure("altitude_z", MeasureKind::altitude, 2),
      measure("median_x", MeasureKind::median, 0),
      measure("median_y", MeasureKind::median, 1),
      measure("median_z", MeasureKind::median, 2),
      measure("bisector_A", MeasureKind::bisector, 0),
      measure("bisector_B", MeasureKind::bisector, 1),
      measure("bisector_C", MeasureKind::bisector, 2),
      measure("inradius", MeasureKind::inradius),
      measure("circumradius", MeasureKind::circumradius),
      corner("A_xy", 0),
      corner("B_xy", 1),
      corner("C_xy", 2),
  }};
  return givens;
}

std::string figure_list() {
  constexpr std::size_t indent = 13, line_width = 79;
  std::string list;
  const auto line = [&](std::string_view name, std::string_view what) {
    std::string padded(name);
    // A name too long for its column stands on a line of its own.
    if (padded.size() >= indent - 2) padded += "\n" + std::string(indent, ' ');
    padded.resize(std::max<std::size_t>(padded.size(), indent - 2), ' ');
    list += "  " + padded + std::string(what) + "\n";
  };
  for (const Figure& figure : figure_table()) {
    line(figure.name, figure.takes);
    // The choices only `solve` takes, after "or", as many to a line as fit.
    std::string row;
    for (const Choice& choice : figure.choices) {
      if (choice.derive == nullptr) continue;
      const std::string item = givens_of(choice);
      if (row.empty()) {
        row = std::string(indent, ' ') + "or " + item;
      } else if (row.size() + 2 + item.size() + 1 > line_width) {
        list += row + ";\n";
        row = std::string(indent + 2, ' ') + item;
      } else {
        row += "; " + item;
      }
    }
    if (!row.empty()) list += row + "\n";
  }
  line(triangle_name, triangle_takes);
  list += std::string(indent, ' ') + "or area, perimeter, altitude_x, median_x, bisector_A,\n" +
          std::string(indent + 2, ' ') + "inradius or circumradius (any side's or angle's) with\n" +
          std::string(indent + 2, ' ') + "two of x, y, z, A, B, C; or A_xy, B_xy and C_xy\n";
  return list;
}

void split_words(std::string_view line, std::vector<std::string_view>& words) {
  // A plain loop over the characters: a line is short, and a search a character costs more.
  words.clear();
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at != end) {
    while (at != end && blank(*at)) ++at;
    const char* const start = at;
    while (at != end && !blank(*at)) ++at;
    const std::string_view word(start, static_cast<std::size_t>(at - start));
    if (word.empty()) continue;
    if (word[0] == '#') break;  // a comment to the end of the line
    if (word != "--json") words.push_back(word);
  }
}

std::string read_question(std::span<const std::string_view> words, Question& question,
                          const units::Unit* unit) {
  question.figure = nullptr;
  question.choice = nullptr;
  question.units = {unit, nullptr};
  if (words.empty()) return "no figure given (figures: " + figure_names() + ")";
  // Figure names in any case; the triangle's names stay as they are, x and X differing.
  if (equal_but_case(words[0], triangle_name)) {
    return read_triangle_givens(words.subspan(1), question);
  }
  for (const Figure& figure : figure_table()) {
    if (equal_but_case(words[0], figure.name)) {
      question.figure = &figure;
      break;
    }
  }
  if (question.figure == nullptr) {
    return "unknown figure " + quoted(words[0]) + did_you_mean(words[0], all_figure_names()) +
           " (figures: " + figure_names() + ")";
  }
  return read_figure_givens(*question.figure, words.subspan(1), question);
}

}  // namespace catalogue
