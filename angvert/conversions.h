// The converter's three conversions: each asks for an angle in one form and shows it in all
// three on a result sheet, or returns at once when the entry is cancelled.
#pragma once

#include <string_view>

#include "angvert/angle_forms.h"

namespace angvert {

void convert_decimal_degrees();  // F1
void convert_triple();           // F2: degrees, minutes and seconds
void convert_radians();          // F3

// The sheet of one conversion: its title, then the decimal degrees, the triple and the radians.
void show_angle_sheet(std::string_view title, const AngleForms& forms);

}  // namespace angvert
