// What every figure's record is made of: its sheet's rows, its menu's choices and the choices
// only `solve` takes, each reduced by a closed formula (calculations/derived_givens.h) to the
// givens of one menu choice, whose checks, calculation and sheet then follow. Each figure is one
// file of this folder.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "calculations/derived_givens.h"
#include "calculations/formulas.h"
#include "catalogue/figures.h"
#include "catalogue/givens.h"
#include "catalogue/sheet.h"
#include "catalogue/step_rules.h"
#include "catalogue/working.h"

namespace catalogue::figures {

namespace g = calculations;
using W = worksheet::Worksheet;

// The figures of the table, in its order.
Figure circle();
Figure sector();
Figure annulus();
Figure rectangle();
Figure trapezoid();
Figure ellipse();
Figure cube();
Figure box();
Figure cylinder();
Figure cone();
Figure sphere();
Figure polygon();
Figure frustum();
Figure pyramid();
Figure prism();
Figure cap();
Figure torus();
Figure segment();
Figure tank();
Figure parallelogram();
Figure rhombus();

// A sheet's rows.
inline Row title(std::string_view text) {
  return {RowKind::title, text};
}
inline Row value(std::string_view text, std::string_view json, double W::*field) {
  return {RowKind::value, text, {{json, field}}};
}
inline Row text(std::string_view line) {
  return {RowKind::text, line};
}
// A central angle as its triple only.
inline Quantity central_angle() {
  return {"angle", &W::central_angle, &W::entry_deg, &W::entry_min, &W::entry_sec};
}

// The working's rules (step_rules.h): a relation for a quantity, or a note on it.
using In = StepInputs;
using working::Expr;
using working::pi;
inline StepRule rule(std::string_view quantity, Expr (*relation)(In&)) {
  return {quantity, relation};
}
inline StepRule note(std::string_view quantity, std::string (*words)(In&)) {
  return {quantity, {}, words};
}
// 180° and 90° as the relations write them.
inline Expr half_turn() {
  return working::quantity("180°", 180, true);
}
inline Expr right_angle() {
  return working::quantity("90°", 90, true);
}

// A choice only `solve` takes: its givens, how they come to a menu choice's, what refuses them,
// and the calculation when it is not the menu choice's.
struct Derived {
  std::vector<const Given*> givens;
  Refusal (*derive)(Worksheet&);
  Refusal refusal = worksheet::no_figure;
  worksheet::Outcome (*compute)(Worksheet&) = nullptr;
};

// Adds `derived` to `figure`, each coming to its menu choice in slot `via`.
void add(Figure& figure, int via, std::initializer_list<Derived> derived);

// Stores a derived given, unless it was refused.
Refusal store(double& given, worksheet::Result<double> derived);
Refusal store_sides(Worksheet& w, worksheet::Result<calculations::RectangleSides> sides);

// A derived central angle is held as the angle entry leaves a typed one: its decimal degrees
// and their triple, here floored and not yet carried, so that the angle entry's checks see the
// angle's own whole degrees (179.99999999° is below 180°); `solve` carries the triple as the
// sheet will show it once the sheet is computed.
Refusal store_angle(Worksheet& w, worksheet::Result<double> degrees);

}  // namespace catalogue::figures
