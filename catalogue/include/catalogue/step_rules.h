// How an answer's working is described: as rules beside each figure's record, each a relation
// that finds one quantity from others ("volume = π·radius²·height"), or a note where the method
// has a case or no closed form. After the calculation the rules whose inputs are known (given,
// or found by a rule before) are taken in their order, each once, for every quantity the answer
// shows that was not given; so one list serves every choice of a figure, and a quantity with
// several relations (a height from the volume or from the surface) takes the first whose
// inputs are there.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "catalogue/working.h"

namespace catalogue {

// What a rule may read: the givens and the quantities found so far, by their JSON names.
class StepInputs {
 public:
  virtual ~StepInputs() = default;
  // The quantity as a leaf of a relation. A name neither given nor found yet makes the rule
  // wait (the leaf returned is then a placeholder).
  virtual working::Expr operator()(std::string_view name) = 0;
  // Its value (0 while it is not known).
  virtual double value(std::string_view name) = 0;
  virtual bool known(std::string_view name) const = 0;
  virtual bool given(std::string_view name) const = 0;
  // Which solution of the answer the working is for: 0, or 1 for a second triangle.
  virtual int solution() const = 0;
  // How many solutions the answer has.
  virtual int solutions() const = 0;
  // A word the answer shows ("acute"), or "".
  virtual std::string word(std::string_view name) const = 0;
  // The rule does not apply to these givens (a note on a case they are not).
  virtual void not_applicable() = 0;
};

struct StepRule {
  std::string_view quantity;  // its JSON name; "" for a note on the method
  // The relation's right side, or the note's words; exactly one is set.
  std::function<working::Expr(StepInputs&)> relation = {};
  std::function<std::string(StepInputs&)> note = {};
  // Taken only when every quantity it reads was given (Heron's area from three typed sides).
  bool from_givens = false;
};

}  // namespace catalogue
