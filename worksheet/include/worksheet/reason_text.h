// Numbers as a refusal's reason writes them: as the sheets round them, to four decimals without
// trailing zeros ("6.2832", "7"), and with as many more digits as it takes to tell apart two
// numbers a condition compares ("3 is shorter than 3.0000001").
#pragma once

#include <string>

namespace worksheet {

// `value` to four decimals, trailing zeros dropped; a value that would show as 0 or is too large
// for that to be short, in six significant digits ("1.5e-07", "2.5e+20").
std::string reason_number(double value);

// `value` written with the digits that tell it apart from `other` (reason_number's when those
// already differ, up to the shortest that reads back as the double).
std::string reason_number(double value, double other);

// "NAME = VALUE".
std::string named(std::string_view name, double value);

}  // namespace worksheet
