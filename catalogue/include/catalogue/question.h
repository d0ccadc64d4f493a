// One question for `solve`: a figure and its givens, read from words such as
// "triangle x=3 y=4 A=30:15:36", checked against what the figure's screens take.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/triangle_from_measure.h"
#include "catalogue/figures.h"
#include "catalogue/typed_measure.h"
#include "catalogue/typed_value.h"
#include "units/unit_table.h"
#include "worksheet/worksheet.h"

namespace catalogue {

// What a triangle's given is: one of the table's sides and angles, another measure of the
// triangle, or a corner's coordinates.
enum class TriangleRole { part, measure, corner };

// What `solve` takes for the triangle: its table's sides and angles, with the quantities a
// dialog writes; its other measures; its corners.
struct TriangleGiven {
  std::string_view name;
  ValueKind kind;
  double worksheet::Worksheet::*quantity;  // the side, or the angle's decimal degrees
  // An angle's triple.
  double worksheet::Worksheet::*degrees = nullptr;
  double worksheet::Worksheet::*minutes = nullptr;
  double worksheet::Worksheet::*seconds = nullptr;
  TriangleRole role = TriangleRole::part;
  calculations::TriangleMeasure measure = {};  // a measure's
  int corner = 0;                              // a corner's: 0 for A, 1 for B, 2 for C
};

// How a triangle is asked for: three of its sides and angles (as the screen takes them), one
// other measure with two of them, or its three corners.
enum class TriangleForm { parts, measure, corners };

struct QuestionGiven {
  std::string_view name;
  ValueKind kind = ValueKind::decimal;
  const Given* given = nullptr;                   // a figure's
  const TriangleGiven* triangle_given = nullptr;  // or the triangle's
  TypedValue typed;
  TypedValue second;  // a corner's y coordinate (`typed` holds its x)
};

struct Question {
  const Figure* figure = nullptr;  // nullptr for the triangle
  const Choice* choice = nullptr;
  std::vector<QuestionGiven> givens;  // in the order they were written
  // The unit the lengths are answered in (their squares and cubes for areas and volumes), with
  // every value typed in a unit converted into it.
  QuestionUnits units;
  TriangleForm triangle_form = TriangleForm::parts;
};

// The triangle's name and givens for `solve`.
inline constexpr std::string_view triangle_name = "triangle";
std::span<const TriangleGiven> triangle_givens();

// Fills `question` from `words` (the figure, then NAME=VALUE words); returns what is wrong with
// them in one line naming the accepted names, or "" when the screens take them. `question`'s
// storage is reused from one call to the next. A value may carry a unit (typed_measure.h):
// the lengths are answered in `unit` when it is given, else in the first unit typed.
std::string read_question(std::span<const std::string_view> words, Question& question,
                          const units::Unit* unit = nullptr);

// The figures and their names, one figure a line, for --help and for an unknown figure.
std::string figure_list();

// The words of a line of questions, split at blanks (spaces and tabs), up to a word that begins
// with "#", which starts a comment. "--json" is dropped: a batch line may repeat solve's option,
// which changes nothing there. `words` is reused.
void split_words(std::string_view line, std::vector<std::string_view>& words);

}  // namespace catalogue
