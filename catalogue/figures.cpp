#include "catalogue/figures.h"

#include "figures/records.h"

namespace catalogue {
namespace {

std::vector<Figure> table() {
  using namespace figures;
  return {circle(), sector(),   annulus(), rectangle(), trapezoid(), ellipse(),       cube(),
          box(),    cylinder(), cone(),    sphere(),    polygon(),   frustum(),       pyramid(),
          prism(),  cap(),      torus(),   segment(),   tank(),      parallelogram(), rhombus()};
}

}  // namespace

std::span<const Figure> figure_table() {
  static const std::vector<Figure> all = table();
  return all;
}

const Figure* find_figure(std::string_view name) {
  for (const Figure& figure : figure_table()) {
    if (figure.name == name) return &figure;
  }
  return nullptr;
}

const Figure& figure_of(Shape shape) {
  // The table holds the shapes in their order.
  return figure_table()[static_cast<std::size_t>(shape)];
}

// Derived choices are stored with slot 0 too, so they are skipped: slot 0 of the cylinder gives
// null, not its first derived choice.
const Choice* menu_choice(const Figure& figure, int slot) {
  for (const Choice& choice : figure.choices) {
    if (!choice.derived() && choice.slot == slot) return &choice;
  }
  return nullptr;
}

const Choice& choice_of(Shape shape, int slot) {
  return *menu_choice(figure_of(shape), slot);  // every menu names a choice of the table
}

// A cylinder given by volume and height has via 1, so this returns the radius and height choice,
// whose checks the derived radius must then pass.
const Choice& menu_choice_for(const Figure& figure, const Choice& derived) {
  return *menu_choice(figure, derived.via);  // the table's derived choices all name one
}

}  // namespace catalogue
