// The figure table: one record for each figure (catalogue/figures/, a file each): its name, its
// menu choices (each in a menu slot, 1 to 6, that the screens map to F1..F6), the givens each
// takes in the order its screen asks for them, its calculation and its sheet; and the choices
// only `solve` takes, whose givens are derived into those of a menu choice. The screens and the
// drawings know a figure by its shape, never by its name.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "catalogue/givens.h"
#include "catalogue/sheet.h"
#include "worksheet/outcome.h"

namespace catalogue {

struct Choice {
  int slot = 0;  // its place in the figure's menu, 1 to 6; 0 for a figure without a menu
  std::vector<const Given*> givens;
  worksheet::Outcome (*compute)(Worksheet&);
  const Sheet* sheet;
  // A choice only `solve` takes: `derive` turns its givens into those of the menu choice in
  // slot `via` (refused when they fix no figure), whose checks, calculation and sheet follow.
  Refusal (*derive)(Worksheet&) = nullptr;
  int via = 0;
  // What refuses the derived givens, whether their derivation or the menu's checks refuse them
  // (a remainder of 0, an angle of 180 degrees or more).
  Refusal derived_refusal = worksheet::no_figure;

  bool derived() const { return derive != nullptr; }
};

// Every figure of the table, in its order. A switch over it that leaves one out does not build.
enum class Shape {
  circle,
  sector,
  annulus,
  rectangle,
  trapezoid,
  ellipse,
  cube,
  box,
  cylinder,
  cone,
  sphere,
  polygon,
  frustum,
  pyramid,
  prism,
  cap,
  torus,
  segment,
  tank,
  parallelogram,
  rhombus,
};

struct Figure {
  std::string_view name;   // as `solve` takes it
  std::string_view takes;  // its givens in words
  Shape shape;
  std::vector<Choice> choices;
  // The calculation may exchange the two radii: `solve` says which typed one came first.
  bool orders_radii = false;
  // No screen shows it: only `solve` and the library take it, and no prompt asks its givens.
  bool solve_only = false;
};

std::span<const Figure> figure_table();
const Figure* find_figure(std::string_view name);
const Figure& figure_of(Shape shape);

// The menu choice of `figure` in `slot` (a derived choice never is), or nullptr.
const Choice* menu_choice(const Figure& figure, int slot);

// The menu choice of the figure of `shape` in `slot`; the table holds every one the menus use.
const Choice& choice_of(Shape shape, int slot);

// The menu choice a derived choice of `figure` comes to.
const Choice& menu_choice_for(const Figure& figure, const Choice& derived);

}  // namespace catalogue
