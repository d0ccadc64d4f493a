#include "cli/solve_run.h"

#include <algorithm>
#include <cmath>

#include "catalogue/triangle_sheets.h"
#include "catalogue/two_solution_sheet.h"
#include "cli/sheet_values.h"
#include "cli/text_grid.h"
#include "format/number_format.h"
#include "geometry/degrees.h"
#include "geometry/derived_givens.h"
#include "worksheet/arithmetic.h"

namespace cli {
namespace {

using worksheet::Worksheet;

// The triple as the angle entry leaves it once taken: each part's magnitude.
void store_triple(const TypedValue& typed, double& degrees, double& minutes, double& seconds) {
  degrees = std::fabs(typed.triple[0]);
  minutes = std::fabs(typed.triple[1]);
  seconds = std::fabs(typed.triple[2]);
}

// The decimals of the seconds on every sheet ("##.#### sec").
constexpr int seconds_decimals = 4;

// Carries what a sheet would print as 60 seconds (rounded as the printer rounds them) or 60
// minutes into the next unit. For the triples `solve` splits itself, from decimal degrees typed
// or derived; a triple typed as such is shown as typed, as the screens show it.
void carry_as_shown(double& degrees, double& minutes, double& seconds) {
  if (format::shown_value(seconds, seconds_decimals) >= 60) {
    minutes += 1;
    seconds = 0;
  }
  if (minutes >= 60) {
    degrees += 1;
    minutes = 0;
  }
}

// One figure given into the worksheet as its prompt or angle entry stores it.
void enter_given(const catalogue::Given& given, const TypedValue& typed, Worksheet& w) {
  if (given.angle != nullptr) {
    store_triple(typed, w.entry_deg, w.entry_min, w.entry_sec);
    w.central_angle = geometry::triple_degrees(w.entry_deg, w.entry_min, w.entry_sec);
  } else {
    w.*given.field = std::fabs(typed.value);
  }
}

const TypedValue* typed_for(const Question& question, const catalogue::Given& given) {
  for (const QuestionGiven& g : question.givens) {
    if (g.given == &given) return &g.typed;
  }
  return nullptr;
}

// Whether any of `givens` is refused for what the worksheet holds.
bool any_refused(const std::vector<const catalogue::Given*>& givens, const Worksheet& w) {
  return std::any_of(givens.begin(), givens.end(), [&](const catalogue::Given* given) {
    return catalogue::refusal(*given, w).refused();
  });
}

bool is_angle(const catalogue::Given* given) {
  return given->angle != nullptr;
}

// Whether the sheet's angle is a triple `solve` split itself: typed as decimal degrees, or
// derived. The figures without a central angle have none.
bool angle_split_by_solve(const Question& question) {
  const catalogue::Choice& choice = *question.choice;
  for (const catalogue::Given* given : choice.givens) {
    if (is_angle(given)) return typed_for(question, *given)->decimal_degrees;
  }
  if (!choice.derived()) return false;
  const catalogue::Choice& menu = catalogue::menu_choice_for(*question.figure, choice);
  return std::any_of(menu.givens.begin(), menu.givens.end(), is_angle);
}

worksheet::Refusal answer_figure(const Question& question, Worksheet& w) {
  const catalogue::Choice& choice = *question.choice;
  // In the order the screen asks: the first refusal is the one the user would see.
  for (const catalogue::Given* given : choice.givens) {
    enter_given(*given, *typed_for(question, *given), w);
    const worksheet::Refusal refused = catalogue::refusal(*given, w);
    if (refused.refused()) return refused;
    if (given->then != nullptr) given->then(w);
  }
  if (choice.derived()) {
    // What is derived meets the checks of the prompts the menu would have asked. Their messages
    // would name a quantity nobody typed, so a refusal is the choice's own.
    worksheet::Refusal refused = choice.derive(w);
    if (!refused.refused() &&
        any_refused(catalogue::menu_choice_for(*question.figure, choice).givens, w)) {
      refused = {worksheet::data_error_message};
    }
    if (refused.refused()) {
      return choice.derived_refusal.empty() ? refused : worksheet::Refusal{choice.derived_refusal};
    }
  }
  const worksheet::Refusal refused = choice.compute(w).refusal();
  if (refused.refused()) return refused;
  if (angle_split_by_solve(question)) carry_as_shown(w.entry_deg, w.entry_min, w.entry_sec);
  return worksheet::taken;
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
    carry_as_shown(w.*given.degrees, w.*given.minutes, w.*given.seconds);
    for (geometry::TriangleValues& values : answer.solution.two.triangles) {
      geometry::ShownAngle& a = values.angles[angle_row(given)];
      carry_as_shown(a.whole_degrees, a.minutes, a.seconds);
    }
  }
}

worksheet::Refusal answer_triangle(const Question& question, Answer& answer) {
  Worksheet& w = answer.w;
  for (const QuestionGiven& g : question.givens) {
    const TriangleGiven& given = *g.triangle_given;
    if (given.kind != ValueKind::angle) {
      w.*given.quantity = std::fabs(g.typed.value);
      continue;
    }
    const auto& [d, m, s] = g.typed.triple;
    const worksheet::Refusal refused =
        catalogue::angle_refusal(catalogue::triangle_angle_rule, d, m, s);
    if (refused.refused()) return refused;
    store_triple(g.typed, w.*given.degrees, w.*given.minutes, w.*given.seconds);
    w.*given.quantity =
        geometry::triple_degrees(w.*given.degrees, w.*given.minutes, w.*given.seconds);
  }
  const geometry::Combination* combination = geometry::first_admissible(w);
  if (combination == nullptr) {
    return {"the screen still asks for more (a triangle side of 0 counts as not given)"};
  }
  answer.solution = geometry::solve_combination(*combination, w);
  const worksheet::Refusal refused = answer.solution.outcome.refusal();
  if (refused.refused()) return refused;
  carry_typed_angles(question, answer);
  return worksheet::taken;
}

// Which typed radius the annulus sheet shows as its first, inner one: the one its calculation
// left in radius1.
std::string_view inner_radius(const Question& question, const Worksheet& w) {
  for (const QuestionGiven& g : question.givens) {
    if (g.name == "radius1") return std::fabs(g.typed.value) == w.radius1 ? "radius1" : "radius2";
  }
  return "radius1";
}

// An answer's object opens with the batch's line number, when there is one.
void begin_answer(JsonWriter& json, long line) {
  json.begin_object();
  if (line > 0) {
    json.key("line");
    json.integer(line);
  }
}

// Every value of the rows of `sheet`, as the worksheet holds them.
template <class Visit>
void each_row_value(const catalogue::Sheet& sheet, const Worksheet& w, Visit visit) {
  for (const catalogue::Row& row : sheet.rows) {
    for (const catalogue::Quantity& q : row.quantities) {
      visit(w.*q.value);
      if (!q.is_angle()) continue;
      visit(w.*q.degrees);
      visit(w.*q.minutes);
      visit(w.*q.seconds);
    }
  }
}

// Whether a value the answer shows is not finite: the sheet would show it as stars.
bool shows_non_finite(const Question& question, const Answer& answer) {
  bool non_finite = false;
  const auto visit = [&](double value) { non_finite |= !std::isfinite(value); };
  if (question.figure != nullptr) {
    each_row_value(*question.choice->sheet, answer.w, visit);
    return non_finite;
  }
  if (answer.solution.arrangement == 0) {
    each_row_value(catalogue::one_triangle_sheet(), answer.w, visit);
    return non_finite;
  }
  const geometry::TwoSolutionValues& two = answer.solution.two;
  for (int t = 0; t < (two.second_triangle ? 2 : 1); ++t) {
    const geometry::TriangleValues& v = two.triangles[t];
    for (double value : v.sides) visit(value);
    for (const geometry::ShownAngle& a : v.angles) {
      for (double value : {a.degrees, a.whole_degrees, a.minutes, a.seconds}) visit(value);
    }
    visit(v.area);
    visit(v.perimeter);
  }
  return non_finite;
}

// The members of the rows of `sheet`, by their JSON names.
void add_rows(const catalogue::Sheet& sheet, const Worksheet& w, JsonWriter& json) {
  for (const catalogue::Row& row : sheet.rows) {
    for (const catalogue::Quantity& q : row.quantities) {
      if (q.is_angle()) {
        add_angle(json, q.json, w.*q.value, {w.*q.degrees, w.*q.minutes, w.*q.seconds});
      } else {
        json.member(q.json, w.*q.value);
      }
    }
  }
}

// The rows of `sheet`, `solve`'s own among them, composed as the screen prints them.
void compose_rows(const catalogue::Sheet& sheet, const Worksheet& w, TextGrid& page) {
  std::string filled;
  for (const catalogue::Row& row : sheet.rows) {
    switch (row.kind) {
      case catalogue::RowKind::title:
        page.print_line("");
        page.print_line(row.text);
        break;
      case catalogue::RowKind::value: {
        if (!row.joined) page.print_line("");
        double values[4] = {};
        const int count = catalogue::row_values(row, w, values);
        filled = format::format_template(row.text, std::span<const double>(values, count));
        page.print_filled(filled);
        break;
      }
      case catalogue::RowKind::text:
        page.print_line(row.text);
        break;
    }
  }
}

// `solve`'s page as the page the two-solution sheet is composed on.
struct GridPage {
  TextGrid& grid;
  std::string filled_text;
  void filled(std::string_view template_text, std::initializer_list<double> values) {
    filled_text = format::format_template(template_text, std::span<const double>(values));
    grid.print_filled(filled_text);
  }
  void line(std::string_view text) { grid.print_line(text); }
  void at(int row, int column, std::string_view text) {
    grid.move_to(row, column);
    grid.print_line(text);
  }
};

}  // namespace

