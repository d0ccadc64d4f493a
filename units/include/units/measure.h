// A value's text split into its number and its unit: "2.5m", "3m2", "30deg", and a length in
// feet and inches, "5ft7.25in" or 5'7". The numbers are not checked here; the caller reads them
// as it reads a plain number.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "units/unit_table.h"

namespace units {

struct MeasurePart {
  std::string_view number;  // as typed, before its unit
  std::string_view unit_text;
  const Unit* unit = nullptr;  // nullptr for a unit not known
};

struct Measure {
  std::array<MeasurePart, 2> parts;  // one, or the feet and the inches
  std::size_t count = 0;
};

// Splits `text` into its numbers and units. False when it carries no unit: nothing follows the
// number, or what follows cannot begin a unit (a point, a sign, an exponent's "e"), or the text
// does not begin with a number. True with a part whose `unit` is nullptr when the unit is not
// one of the table's: letters, or letters and a 2 or 3 ("ft4" is no unit's shape), or text that
// follows feet where inches should.
bool split_measure(std::string_view text, Measure& measure);

}  // namespace units
