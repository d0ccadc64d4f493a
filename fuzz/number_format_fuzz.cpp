// Any double into every template the program prints with, and into fields of other shapes. Each
// field is checked against the width rules of console/number_format.h, read back as a number:
// one that fits fills its field exactly and is the value rounded at the field's last place; one
// up to four positions too wide is "%" and the number in full; wider still, "%" and the exponent
// form, whose mantissa times its power of ten is the value; not finite, "%" and asterisks.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/print_formatted.h"
#include "console/screen.h"
#include "format/number_format.h"

namespace {

using format::FieldShape;

// Every template the calculator and the converter fill, by their fields.
constexpr std::string_view templates[] = {
    "######.####",
    "### deg ## min ##.#### sec",
    "     ║ x ║ side x   ######.####",
    "     ║ A ║ angle A  ### deg ## min ##.#### sec",
    "             Angle 1 = ######.####   (### deg ## min ##.#### sec) ",
    "                  Central Angle  =  ### deg ## min ##.#### ",
    "                   [######.####]",
    "                  Number of Sides  =  ######     ",
    "                  Decimal Degrees  =  ######.##########",
    "                    Deg, Min, Sec  =  ###### deg ## min ##.#### sec",
    "                          Radians  =  ######.##########",
};

[[noreturn]] void fail(const std::string& what, double value, const std::string& shown) {
  std::fprintf(stderr, "number format: %s: %.17g shown as \"%s\"\n", what.c_str(), value,
               shown.c_str());
  std::abort();
}

int width_of(const FieldShape& shape) {
  return shape.integer_digits + (shape.has_point ? 1 + shape.decimal_digits : 0);
}

bool all_digits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The value's own rounding error (16 significant digits) and half a unit of the last place shown.
bool close_enough(double shown, double value, int last_place) {
  const double half_unit = 0.5 * std::pow(10.0, last_place);
  return std::fabs(shown - value) <= half_unit * (1 + 1e-9) + std::fabs(value) * 1e-15;
}

// "digits[.decimals]" with exactly the field's decimals; returns the digits before the point.
std::string integer_part(std::string_view number, const FieldShape& shape, double value,
                         const std::string& shown) {
  const std::size_t point = number.find('.');
  if (shape.has_point) {
    if (point == std::string_view::npos ||
        number.size() - point - 1 != static_cast<std::size_t>(shape.decimal_digits)) {
      fail("not the field's decimals", value, shown);
    }
  } else if (point != std::string_view::npos) {
    fail("a point in a field without one", value, shown);
  }
  const std::string_view integer = number.substr(0, point);
  if (!all_digits(integer) || !all_digits(number.substr(std::min(point + 1, number.size())))) {
    fail("not a number", value, shown);
  }
  if (integer.size() > 1 && integer[0] == '0') fail("a leading zero", value, shown);
  return std::string(integer);
}

void check_in_full(const std::string& shown, double value, const FieldShape& shape, bool fits) {
  std::string_view number = shown;
  if (!fits) number.remove_prefix(1);
  if (fits) {
    const std::size_t first = number.find_first_not_of(' ');
    if (first == std::string_view::npos) fail("a blank field", value, shown);
    number.remove_prefix(first);
  }
  const bool negative = !number.empty() && number[0] == '-';
  if (negative != (value < 0)) fail("the sign", value, shown);
  if (negative) number.remove_prefix(1);
  const std::string integer = integer_part(number, shape, value, shown);
  // An integer part of 0 is shown as "0" when there is room, and as nothing otherwise.
  const int needed = static_cast<int>(integer == "0" ? 0 : integer.size()) + (negative ? 1 : 0);
  const int excess = needed - shape.integer_digits;
  if (fits ? excess > 0 : excess < 1 || excess > 4) fail("the wrong form", value, shown);
  if (integer.empty() && fits && needed < shape.integer_digits) {
    fail("no zero before the point", value, shown);
  }
  const double read = std::strtod(std::string(number).c_str(), nullptr) * (negative ? -1 : 1);
  if (!close_enough(read, value, -shape.decimal_digits)) fail("another value", value, shown);
}

// "%", a blank or "-", the mantissa of I - 1 digits (at least 1) and the decimals, "D", the sign
// and two digits of the power of ten; "%" stands for the tens of a power of 100 or more.
void check_exponent_form(const std::string& shown, double value, const FieldShape& shape) {
  const int mantissa_digits = std::max(shape.integer_digits - 1, 1);
  const std::size_t d = shown.find('D');
  const std::size_t mantissa_end =
      2 + static_cast<std::size_t>(mantissa_digits) +
      (shape.has_point ? 1 + static_cast<std::size_t>(shape.decimal_digits) : 0);
  if (d != mantissa_end || shown.size() != d + 4) fail("an exponent form's shape", value, shown);
  if ((shown[1] == '-') != (value < 0) || (shown[1] != '-' && shown[1] != ' ')) {
    fail("the sign", value, shown);
  }
  const std::string mantissa = shown.substr(2, d - 2);
  const std::string integer = integer_part(mantissa, shape, value, shown);
  if (static_cast<int>(integer.size()) != mantissa_digits || integer[0] == '0') {
    fail("a mantissa not of the field's digits", value, shown);
  }
  const char sign = shown[d + 1], tens = shown[d + 2], units = shown[d + 3];
  if ((sign != '+' && sign != '-') || units < '0' || units > '9') {
    fail("a power of ten", value, shown);
  }
  // A power of 100 or more shows only its units: try each power it can be.
  const int units_digit = units - '0';
  std::vector<int> powers;
  if (tens == '%') {
    if (sign != '+') fail("a tiny value in exponent form", value, shown);
    for (int p = 100 + units_digit; p < 400; p += 10) powers.push_back(p);
  } else if (tens >= '0' && tens <= '9') {
    powers.push_back((sign == '-' ? -1 : 1) * ((tens - '0') * 10 + units_digit));
  } else {
    fail("a power of ten", value, shown);
  }
  const double m = std::strtod(mantissa.c_str(), nullptr);
  for (int power : powers) {
    // The whole number would have needed at least five positions more than the field has.
    const int needed = mantissa_digits + power + (value < 0 ? 1 : 0);
    if (needed - shape.integer_digits < 5) continue;
    const double read = m * std::pow(10.0, power);
    if (close_enough(read, std::fabs(value), power - shape.decimal_digits)) return;
  }
  fail("an exponent form of another value, or of one in reach", value, shown);
}
void check_field(double value, const FieldShape& shape) {
  const std::string shown = format::format_field(value, shape);
  const auto width = static_cast<std::size_t>(width_of(shape));
  if (!std::isfinite(value)) {
    if (shown != "%" + std::string(width > 0 ? width - 1 : 0, '*')) {
      fail("not finite, not asterisks", value, shown);
    }
    return;
  }
  if (shown.empty()) fail("nothing shown", value, shown);
  if (shown[0] != '%') {
    if (shown.size() != width) fail("a field of another width", value, shown);
    check_in_full(shown, value, shape, true);
  } else if (shown.find('D') != std::string::npos) {
    check_exponent_form(shown, value, shape);
  } else {
    check_in_full(shown, value, shape, false);
  }
}

struct Field {
  std::size_t start = 0, end = 0;  // the field's characters in its template
  FieldShape shape;
};

// The template's fields in order: a run of '#' with an optional point and '#'s after it, or a
// point directly followed by '#'.
std::vector<Field> fields_of(std::string_view text) {
  std::vector<Field> fields;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '#' && !(text[i] == '.' && i + 1 < text.size() && text[i + 1] == '#')) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    FieldShape shape;
    while (i < text.size() && text[i] == '#') ++shape.integer_digits, ++i;
    if (i < text.size() && text[i] == '.') {
      shape.has_point = true;
      ++i;
      while (i < text.size() && text[i] == '#') ++shape.decimal_digits, ++i;
    }
    fields.push_back(Field{start, i, shape});
  }
  return fields;
}