void answer_question(const Question& question, Answer& answer) {
  answer.w = Worksheet{};
  answer.w.pi = worksheet::circle_constant();
  answer.w.data_error = "no";
  answer.solution = geometry::Solution{};
  const worksheet::Refusal refused = question.figure == nullptr ? answer_triangle(question, answer)
                                                                : answer_figure(question, answer.w);
  answer.error = refused.message;
  if (answer.error.empty() && shows_non_finite(question, answer)) answer.error = overflow_error;
}

void append_sheet_text(const Question& question, const Answer& answer, std::string& out) {
  static thread_local TextGrid page;
  page.clear();
  if (question.figure != nullptr) {
    compose_rows(*question.choice->sheet, answer.w, page);
  } else if (answer.solution.arrangement == 0) {
    compose_rows(catalogue::one_triangle_sheet(), answer.w, page);
  } else {
    GridPage on_grid{page, {}};
    catalogue::compose_two_solution_sides_and_angles(answer.solution.two, on_grid);
    catalogue::compose_two_solution_rest(answer.solution.two, on_grid);
  }
  page.append_to(out);
}

void append_result_json(const Question& question, const Answer& answer, std::string& out,
                        long line) {
  JsonWriter json(out);
  begin_answer(json, line);
  json.member("figure", question.figure == nullptr ? triangle_name : question.figure->name);
  json.key("given");
  json.begin_object();
  for (const QuestionGiven& g : question.givens) {
    if (g.kind == ValueKind::angle) {
      add_angle(json, g.name, g.typed.value, g.typed.triple);
    } else {
      json.member(g.name, g.typed.value);
    }
  }
  json.end_object();
  if (question.figure == nullptr) {
    json.key("solutions");
    json.begin_array();
    if (answer.solution.arrangement == 0) {
      json.begin_object();
      add_rows(catalogue::one_triangle_sheet(), answer.w, json);
      json.end_object();
    } else {
      add_two_solutions(answer.solution.two, json);
    }
    json.end_array();
  } else {
    json.key("result");
    json.begin_object();
    add_rows(*question.choice->sheet, answer.w, json);
    if (question.figure->orders_radii) json.member("inner", inner_radius(question, answer.w));
    json.end_object();
  }
  json.end_object();
  out += '\n';
}

void append_error_json(std::string_view error, std::string& out, long line) {
  JsonWriter json(out);
  begin_answer(json, line);
  json.member("error", error);
  json.end_object();
  out += '\n';
}

}  // namespace cli
