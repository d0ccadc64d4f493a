// A value from the command line as a user would type it into the screens' editors: a decimal
// number, a whole number, or an angle as its degrees, minutes and seconds.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "catalogue/givens.h"
#include "units/exact.h"

namespace catalogue {

// The value the editors make of what is typed for one value.
struct TypedValue {
  double value = 0;                // a decimal or whole number; an angle's decimal degrees
  std::array<double, 3> triple{};  // an angle's degrees, minutes and seconds
  // An angle typed as decimal degrees, whose triple comes of `value` rather than as typed.
  bool decimal_degrees = false;
  // The number exactly as typed, which `value` may hold only to its rounding: a decimal's own
  // digits, in the answer's unit or, typed with a unit, in tenths of a millimetre (`in_base`);
  // an angle's seconds (its degrees and minutes are whole numbers, the triple's first two).
  units::Exact exact;
  bool in_base = false;
  // The text as typed when it was read as an expression ("5 3/8in", "sqrt(2)"), not as a plain
  // number; empty otherwise.
  std::string expression;
};

// Fills `typed` from `text`; returns why the editors cannot take the text exactly, or "" when
// they can: a number takes at most `room` characters, an angle's parts as many as its dialog's
// editors take. Angles are decimal degrees ("30.26") or degrees, minutes and seconds ("30:15:36",
// "30:15", "30d15m36s" with any of its parts); decimal degrees are split into the triple exactly,
// in decimal. With `keys`, also the keys typed into the editors, each part ended by Enter.
std::string type_value(std::string_view text, ValueKind kind, std::size_t room, TypedValue& typed,
                       std::string* keys = nullptr);

}  // namespace catalogue
