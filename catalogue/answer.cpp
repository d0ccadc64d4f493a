#include "catalogue/answer.h"

#include <algorithm>
#include <cmath>

#include "calculations/degrees.h"
#include "calculations/derived_givens.h"
#include "catalogue/triangle_kinds.h"
#include "format/number_format.h"
#include "triangle_listing.h"
#include "worksheet/arithmetic.h"
#include "worksheet/reason_text.h"

namespace catalogue {
namespace {

using worksheet::Worksheet;

// The triple as the angle entry leaves it once taken: each part's magnitude.
void store_triple(const TypedValue& typed, double& degrees, double& minutes, double& seconds) {
  degrees = std::fabs(typed.triple[0]);
  minutes = std::fabs(typed.triple[1]);
  seconds = std::fabs(typed.triple[2]);
}

// Carries each triple the calculation split, as the sheet will show it: all the sheet's angles
// but the entry's own, whose triple is carried only when `solve` split it. (Those split by the
// calculator's old rule, carried from 59.995 seconds on, show no 60 to carry.)
void carry_computed_triples(const Sheet& sheet, Worksheet& w) {
  for (const Row& row : sheet.rows) {
    for (const Quantity& q : row.quantities) {
      if (q.is_angle() && q.degrees != &Worksheet::entry_deg) {
        format::carry_as_shown(w.*q.degrees, w.*q.minutes, w.*q.seconds);
      }
    }
  }
}

// One figure given into the worksheet as its prompt or angle entry stores it.
void enter_given(const Given& given, const TypedValue& typed, Worksheet& w) {
  if (given.angle != nullptr) {
    store_triple(typed, w.entry_deg, w.entry_min, w.entry_sec);
    w.central_angle = calculations::triple_degrees(w.entry_deg, w.entry_min, w.entry_sec);
  } else {
    w.*given.field = std::fabs(typed.value);
  }
}

const TypedValue* typed_for(const Question& question, const Given& given) {
  for (const QuestionGiven& g : question.givens) {
    if (g.given == &given) return &g.typed;
  }
  return nullptr;
}

// The first of `givens` refused for what the worksheet holds, as derived: the reason calls it
// "the NAME these give".
worksheet::Refusal derived_refusal(const std::vector<const Given*>& givens, const Worksheet& w) {
  for (const Given* given : givens) {
    if (is_refused(*given, w)) {
      return refusal(*given, w, "the " + std::string(given->name) + " these give");
    }
  }
  return {};
}

bool is_angle(const Given* given) {
  return given->angle != nullptr;
}

// Whether a sheet shows a central angle.
bool shows_central_angle(const Sheet& sheet) {
  for (const Row& row : sheet.rows) {
    for (const Quantity& q : row.quantities) {
      if (q.value == &Worksheet::central_angle) return true;
    }
  }
  return false;
}

// Whether the sheet's angle is a triple `solve` split itself: typed as decimal degrees, or
// found by the calculation, from a sector's arc or area or a segment's lengths. The figures
// without a central angle have none.
bool angle_split_by_solve(const Question& question) {
  const Choice& choice = *question.choice;
  for (const Given* given : choice.givens) {
    if (is_angle(given)) return typed_for(question, *given)->decimal_degrees;
  }
  return shows_central_angle(*choice.sheet);
}

worksheet::Refusal answer_figure(const Question& question, Worksheet& w) {
  const Choice& choice = *question.choice;
  // In the order the screen asks: the first refusal is the one the user would see.
  for (const Given* given : choice.givens) {
    enter_given(*given, *typed_for(question, *given), w);
    if (is_refused(*given, w)) return refusal(*given, w);
    if (given->then != nullptr) given->then(w);
  }
  if (choice.derived()) {
    // What is derived meets the checks of the prompts the menu would have asked. Their messages
    // would name a quantity nobody typed, so a refusal is the choice's own; its reason says
    // what was derived.
    worksheet::Refusal derived = choice.derive(w);
    if (!derived.refused())
      derived = derived_refusal(menu_choice_for(*question.figure, choice).givens, w);
    if (derived.refused()) return {choice.derived_refusal.message, std::move(derived.reason)};
  }
  worksheet::Outcome outcome = choice.compute(w);
  if (outcome.any_box()) return outcome.refusal();
  if (angle_split_by_solve(question)) format::carry_as_shown(w.entry_deg, w.entry_min, w.entry_sec);
  carry_computed_triples(*choice.sheet, w);
  return {};
}

// The row (0 for A to 2 for C) of a triangle's angle given.
std::size_t angle_row(const TriangleGiven& given) {
  return static_cast<std::size_t>(&given - triangle_givens().data()) - 3;
}

// The typed angles given as decimal degrees, carried as their sheet will show them: in the
// worksheet for one triangle, in each triangle's own values for two.
void carry_typed_angles(const Question& question, Answer& answer) {
  for (const QuestionGiven& g : question.givens) {
    const TriangleGiven& given = *g.triangle_given;
    if (given.kind != ValueKind::angle || !g.typed.decimal_degrees) continue;
    Worksheet& w = answer.w;
    format::carry_as_shown(w.*given.degrees, w.*given.minutes, w.*given.seconds);
    for (calculations::TriangleValues& values : answer.solution.two.triangles) {
      calculations::ShownAngle& a = values.angles[angle_row(given)];
      format::carry_as_shown(a.whole_degrees, a.minutes, a.seconds);
    }
  }
}

constexpr std::string_view asks_for_more =
    "the screen still asks for more (a triangle side of 0 counts as not given)";

// Why three givens with a side of 0 among them are two: the sides given as 0.
std::string sides_of_zero(const Question& question) {
  std::string zero;
  for (const QuestionGiven& g : question.givens) {
    if (g.triangle_given->kind == ValueKind::angle || g.typed.value != 0) continue;
    zero += (zero.empty() ? "" : ", ") + std::string(g.name) + " = 0";
  }
  return zero + " counts as not given, which leaves fewer than three givens";
}

// Each solution's corners and centres, from its sides, angles and full solution.
void place_points(Answer& answer) {
  const Worksheet& w = answer.w;
  if (answer.solution.arrangement == 0) {
    answer.points[0] = calculations::standard_points(
        {w.x, w.y, w.z}, {w.angle_a, w.angle_b, w.angle_c}, answer.solution.measures[0]);
    return;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const calculations::TriangleValues& t = answer.solution.two.triangles[i];
    answer.points[i] = calculations::standard_points(
        t.sides, {t.angles[0].degrees, t.angles[1].degrees, t.angles[2].degrees},
        answer.solution.measures[i]);
  }
}

worksheet::Refusal answer_triangle(const Question& question, Answer& answer) {
  Worksheet& w = answer.w;
  if (const worksheet::Refusal refused = enter_triangle_parts(question, w); refused.refused()) {
    return refused;
  }
  const calculations::Combination* combination = calculations::first_admissible(w);
  if (combination == nullptr) return {asks_for_more, sides_of_zero(question)};
  answer.solution = calculations::solve_combination(*combination, w);
  if (answer.solution.outcome.any_box()) return answer.solution.outcome.refusal();
  calculations::measure_solution(*combination, w, answer.solution);
  carry_typed_angles(question, answer);
  decide_kinds(question, answer);
  place_points(answer);
  return {};
}

// Whether a value the sheet shows is not finite: the sheet would show it as stars. The full
// solution after it may hold one: a degenerate triangle's infinite circumradius.
struct NonFinite {
  bool found = false;
  std::string_view name;  // the first found
  double number = 0;
  void see(std::string_view quantity, double v) {
    if (found || std::isfinite(v)) return;
    found = true, name = quantity, number = v;
  }
  void value(std::string_view quantity, double v) { see(quantity, v); }
  void angle(std::string_view quantity, double degrees, const std::array<double, 3>& triple) {
    see(quantity, degrees);
    for (double part : triple) see(quantity, part);
  }
};

// Why a solved answer overflows, or "" when nothing it shows does.
std::string non_finite_reason(const Question& question, const Answer& answer) {
  NonFinite check;
  for (int i = 0; i < solution_count(question, answer); ++i) {
    each_sheet_quantity(question, answer, i, check);
  }
  if (!check.found) return {};
  return std::string(check.name) + " comes to " + worksheet::reason_number(check.number) +
         ", beyond the largest number a double holds (about 1.8e+308)";
}

}  // namespace

worksheet::Refusal enter_triangle_parts(const Question& question, Worksheet& w) {
  for (const QuestionGiven& g : question.givens) {
    const TriangleGiven& given = *g.triangle_given;
    if (given.role != TriangleRole::part) continue;
    if (given.kind != ValueKind::angle) {
      w.*given.quantity = std::fabs(g.typed.value);
      continue;
    }
    const auto& [d, m, s] = g.typed.triple;
    if (angle_is_refused(triangle_angle_rule, d, m, s)) {
      return angle_refusal(triangle_angle_rule, d, m, s, given.name);
    }
    store_triple(g.typed, w.*given.degrees, w.*given.minutes, w.*given.seconds);
    w.*given.quantity =
        calculations::triple_degrees(w.*given.degrees, w.*given.minutes, w.*given.seconds);
  }
  return worksheet::taken;
}

void answer_question(const Question& question, Answer& answer) {
  answer.w = Worksheet{};
  answer.w.pi = worksheet::circle_constant();
  answer.w.data_error = worksheet::DataError::no;
  // Only a triangle's answer reads its solution: a figure's leaves it alone, which spares a
  // batch of figures clearing it line after line.
  if (question.figure == nullptr) {
    answer.solution = calculations::Solution{};
    answer.listed.clear();
  }
  worksheet::Refusal refused = question.figure != nullptr ? answer_figure(question, answer.w)
                               : question.triangle_form == TriangleForm::parts
                                   ? answer_triangle(question, answer)
                                   : answer_listed(question, answer);
  answer.error = refused.message;
  answer.reason = std::move(refused.reason);
  if (answer.error.empty()) {
    answer.reason = non_finite_reason(question, answer);
    if (!answer.reason.empty()) answer.error = overflow_error;
  }
}

}  // namespace catalogue
