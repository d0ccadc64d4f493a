// The working of a solved answer: for every quantity it shows that was not given, in the order
// found, the relation as a textbook writes it, the same with the numbers put in (working.h) and
// the answer's own value; and notes where the method has a case or no closed form.
#pragma once

#include <string>
#include <vector>

#include "catalogue/answer.h"
#include "catalogue/question.h"

namespace catalogue {

struct Step {
  std::string quantity;    // its JSON name; "" for a note on the method
  std::string formula;     // "area = π·radius²"; "" for a note
  std::string expression;  // "pi*2^2"; "" for a note
  std::string worked;      // "π·2²", the formula's right side with the numbers as shown
  std::string note;        // a note's words
  double value = 0;        // the answer's value for the quantity
  bool has_value = false;  // false for a note on the method or a word ("kind")
  bool angle = false;      // the value is an angle in degrees
};

// The working of solution `index` of a solved answer into `steps` (cleared first).
void answer_steps(const Question& question, const Answer& answer, int index,
                  std::vector<Step>& steps);

}  // namespace catalogue
