/*
 * Converts the length to exact rational inches, rounds once to whole steps of 1/denominator, then
 * splits that count into inches, feet and a reduced fraction.
 */
#include "units/inch_fraction.h"

#include <cmath>

#include "rational.h"

namespace units {

InchFraction inch_fraction(double length, Size unit_size, int denominator) {
  InchFraction out;
  // A rational cannot hold NaN or infinity; whole and feet stay empty.
  if (!std::isfinite(length)) return out;  // no sheet shows one
  mpq_class inches(length);                // exact: every double is a fraction
  inches *= mpq_class(mpz_of(unit_size), mpz_of(find_unit("in")->size));
  inches.canonicalize();
  const mpq_class scaled = inches * denominator;
  // The nearest whole number of 1/denominator inch, halves away from zero.
  mpz_class steps;
  const mpq_class half(1, 2);
  // Flooring the magnitude plus a half: 5.3125 in at eighths is 42.5 steps, so 43, giving 5 3/8
  // and difference -0.0625.
  const mpq_class rounded = abs(scaled) + half;
  mpz_fdiv_q(steps.get_mpz_t(), rounded.get_num_mpz_t(), rounded.get_den_mpz_t());
  if (sgn(scaled) < 0) steps = -steps;
  mpq_class fraction(steps, denominator);
  fraction.canonicalize();
  out.difference = nearest_of(inches - fraction);
  // Truncation gives both parts the sign of steps: -3 eighths is whole "0", numerator -3. The
  // denominator must be positive.
  mpz_class whole, part;
  mpz_tdiv_qr_ui(whole.get_mpz_t(), part.get_mpz_t(), steps.get_mpz_t(),
                 static_cast<unsigned long>(denominator));
  mpq_class rest(part, denominator);
  rest.canonicalize();
  out.whole = whole.get_str();
  out.numerator = static_cast<int>(rest.get_num().get_si());
  out.denominator = static_cast<int>(rest.get_den().get_si());
  mpz_class feet, inches_left;
  mpz_tdiv_qr_ui(feet.get_mpz_t(), inches_left.get_mpz_t(), whole.get_mpz_t(), 12);
  out.feet = feet.get_str();
  out.inches_in_foot = static_cast<int>(inches_left.get_si());
  return out;
}

}  // namespace units
