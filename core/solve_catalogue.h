// The figures `solve` answers: for each, the quantities its screens ask for, the menu choices
// that take them, and how its procedure is started.
#pragma once

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <string_view>

#include "core/typed_value.h"
#include "worksheet/worksheet.h"

namespace core {

using Json = nlohmann::ordered_json;

// What the screen shows when it asks for a quantity: row `row` begins with `codes` (code page
// 437), from column 1.
struct Cue {
  int row = 0;
  std::string codes;
};

struct Given {
  std::string_view name;
  ValueKind kind;
  Cue cue;
  std::string_view before;  // typed before the value: the triangle's letter that opens its dialog
  double worksheet::Worksheet::*quantity = nullptr;  // the triangle's quantity, for its dispatch
};

struct Question;

// One menu choice: its key (none for a figure without a menu), the givens it takes (bit i for
// the figure's given i) and what its sheet shows, read once the sheet is on show.
struct MenuChoice {
  std::string_view menu_key;
  unsigned givens = 0;
  void (*read_result)(const Question& question, Json& out) = nullptr;
};

struct Figure {
  std::string_view name;
  std::string_view takes;  // the givens it takes, in words
  void (*procedure)();     // the screen procedure that asks for them
  std::vector<Given> givens;
  std::vector<MenuChoice> choices;
  // The triangle takes any three givens its screen solves, through one choice.
  bool by_triangle_dispatch = false;
};

std::span<const Figure> figures();
const Figure* find_figure(std::string_view name);

}  // namespace core
