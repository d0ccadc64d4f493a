// A value from the command line with its unit: a length, area or volume typed in a unit of the
// table (units/unit_table.h) is converted exactly into the unit the question is answered in,
// with one rounding; an angle may end in "deg" (the default) or "rad". A value without a unit
// is read as type_value reads it, and stands in the answer's unit. A value these forms do not
// take may be an expression (units/expression.h): "5 3/8in", "3ft+4in", "sqrt(2)", "100grad",
// "50%", "6/12pitch". This is the one reader of a typed value for every front end outside the
// screens.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/givens.h"
#include "catalogue/typed_value.h"
#include "units/unit_table.h"

namespace catalogue {

// The units one question is read in.
struct QuestionUnits {
  // The length unit of the answer: the one chosen, or else that of the first unit typed (m for
  // "3m2"); nullptr while no unit is in play, and the values are plain numbers.
  const units::Unit* length = nullptr;
  // The first unit typed with a value, whichever was chosen: "l" for "volume=2l".
  const units::Unit* first_typed = nullptr;
};

// Fills `typed` from `text` for a value of `kind` that measures `dimension` (nothing for a
// count); returns why it is refused, or "". The number before a unit takes at most `room`
// characters and follows the rules of a plain one; feet and inches ("5ft7.25in", 5'7") each do.
// The first unit typed sets `units.length` when it is not set. An expression takes at most
// `room` characters in all (an angle's, its degrees' room), its blanks and units among them;
// `typed.expression` then holds its text.
std::string type_measure(std::string_view text, ValueKind kind,
                         std::optional<units::Dimension> dimension, std::size_t room,
                         QuestionUnits& units, TypedValue& typed);

}  // namespace catalogue
