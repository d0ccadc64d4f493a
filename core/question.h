// One question for `solve`: a figure and its givens, read from words such as
// "triangle x=3 y=4 A=30:15:36", checked against what the figure's screens take.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/headless_backend.h"
#include "core/solve_catalogue.h"
#include "core/typed_value.h"

namespace core {

struct QuestionGiven {
  const Given* given = nullptr;
  TypedValue typed;  // its keys begin with what the given types first
};

struct Question {
  const Figure* figure = nullptr;
  const MenuChoice* choice = nullptr;
  int arrangement = 0;  // the triangle's: how its screen solves the givens (triangle_screen.h)
  std::vector<QuestionGiven> givens;  // in the order they were written
  std::vector<Answer> answers;        // what the backend types, one per given
};

// Fills `question` from `words` (the figure, then NAME=VALUE words); returns what is wrong with
// them in one line naming the accepted names, or "" when the screens take them. `question`'s
// storage is reused from one call to the next.
std::string read_question(std::span<const std::string_view> words, Question& question);

// The figures and their names, one figure a line, for --help and for an unknown figure.
std::string figure_list();

}  // namespace core
