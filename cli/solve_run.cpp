#include "cli/solve_run.h"

#include <algorithm>
#include <cmath>

#include "cli/screen_text.h"
#include "cli/sheet_values.h"
#include "console/console.h"
#include "entry/angle_entry.h"
#include "entry/result_sheet.h"
#include "format/number_format.h"
#include "geometry/degrees.h"
#include "geometry/derived_givens.h"
#include "screens/dialogs.h"
#include "screens/triangle_sheets.h"
#include "worksheet/arithmetic.h"

namespace cli {
namespace {

using worksheet::Worksheet;

// The message of a refusal line, the text between "║ " and " <": "Radius cannot be zero!"; ""
// for no line.
std::string message_of(std::string_view line) {
  if (line.empty()) return "";
  const std::size_t start = line.find(' ') + 1;
  const std::size_t end = line.find(" <");
  return std::string(line.substr(start, end - start));
}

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
void enter_given(const screens::Given& given, const TypedValue& typed, Worksheet& w) {
  if (given.angle != nullptr) {
    store_triple(typed, w.entry_deg, w.entry_min, w.entry_sec);
    w.central_angle = geometry::triple_degrees(w.entry_deg, w.entry_min, w.entry_sec);
  } else {
    w.*(given.prompt != nullptr ? given.prompt->quantity : given.quantity) = std::fabs(typed.value);
  }
}

// The message the given's prompt or angle entry refuses what the worksheet holds for it with,
// or "": a quantity only `solve` takes is refused only when it is 0.
std::string refusal_of(const screens::Given& given, const Worksheet& w) {
  if (given.prompt != nullptr) {
    return message_of(entry::refusal(*given.prompt, w.*given.prompt->quantity));
  }
  if (given.angle != nullptr) {
    return message_of(
        entry::central_angle_refusal(*given.angle, w.entry_deg, w.entry_min, w.entry_sec));
  }
  if (!given.zero_refusal.empty() && w.*given.quantity == 0) {
    return std::string(given.zero_refusal);
  }
  return "";
}

const TypedValue* typed_for(const Question& question, const screens::Given& given) {
  for (const QuestionGiven& g : question.givens) {
    if (g.given == &given) return &g.typed;
  }
  return nullptr;
}

// Whether any of `givens` is refused for what the worksheet holds.
bool any_refused(const std::vector<screens::Given>& givens, const Worksheet& w) {
  return std::any_of(givens.begin(), givens.end(),
                     [&](const screens::Given& given) { return !refusal_of(given, w).empty(); });
}

// Whether the sheet's angle is a triple `solve` split itself: typed as decimal degrees, or
// derived. The figures without a central angle have none.
bool angle_split_by_solve(const Question& question) {
  const screens::FigureChoice& choice = *question.choice;
  for (const screens::Given& given : choice.givens) {
    if (given.angle != nullptr) return typed_for(question, given)->decimal_degrees;
  }
  if (choice.derive == nullptr) return false;
  const screens::FigureChoice& menu = screens::menu_choice_for(*question.figure, choice);
  return std::any_of(menu.givens.begin(), menu.givens.end(),
                     [](const screens::Given& given) { return given.angle != nullptr; });
}

std::string answer_figure(const Question& question, Worksheet& w) {
  const screens::FigureChoice& choice = *question.choice;
  // In the order the screen asks: the first refusal is the one the user would see.
  for (const screens::Given& given : choice.givens) {
    enter_given(given, *typed_for(question, given), w);
    const std::string refused = refusal_of(given, w);
    if (!refused.empty()) return refused;
    if (given.then != nullptr) given.then(w);
  }
  if (choice.derive != nullptr) {
    // What is derived meets the checks of the prompts the menu would have asked. Their messages
    // would name a quantity nobody typed, so a refusal is the choice's own.
    if (!choice.derive(w) ||
        any_refused(screens::menu_choice_for(*question.figure, choice).givens, w)) {
      return choice.derived_refusal.empty() ? "Error in Data" : std::string(choice.derived_refusal);
    }
  }
  if (choice.compute(w).any_box()) return "Error in Data";
  if (angle_split_by_solve(question)) carry_as_shown(w.entry_deg, w.entry_min, w.entry_sec);
  return "";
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

std::string answer_triangle(const Question& question, Answer& answer) {
  Worksheet& w = answer.w;
  for (const QuestionGiven& g : question.givens) {
    const TriangleGiven& given = *g.triangle_given;
    if (given.kind != ValueKind::angle) {
      w.*given.quantity = std::fabs(g.typed.value);
      continue;
    }
    const auto& [d, m, s] = g.typed.triple;
    const std::string_view refused = screens::angle_refusal(d, m, s);
    if (!refused.empty()) return message_of(refused);
    store_triple(g.typed, w.*given.degrees, w.*given.minutes, w.*given.seconds);
    w.*given.quantity =
        geometry::triple_degrees(w.*given.degrees, w.*given.minutes, w.*given.seconds);
  }
  const geometry::Combination* combination = geometry::first_admissible(w);
  if (combination == nullptr) {
    return "the screen still asks for more (a triangle side of 0 counts as not given)";
  }
  answer.solution = geometry::solve_combination(*combination, w);
  if (answer.solution.outcome.any_box()) return "Error in Data";
  carry_typed_angles(question, answer);
  return "";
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

// The result's quantities as JSON, which holds every value the sheet shows (and the ellipse's
// exact perimeter beside them): a value that is not finite is written as null there, and shown
// on the sheet as stars.
bool shows_non_finite(const Question& question, const Answer& answer) {
  static thread_local std::string scratch;
  scratch.clear();
  JsonWriter json(scratch);
  json.begin_object();
  if (question.figure == nullptr) {
    json.key("solutions");
    add_triangle_result(answer.solution, answer.w, json);
  } else {
    add_figure_result(question.figure->name, answer.w, json);
  }
  json.end_object();
  // The keys are our own names, none of them "null".
  return scratch.find("null") != std::string::npos;
}

}  // namespace

void answer_question(const Question& question, Answer& answer) {
  answer.w = Worksheet{};
  answer.w.pi = worksheet::circle_constant();
  answer.w.data_error = "no";
  answer.solution = geometry::Solution{};
  answer.error = question.figure == nullptr ? answer_triangle(question, answer)
                                            : answer_figure(question, answer.w);
  if (answer.error.empty() && shows_non_finite(question, answer)) answer.error = overflow_error;
}

void append_sheet_text(const Question& question, const Answer& answer, std::string& out) {
  if (question.figure == nullptr) {
    screens::print_solution_sheet(answer.solution, answer.w);
  } else {
    question.choice->print_sheet(answer.w);
    // The ellipse's sheet gives an approximate perimeter; the line after it gives the true one.
    if (question.figure->name == "ellipse") {
      entry::sheet_line("           Exact Perimeter  =  ######.#### ",
                        geometry::ellipse_perimeter(answer.w.long_diameter, answer.w.short_diameter,
                                                    answer.w.pi));
    }
  }
  append_screen_text(console::screen(), out);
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
    add_triangle_result(answer.solution, answer.w, json);
  } else {
    json.key("result");
    json.begin_object();
    add_figure_result(question.figure->name, answer.w, json);
    if (question.figure->name == "annulus") json.member("inner", inner_radius(question, answer.w));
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
