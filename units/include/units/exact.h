// Decimal numbers held exactly, for converting a value between units with a single rounding: a
// typed "5ft7.1in" is 5 * 3048 + 7.1 * 254 tenths of a millimetre exactly, and its size in
// millimetres is the double nearest that divided by 10, as if "1703.54" had been typed.
#pragma once

#include <string>
#include <string_view>

#include "units/unit_table.h"

namespace units {

// A decimal number >= 0: its digits without the point, and how many of them follow the point.
struct Exact {
  std::string digits = "0";
  int decimals = 0;
};

// Reads digits with at most one point and an optional exponent ("12.5", "1e-05", "2.5E+3"), as
// std::to_chars and the typed numbers write them; false for anything else.
bool read_exact(std::string_view text, Exact& out);

// The exact decimal of a double's shortest text (the decimal that reads back as it).
Exact exact_of(double value);

// `x` times `factor`, exactly.
void multiply(Exact& x, Size factor);

// `sum` plus `term`, exactly.
void add(Exact& sum, const Exact& term);

// The double nearest to `x` / `divisor` (ties to even), as std::from_chars would read the
// quotient written out in full: infinite when it is beyond the doubles, 0 below the least.
double nearest(const Exact& x, Size divisor);

// `value` (a size in units of `from`) in units of `to`: its shortest decimal times from / to,
// rounded once.
double convert(double value, Size from, Size to);

// The degrees in `radians`, the double nearest to it times 180 / pi (taken to 35 digits, far
// past a double's, so the one rounding is the only one that shows).
double degrees_from_radians(const Exact& radians);

// The exact decimal of a double's own binary value, every digit of it: 0.1 is
// 0.1000000000000000055511151231257827021181583404541015625.
Exact exact_value_of(double value);

// A length in feet as whole feet and inches, the inches rounded half away from zero to
// `decimals` decimals (0 to 12), as text: {"13", "5.0000"}. The rounding is the only one: it
// works on the exact inches of the double itself, and 11.99996 inches carry into the next foot
// at four decimals.
struct FeetAndInches {
  std::string feet;
  std::string inches;
};
FeetAndInches feet_and_inches(double feet, int decimals = 4);

}  // namespace units
