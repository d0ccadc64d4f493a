/*
 * Plays a checked question through its figure's real screen procedure and reports what came of it.
 * run_question resets the shared worksheet, gives the backend the keys to type and runs the
 * procedure; the Showing it returns decides whether outcome_error or result_json comes next.
 */
#include "core/solve_run.h"

#include "console/console.h"
#include "core/main_menu.h"
#include "core/sheet_values.h"
#include "core/startup.h"
#include "entry/angle_entry.h"
#include "worksheet/worksheet.h"

namespace core {

Showing run_question(const Question& question, HeadlessBackend& backend) {
  // The worksheet is global, so without this the values of the previous question would still be in
  // it.
  worksheet::ws = worksheet::Worksheet{};
  console::install_backend(backend);
  open_session();
  reset_data_error();
  // The choice is dereferenced untested, so the question must have passed read_question; the
  // answers must be in place before the procedure asks for anything.
  backend.start(question.choice->menu_key, question.answers);
  try {
    question.figure->procedure();
  } catch (const Stopped&) {
  }
  return backend.showing();
}

std::string outcome_error(Showing showing, const HeadlessBackend& backend) {
  switch (showing) {
    case Showing::refusal:
      return backend.refusal();
    case Showing::data_error:
      return "Error in Data";
    case Showing::still_asking:
      return "the screen still asks for more (a triangle side of 0 counts as not given)";
    default:
      return "the screen showed no result";
  }
}

void result_json(const Question& question, Json& out) {
  out = Json::object();
  out["figure"] = question.figure->name;
  Json& given = out["given"] = Json::object();
  for (const QuestionGiven& g : question.givens) {
    const TypedValue& typed = g.typed;
    // An angle goes out in two forms: 30:15:36 is 30 + 15/60 + 36/3600 = 30.26 degrees, beside the
    // triple as typed.
    if (g.given->kind == ValueKind::angle) {
      const auto& [degrees, minutes, seconds] = typed.triple;
      add_angle(given, g.given->name, entry::triple_degrees(degrees, minutes, seconds),
                typed.triple);
    } else {
      given[std::string(g.given->name)] = typed.value;
    }
  }
  // An ordered object keeps its members in a vector, so adding this key may move them: `given`
  // must not be used from here on.
  Json& result = out[question.figure->by_triangle_dispatch ? "solutions" : "result"];
  question.choice->read_result(question, result);
}

}  // namespace core
