// A length to the nearest fraction of an inch, as a tape measure reads it: 5 3/8 in, and by how
// much the length differs from it.
#pragma once

#include <string>

#include "units/unit_table.h"

namespace units {

struct InchFraction {
  std::string whole;  // the whole inches: "161"
  std::string feet;   // the same as whole feet and the inches left: "13" and 5
  int inches_in_foot = 0;
  int numerator = 0;  // the fraction after the whole inches, reduced: 1/4; 0/1 for none
  int denominator = 1;
  // The length less the fraction, in inches (positive when the length is the longer), the
  // double nearest the exact difference.
  double difference = 0;
};

// `length`, a size in a length unit of `unit_size`, to the nearest multiple of 1/`denominator`
// inch (a half away from zero going up), from the exact value of the double.
InchFraction inch_fraction(double length, Size unit_size, int denominator);

}  // namespace units
