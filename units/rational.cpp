#include "rational.h"

#include <algorithm>
#include <cmath>

namespace units {

mpz_class mpz_of(Size size) {
  mpz_class z(static_cast<unsigned long>(size >> 64));
  z <<= 64;
  z += static_cast<unsigned long>(size & ~static_cast<unsigned long>(0));
  return z;
}

// The binade of `q` found exactly, then the quotient at the binade's last place (2^-1074 at least,
// where the doubles grow sparse below the normal ones) rounded by its remainder.
double nearest_of(const mpq_class& q) {
  const int sign = sgn(q);
  if (sign == 0) return 0.0;
  const mpz_class n = abs(q.get_num());
  const mpz_class& d = q.get_den();
  // 2^(e-1) < n/d < 2^(e+1)
  const long e = static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) -
                 static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2));
  const double signed_infinity = sign < 0 ? -HUGE_VAL : HUGE_VAL;
  if (e > 1100) return signed_infinity;
  if (e < -1100) return sign < 0 ? -0.0 : 0.0;
  // n / d scaled by 2^-power, as the fraction a / b.
  const auto scaled = [&](long power, mpz_class& a, mpz_class& b) {
    a = n;
    b = d;
    if (power >= 0) {
      mpz_mul_2exp(b.get_mpz_t(), b.get_mpz_t(), static_cast<mp_bitcnt_t>(power));
    } else {
      mpz_mul_2exp(a.get_mpz_t(), a.get_mpz_t(), static_cast<mp_bitcnt_t>(-power));
    }
  };
  mpz_class a, b;
  scaled(e, a, b);
  const long binade = a >= b ? e : e - 1;  // 2^binade <= n/d < 2^(binade+1)
  if (binade > 1023) return signed_infinity;
  const long last_place = std::max(binade - 52, -1074L);
  scaled(last_place, a, b);
  mpz_class whole, remainder;
  mpz_tdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  remainder *= 2;
  const int half = cmp(remainder, b);
  if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
  // At most 2^53, so the double holds it; the scaling is exact but where it overflows.
  const double magnitude = std::ldexp(whole.get_d(), static_cast<int>(last_place));
  return sign < 0 ? -magnitude : magnitude;
}

}  // namespace units
