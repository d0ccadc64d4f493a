// A value as people write it: numbers, fractions (3/8) and mixed numbers (5 3/8, or 5+3/8 before
// a unit), + - * / ^ and brackets, pi and sqrt(...), and units after a number or a bracket that
// apply to the term they end (3/8in, pi/6rad, (1+1/2)ft). Terms with units written one after
// another add, as 5ft7in and "2ft 3 1/2in" do. Angles take deg, rad, grad (400 to a turn), a
// slope in per cent (50%: the angle whose tangent is 0.50) and a pitch (6/12pitch: rise over
// run).
//
// The value is kept exact (a fraction of whole numbers) while it is built of decimals,
// fractions, sums, products, whole powers and unit sizes, so it is rounded once when it is
// read out; pi, sqrt, a power that is not whole, radians, slopes and pitches make it an
// approximation to 256 bits, rounded once at the end, within one unit in the last place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "units/unit_table.h"

namespace units {

// The value read, in its dimension's base: a length in tenths of a millimetre (an area and a
// volume in their squares and cubes), an angle in degrees, a plain number as it is.
struct ExpressionValue;

struct Expression {
  // What the value measures; none for a plain number.
  std::optional<Dimension> dimension;
  // The first length, area or volume unit written, as a value's first unit sets the answer's.
  const Unit* first_unit = nullptr;
  // Whether the value is held exactly (no pi, sqrt, radians, ...).
  bool exact = true;
  std::shared_ptr<const ExpressionValue> value;
};

// The longest text the reader takes; every prompt's room is far below it.
inline constexpr std::size_t longest_expression = 1000;

// Reads `text` into `out`; returns why it cannot be read, saying where ("division by zero at
// character 4"), or "" when read. A length times a length is an area, an area over a length a
// length; what a sum adds must measure the same thing, and a plain number does not add to one
// that carries a unit.
std::string read_expression(std::string_view text, Expression& out);

// The double nearest to the value read divided by `divisor` (a unit's size in the base): one
// rounding, ties to even, for an exact value. Infinite beyond the doubles, negative for a
// negative value.
double nearest_in(const Expression& expression, Size divisor);

// Whether `text` is more than a number with its unit: it holds an operator, a bracket, a blank,
// pi or sqrt, or one of the angle forms only an expression takes (grad, %, pitch).
bool looks_like_expression(std::string_view text);

}  // namespace units
