// Number templates: literal text with numeric fields of '#' and an optional point
// ("######.####", "### deg ## min ##.#### sec"), each filled with one value, right-aligned and
// rounded half away from zero on the value's 16-significant-digit decimal.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace format {

struct FieldShape {
  int integer_digits = 0;  // '#' before the point (all of them without a point)
  int decimal_digits = 0;  // '#' after the point
  bool has_point = false;
};

// One value in one field: exactly the field's width when it fits; otherwise "%" and the number
// in full (up to 4 positions too many) or in exponent form ("% 10000.0000D+16").
// Infinities and NaN print as "%" followed by '*' up to the field's width.
std::string format_field(double value, const FieldShape& shape);

// The value a field with `decimal_digits` decimals prints for a finite `value`, as a double:
// its 16-significant-digit decimal rounded half away from zero at the last decimal, as
// format_field rounds it. Lets a caller decide by what the sheet will show (59.99996 seconds
// print as 60.0000).
double shown_value(double value, int decimal_digits);

// The decimals of the seconds on every sheet ("##.#### sec").
inline constexpr int seconds_decimals = 4;

// Carries what a sheet would print as 60 seconds (rounded as the printer rounds them, to
// `decimals`) into the minutes, and 60 minutes into the degrees: the one rule for a triple the
// program splits itself, so that a sheet never shows 60 seconds or 60 minutes. The seconds are
// below 60 and the minutes whole, so a carry leaves zero behind.
void carry_as_shown(double& degrees, double& minutes, double& seconds,
                    int decimals = seconds_decimals);

// The whole template with its fields filled, without the line end. Values beyond the number
// of fields are ignored; with fewer values the line stops before the first unfilled field.
std::string format_template(std::string_view template_text, std::span<const double> values);

// The template with every field that has a point given `decimals` decimals instead (none: no
// point), its integer digits kept, so a value overflows as it did. What a field grows by is taken
// back from the next run of two or more blanks after it (what it shrinks by given to one), so
// the text further along the line keeps its column where there is room: a picture beside the
// values stays in one piece.
std::string with_decimals(std::string_view template_text, int decimals);

}  // namespace format