// The template filled: its literal text, each field as format_field shows it, the line stopped
// before the first field without a value; printed at a cell, the cursor stays on the screen.
void check_template(std::string_view text, std::span<const double> values, int row, int column) {
  const std::vector<Field> fields = fields_of(text);
  std::string expected;
  std::size_t literal = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    expected.append(text.substr(literal, fields[i].start - literal));
    literal = fields[i].end;
    if (i == values.size()) break;
    check_field(values[i], fields[i].shape);
    expected += format::format_field(values[i], fields[i].shape);
  }
  if (values.size() >= fields.size()) expected.append(text.substr(literal));
  const std::string filled = format::format_template(text, values);
  if (filled != expected) fail("the template's text around its fields", values[0], filled);
  console::move_cursor(row, column);
  if (values.size() >= 3) {
    console::print_formatted(text, values[0], values[1], values[2]);
  } else if (values.size() == 2) {
    console::print_formatted(text, values[0], values[1]);
  } else if (!values.empty()) {
    console::print_formatted(text, values[0]);
  }
  const console::Screen& screen = console::screen();
  if (screen.row < 1 || screen.row > console::screen_rows || screen.column < 1 ||
      screen.column > console::past_the_end) {
    fail("the cursor off the screen", values.empty() ? 0 : values[0], filled);
  }
}

}  // namespace

// The first byte chooses a template (or, with its top bit, a field of the next byte's shape);
// every 8 bytes after that are one double, bit for bit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  std::size_t at = 1;
  FieldShape shape;
  if ((choice & 0x80) != 0 && size >= 2) {
    shape.has_point = (data[1] & 0x80) != 0;
    shape.integer_digits = (data[1] & 0x0f) % 13 + (shape.has_point ? 0 : 1);
    shape.decimal_digits = shape.has_point ? (data[1] >> 4 & 0x07) + (choice & 0x07) : 0;
    at = 2;
  }
  std::vector<double> values;
  for (; at + 8 <= size && values.size() < 3; at += 8) {
    double value;
    std::memcpy(&value, data + at, 8);
    values.push_back(value);
  }
  if (values.empty()) return 0;
  if ((choice & 0x80) != 0) {
    for (double value : values) check_field(value, shape);
  } else {
    const std::string_view text = templates[choice % std::size(templates)];
    check_template(text, values, choice % console::screen_rows + 1,
                   choice * 7 % console::screen_columns + 1);
  }
  return 0;
}
