/*
 * Builds the written working of an answer, one step at a time. The quantities and points the
 * answer shows are gathered as the targets, and the typed values become the first known ones.
 * answer_steps then tries the rules in order, handing each an Inputs object that looks names up
 * among the known values and notes when one is missing. A rule that succeeds adds its quantity to
 * the known ones, so later steps can build on it.
 */
#include "catalogue/steps.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "calculations/degrees.h"
#include "catalogue/triangle_steps.h"
#include "format/number_format.h"

namespace catalogue {
namespace {

using working::Expr;

// leaf is what a formula receives when it names this quantity. given separates what was typed from
// what an earlier step found, which rules marked from_givens depend on.
struct Known {
  std::string name;
  double value = 0;
  bool angle = false;
  bool given = false;
  Expr leaf;
};

// What the answer shows, by name.
struct Shown {
  std::string name;
  double value = 0;
  bool angle = false;
  bool word = false;
  std::string text;  // a word's
};

// A point's coordinate as the sheet shows it, to four decimals without trailing zeros.
std::string coordinate(double value) {
  std::string text = format::format_field(value, {15, 4, true});
  text.erase(0, text.find_first_not_of(' '));
  // Zeros are cut only where there is a decimal point, so 100 keeps its own. The loop stops at the
  // point, so 10.0000 becomes 10. A text with a % is left as it is.
  if (text.find('.') != std::string::npos && text.find('%') == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

struct GatherShown {
  std::vector<Shown>& shown;
  void value(std::string_view name, double v) {
    shown.push_back({std::string(name), v, false, false, {}});
  }
  void angle(std::string_view name, double degrees, const std::array<double, 3>&) {
    shown.push_back({std::string(name), degrees, true, false, {}});
  }
  void text(std::string_view name, std::string_view word) {
    shown.push_back({std::string(name), 0, false, true, std::string(word)});
  }
  // A point is shown as its coordinates, which the working's note on it gives.
  void point(std::string_view name, const calculations::PlanePoint& p) {
    std::string text = "(";
    text += coordinate(p.x);
    text += ", ";
    text += coordinate(p.y);
    text += ')';
    shown.push_back({std::string(name), 0, false, true, std::move(text)});
  }
};

// A typed angle as the calculation takes it: its triple's sum, which the plain form writes
// out ("(179 + 59/60 + 59.99999964/3600)") where it has minutes or seconds.
Known typed_angle(std::string_view name, const TypedValue& typed) {
  const double d = std::fabs(typed.triple[0]), m = std::fabs(typed.triple[1]),
               s = std::fabs(typed.triple[2]);
  Expr sum;
  // Without minutes or seconds the sum stays empty and the angle is a single number. 30 deg 15 min
  // gives 30 + 15/60, which is 30.25.
  if (m != 0 || s != 0) {
    sum = working::number(d);
    if (m != 0) sum = sum + working::number(m) / 60;
    if (s != 0) sum = sum + working::number(s) / 3600;
  }
  const double degrees = calculations::triple_degrees(d, m, s);  // as the calculation sums it
  return {std::string(name), degrees, true, true,
          working::quantity(std::string(name), degrees, true, sum)};
}

// Serves one attempt at one rule, so it is made anew each time and its flags start clear. known,
// given and word leave the flags alone, which lets a rule look before it chooses a relation.
class Inputs final : public StepInputs {
 public:
  Inputs(std::vector<Known>& known, const std::vector<Shown>& shown, int solution, int solutions)
      : known_(known), shown_(shown), solution_(solution), solutions_(solutions) {}

  Expr operator()(std::string_view name) override {
    if (const Known* k = find(name)) {
      if (!k->given) used_found = true;
      return k->leaf;
    }
    // The zero only lets the rule run to its end; answer_steps drops the result once missing is
    // set.
    missing = true;
    return working::number(0);
  }
  double value(std::string_view name) override {
    const Known* k = find(name);
    if (k == nullptr) {
      missing = true;
      return 0;
    }
    if (!k->given) used_found = true;
    return k->value;
  }
  bool known(std::string_view name) const override { return find(name) != nullptr; }
  bool given(std::string_view name) const override {
    const Known* k = find(name);
    return k != nullptr && k->given;
  }
  int solution() const override { return solution_; }
  int solutions() const override { return solutions_; }
  std::string word(std::string_view name) const override {
    for (const Shown& s : shown_) {
      if (s.name == name) return s.text;
    }
    return {};
  }
  void not_applicable() override { missing = true; }

  bool missing = false;
  bool used_found = false;

 private:
  // The result points into known_, so it holds only until that vector grows; answer_steps adds to
  // it after the rule has returned.
  const Known* find(std::string_view name) const {
    for (const Known& k : known_) {
      if (k.name == name) return &k;
    }
    return nullptr;
  }
  std::vector<Known>& known_;
  const std::vector<Shown>& shown_;
  int solution_;
  int solutions_;
};

const Shown* shown_named(const std::vector<Shown>& shown, std::string_view name) {
  for (const Shown& s : shown) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace

void answer_steps(const Question& question, const Answer& answer, int index,
                  std::vector<Step>& steps) {
  steps.clear();
  std::vector<Shown> shown;
  GatherShown gather{shown};
  each_quantity(question, answer, index, gather);
  each_point(question, answer, index, gather);

  std::vector<Known> known;
  for (const QuestionGiven& g : question.givens) {
    if (g.kind == ValueKind::angle) {
      known.push_back(typed_angle(g.name, g.typed));
    } else if (g.triangle_given != nullptr && g.triangle_given->role == TriangleRole::corner) {
      // A corner as its coordinates, "A_x" and "A_y", and as given.
      const std::string corner(g.name.substr(0, 1));
      for (const auto& [axis, v] : {std::pair{"_x", g.typed.value}, {"_y", g.second.value}}) {
        known.push_back({corner + axis, v, false, true, working::quantity(corner + axis, v)});
      }
      // A corner has no single number, so the zero is a filler. The entry lets known and given
      // find the corner by its name.
      known.push_back({std::string(g.name), 0, false, true, working::number(0)});
    } else {
      const double v = std::fabs(g.typed.value);
      known.push_back(
          {std::string(g.name), v, false, true, working::quantity(std::string(g.name), v)});
    }
  }

  const std::vector<StepRule>& rules =
      question.figure != nullptr ? question.figure->steps : triangle_step_rules();
  // The first rule that can be taken, again and again: each quantity by the first of its
  // relations whose inputs are known, in the order of the list.
  std::vector<bool> taken(rules.size(), false);
  // Each pass takes at most one rule and then starts again from the top, and the loop ends when a
  // pass takes none. If an area rule needs the radius and stands above the rule for the radius, a
  // typed diameter yields the radius first and the area on the next pass.
  for (bool progress = true; progress;) {
    progress = false;
    for (std::size_t i = 0; i < rules.size() && !progress; ++i) {
      const StepRule& rule = rules[i];
      if (taken[i]) continue;
      const Shown* target = nullptr;
      if (!rule.quantity.empty()) {
        target = shown_named(shown, rule.quantity);
        // A quantity the answer does not show, or one already known, takes no step.
        if (target == nullptr) continue;
        bool already = false;
        for (const Known& k : known) already = already || k.name == rule.quantity;
        if (already) continue;
      }
      Inputs in(known, shown, index, solution_count(question, answer));
      Step step;
      Expr relation;
      if (rule.relation) {
        relation = rule.relation(in);
      } else {
        step.note = rule.note(in);
      }
      // A refused rule is not marked as taken, so it is tried again once more is known.
      if (in.missing || (rule.from_givens && in.used_found)) continue;
      taken[i] = true;
      progress = true;
      step.quantity = std::string(rule.quantity);
      if (target != nullptr) {
        // The value comes from the answer, not from working out the relation, so the step agrees
        // with the result shown.
        step.value = target->value;
        step.has_value = !target->word;
        step.angle = target->angle;
      }
      if (relation) {
        step.formula = step.quantity + " = " + working::textbook(relation);
        step.expression = working::plain(relation);
        step.worked = working::worked(relation);
      }
      if (target != nullptr) {
        // Entered as found, not given, so a later rule that reads it sets used_found. This must
        // come before the step is moved into the list, which may empty its strings.
        known.push_back({step.quantity, step.value, step.angle, false,
                         working::quantity(step.quantity, step.value, step.angle, relation)});
      }
      steps.push_back(std::move(step));
    }
  }
}

}  // namespace catalogue
