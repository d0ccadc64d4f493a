// The one table of the figures: for each, the menu choices that solve it, the quantities each
// choice takes (in the order its screen asks for them), the function that computes it and the
// sheet that shows it. The menus run their choices from it, and `solve` reads it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "entry/angle_entry.h"
#include "entry/prompts.h"
#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace screens {

// One quantity a choice takes: a dimension typed at its prompt, a central angle, or a quantity
// only `solve` takes, held in `quantity` until the choice's givens are derived from it.
struct Given {
  std::string_view name;  // as `solve` takes it
  const entry::Prompt* prompt = nullptr;
  const entry::CentralAngle* angle = nullptr;
  // A step of the calculation taken as soon as the given is in, before the next is asked for.
  void (*then)(worksheet::Worksheet&) = nullptr;
  double worksheet::Worksheet::*quantity = nullptr;
  // A quantity only `solve` takes is refused with this message when it is 0 ("Volume cannot be
  // zero!"): no prompt of its own refuses it, and what it is derived into would be refused under
  // the name of a quantity nobody typed.
  std::string_view zero_refusal = {};
};

// A dimension typed at `prompt`, with a step to take once it is in.
inline Given asked(std::string_view name, const entry::Prompt& prompt,
                   void (*then)(worksheet::Worksheet&) = nullptr) {
  return Given{name, &prompt, nullptr, then, nullptr};
}
inline Given central_angle(const entry::CentralAngle& angle) {
  return Given{"angle", nullptr, &angle, nullptr, nullptr};
}
// A quantity only `solve` takes, held in `quantity` until the choice's givens are derived, and
// refused with `zero_refusal` when it is 0.
inline Given held(std::string_view name, double worksheet::Worksheet::*quantity,
                  std::string_view zero_refusal) {
  return Given{name, nullptr, nullptr, nullptr, quantity, zero_refusal};
}

struct FigureChoice {
  std::string_view menu_key;  // what chooses it in the figure's menu; "" for a figure without one
  std::vector<Given> givens;
  worksheet::Outcome (*compute)(worksheet::Worksheet&);
  void (*print_sheet)(const worksheet::Worksheet&);  // on a cleared screen, without waiting
  // A choice only `solve` takes: `derive` turns its givens into those of the menu choice with
  // the key `via` (false when they fix no figure), whose calculation and sheet follow.
  bool (*derive)(worksheet::Worksheet&) = nullptr;
  std::string_view via = {};
  // What `solve` says when `derive` finds no figure, or when the menu's checks refuse what it
  // derived (a remainder of 0, an angle of 180° or more): "" for "Error in Data".
  std::string_view derived_refusal = {};
};

struct Figure {
  std::string_view name;   // as `solve` takes it
  std::string_view takes;  // its givens in words
  std::vector<FigureChoice> choices;
};

std::span<const Figure> figure_table();
const Figure* find_figure(std::string_view name);

// The menu choice of `figure` chosen by `menu_key` (a derived choice never is), or nullptr.
const FigureChoice* menu_choice(const Figure& figure, std::string_view menu_key);

// The menu choice of figure `name` chosen by `menu_key`; the table holds every one the menus use.
const FigureChoice& choice_of(std::string_view name, std::string_view menu_key);

// The menu choice a derived choice of `figure` comes to.
const FigureChoice& menu_choice_for(const Figure& figure, const FigureChoice& derived);

// Appends to each figure of the table the choices only `solve` takes (derived_choices.cpp).
void add_derived_choices(std::vector<Figure>& figures);

// What a menu choice does on the screen: asks for its givens in order (a cancel abandons it at
// once), computes on the run's worksheet, then shows the box or the sheet until acknowledged.
void run_choice(const FigureChoice& choice);

}  // namespace screens
