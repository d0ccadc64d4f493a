/*
 * Writes a solved answer or a refusal as one JSON object on one line. Both entry points make their
 * own JsonWriter over `out` and open the object through the same helper, and members appear in the
 * order of the calls. The catalogue walks an answer's quantities and points and reports them to a
 * small receiver, which adds them to whatever object is open. A question without a figure is a
 * triangle and gets an array of solutions; one with a figure gets a single result object.
 */
#include "result_json.h"

#include <cmath>
#include <vector>

#include "catalogue/steps.h"

namespace cli {

using catalogue::Answer;
using catalogue::Question;
using catalogue::QuestionGiven;
using catalogue::ValueKind;

// With the name A, 30.5 degrees and the triple 30, 30, 0, this writes
// "A":30.5,"A_dms":[30,30,0.0].
void add_angle(JsonWriter& out, std::string_view name, double degrees,
               const std::array<double, 3>& triple) {
  out.member(name, degrees);
  out.key(name, "_dms");
  out.begin_array();
  // Degrees and minutes are whole counts, written as such; the seconds carry the fraction.
  // (Below 1e15, which leaves out what is not finite, a whole number converts exactly, a test
  // cheaper than std::trunc.)
  for (std::size_t i = 0; i < 2; ++i) {
    const double part = triple[i];
    // The bound comes first: casting NaN or a value outside long long's range would be undefined.
    if (std::fabs(part) < 1e15 && part == static_cast<double>(static_cast<long long>(part))) {
      out.integer(static_cast<long long>(part));
    } else {
      out.number(triple[i]);
    }
  }
  out.number(triple[2]);
  out.end_array();
}

void add_point(JsonWriter& out, std::string_view name, const calculations::PlanePoint& p) {
  out.key(name);
  out.begin_array();
  out.number(p.x);
  out.number(p.y);
  out.end_array();
}

namespace {

// An answer's object opens with the batch's line number, when there is one.
void begin_answer(JsonWriter& json, long line) {
  json.begin_object();
  if (line > 0) {
    json.key("line");
    json.integer(line);
  }
}

// A solution's quantities as members of the object open in `json`.
struct JsonQuantities {
  JsonWriter& json;
  const ShownUnits& shown;
  void value(std::string_view name, double value) {
    json.member(name, value);
    // Units follow their value inside the same object; a null `length` leaves them out.
    if (shown.length != nullptr) add_quantity_units(json, shown, name, value);
  }
  void angle(std::string_view name, double degrees, const std::array<double, 3>& triple) {
    add_angle(json, name, degrees, triple);
  }
  void text(std::string_view name, std::string_view word) { json.member(name, word); }
  void point(std::string_view name, const calculations::PlanePoint& p) { add_point(json, name, p); }
};

// The working of solution `index` as the member "steps": one object a step.
void add_steps(JsonWriter& json, const Question& question, const Answer& answer, int index) {
  // Kept between calls, one per thread, so its storage is reused. Nothing here clears it:
  // answer_steps has to replace what the last call left.
  static thread_local std::vector<catalogue::Step> steps;
  catalogue::answer_steps(question, answer, index, steps);
  json.key("steps");
  json.begin_array();
  for (const catalogue::Step& step : steps) {
    json.begin_object();
    if (!step.quantity.empty()) json.member("quantity", step.quantity);
    if (step.note.empty()) {
      json.member("formula", step.formula);
      json.member("expression", step.expression);
    } else {
      json.member("note", step.note);
    }
    if (step.has_value) json.member("value", step.value);
    json.end_object();
  }
  json.end_array();
}

// "typed": each given typed as an expression, as it was typed; nothing when none was.
void add_typed_members(JsonWriter& json, const Question& question) {
  bool opened = false;
  for (const QuestionGiven& g : question.givens) {
    if (g.typed.expression.empty()) continue;
    // The key waits for the first such given, because a key once written cannot be taken back.
    if (!opened) {
      json.key("typed");
      json.begin_object();
      opened = true;
    }
    json.member(g.name, g.typed.expression);
  }
  if (opened) json.end_object();
}

}  // namespace

void append_result_json(const Question& question, const Answer& answer, std::string& out, long line,
                        const ShownUnits& shown, bool steps) {
  // The writer hands over its last staged text when it is destroyed, so `out` is complete only
  // after the return.
  JsonWriter json(out);
  begin_answer(json, line);
  json.member("figure",
              question.figure == nullptr ? catalogue::triangle_name : question.figure->name);
  add_unit_members(json, shown);
  json.key("given");
  json.begin_object();
  for (const QuestionGiven& g : question.givens) {
    if (g.kind == ValueKind::angle) {
      add_angle(json, g.name, g.typed.value, g.typed.triple);
    } else if (g.triangle_given != nullptr &&
               g.triangle_given->role == catalogue::TriangleRole::corner) {
      // A corner is one given with two numbers: x in `typed`, y in `second`.
      add_point(json, g.name, {g.typed.value, g.second.value});
    } else {
      json.member(g.name, g.typed.value);
    }
  }
  json.end_object();
  add_typed_members(json, question);
  JsonQuantities quantities{json, shown};
  if (question.figure == nullptr) {
    json.key("solutions");
    json.begin_array();
    // A count of zero leaves an empty array.
    for (int i = 0; i < catalogue::solution_count(question, answer); ++i) {
      json.begin_object();
      catalogue::each_quantity(question, answer, i, quantities);
      catalogue::each_point(question, answer, i, quantities);
      if (steps) add_steps(json, question, answer, i);
      json.end_object();
    }
    json.end_array();
  } else {
    json.key("result");
    json.begin_object();
    catalogue::each_quantity(question, answer, 0, quantities);
    if (steps) add_steps(json, question, answer, 0);
    json.end_object();
  }
  json.end_object();
  json.end_line();
}

void append_error_json(std::string_view error, std::string& out, long line,
                       std::string_view reason) {
  JsonWriter json(out);
  begin_answer(json, line);
  // A line end inside the message is escaped, so the object still takes exactly one line.
  json.member("error", error);
  if (!reason.empty()) json.member("reason", reason);
  json.end_object();
  json.end_line();
}

}  // namespace cli
