// A value typed as an expression (units/expression.h) for a given: read, checked against what
// the given measures, converted into the question's units and typed as the editors would take
// its value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/typed_measure.h"

namespace catalogue {

// What a value of `dimension` takes, for a message ("a length takes mm, cm, ...").
std::string units_taken(std::optional<units::Dimension> dimension);

// Fills `typed` from the expression `text`, as type_measure does from a number; returns why it
// is refused, or "". The whole expression, its blanks and units among its characters, takes at
// most `room` characters (an angle the room of its degrees).
std::string type_expression(std::string_view text, ValueKind kind,
                            std::optional<units::Dimension> dimension, std::size_t room,
                            QuestionUnits& units, TypedValue& typed);

}  // namespace catalogue
