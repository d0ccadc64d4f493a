// Exact fractions (GMP) for the units' own use: sizes as GMP integers, and a fraction's nearest
// double.
#pragma once

#include <gmpxx.h>

#include "units/unit_table.h"

namespace units {

mpz_class mpz_of(Size size);

// The double nearest `q`, ties to even: infinite beyond the doubles, 0 below the least.
double nearest_of(const mpq_class& q);

}  // namespace units
