#include "format/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace format {

namespace {

// A decimal number as significant digits and the power of ten of the first one:
// {"125", 1} is 12.5. No digits at all is zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The digit of `d` at the power of ten `power` ('0' outside its digits).
char digit_at(const Decimal& d, int power) {
  const long index = static_cast<long>(d.exponent) - power;
  if (index < 0 || index >= static_cast<long>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

// The nearest decimal of 16 significant digits to a finite magnitude >= 0.
Decimal sixteen_digits(double magnitude) {
  if (magnitude == 0) return {};
  // Scientific notation with 15 digits after the point: "d.ddddddddddddddde+XX".
  char text[40];
  const auto result =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 15);
  const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
  const std::size_t e = written.find('e');
  Decimal d;
  d.digits.push_back(written[0]);
  d.digits.append(written.substr(2, e - 2));
  d.exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
  return d;
}

// Keeps the first `keep` significant digits, rounding half away from zero on the first digit
// dropped. Keeping no digits leaves zero, or one unit just above the first digit when that
// digit is 5 or more. Missing digits are filled with zeros.
Decimal round_to_digits(const Decimal& d, int keep) {
  if (d.digits.empty() || keep < 0) return {};
  if (keep == 0) {
    if (d.digits[0] >= '5') return {"1", d.exponent + 1};
    return {};
  }
  const auto kept = static_cast<std::size_t>(keep);
  Decimal r = d;
  if (kept >= r.digits.size()) {
    r.digits.resize(kept, '0');
    return r;
  }
  const bool up = r.digits[kept] >= '5';
  r.digits.resize(kept);
  if (!up) return r;
  std::size_t i = kept;
  while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
  if (i > 0) {
    ++r.digits[i - 1];
  } else {
    // All nines: the carry adds a digit in front, e.g. 9.99 -> 10.0.
    r.digits.insert(r.digits.begin(), '1');
    r.digits.pop_back();
    ++r.exponent;
  }
  return r;
}

// `magnitude` rounded at the power of ten `unit_power`, the last position a field shows.
Decimal rounded_at(const Decimal& magnitude, int unit_power) {
  return round_to_digits(magnitude, magnitude.exponent - unit_power + 1);
}

int field_width(const FieldShape& shape) {
  return shape.integer_digits + (shape.has_point ? 1 + shape.decimal_digits : 0);
}

// "." and the decimals at powers -1 to -D, when the field has a point.
std::string point_and_decimals(const Decimal& d, const FieldShape& shape, int unit_power) {
  if (!shape.has_point) return "";
  std::string out = ".";
  for (int j = 1; j <= shape.decimal_digits; ++j) out.push_back(digit_at(d, unit_power - j));
  return out;
}

// The exponent form of a value far too wide for its field: "%", the sign position, a mantissa
// of I - 1 digits (at least 1) with the field's decimals, "D", the exponent's sign and two
// digits. An exponent of 100 or more has no room for its hundreds: the tens position shows "%".
std::string exponent_form(const Decimal& magnitude, bool negative, const FieldShape& shape) {
  const int mantissa_digits = std::max(shape.integer_digits - 1, 1);
  const Decimal r = round_to_digits(magnitude, mantissa_digits + shape.decimal_digits);
  const int exponent = r.exponent - (mantissa_digits - 1);
  std::string out = "%";
  out.push_back(negative ? '-' : ' ');
  for (int j = 0; j < mantissa_digits; ++j) out.push_back(digit_at(r, r.exponent - j));
  out += point_and_decimals(r, shape, r.exponent - (mantissa_digits - 1));
  out.push_back('D');
  // Overflow only comes from large values; a negative exponent keeps its own sign all the same.
  out.push_back(exponent < 0 ? '-' : '+');
  const int shown = std::abs(exponent);
  out.push_back(shown >= 100 ? '%' : static_cast<char>('0' + shown / 10 % 10));
  out.push_back(static_cast<char>('0' + shown % 10));
  return out;
}

// A field found in a template: where it starts, how many characters it spans, its shape.
struct FoundField {
  std::size_t start = 0;
  std::size_t length = 0;
  FieldShape shape;
};

std::size_t count_hashes(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] == '#') ++end;
  return end - from;
}

// The first field at or after `from`: a run of '#' with an optional point and '#'s after it, or
// a point directly followed by '#'.
std::optional<FoundField> next_field(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    const bool hashes = text[i] == '#';
    const bool bare_point = text[i] == '.' && i + 1 < text.size() && text[i + 1] == '#';
    if (!hashes && !bare_point) continue;
    FoundField f;
    f.start = i;
    std::size_t at = i;
    const std::size_t integer = count_hashes(text, at);
    at += integer;
    f.shape.integer_digits = static_cast<int>(integer);
    if (at < text.size() && text[at] == '.') {
      f.shape.has_point = true;
      const std::size_t decimals = count_hashes(text, at + 1);
      f.shape.decimal_digits = static_cast<int>(decimals);
      at += 1 + decimals;
    }
    f.length = at - i;
    return f;
  }
  return std::nullopt;
}

// Literal text of a template, with `debt` characters taken from (or, below 0, given to) its runs
// of two or more blanks, at most all but one of each run.
void append_literal(std::string_view text, long& debt, std::string& out) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != ' ') {
      out.push_back(text[at++]);
      continue;
    }
    const std::size_t end = std::min(text.find_first_not_of(' ', at), text.size());
    long run = static_cast<long>(end - at);
    if (run >= 2) {
      const long taken = std::min(debt, run - 1);
      run -= taken;
      debt -= taken;
    }
    out.append(static_cast<std::size_t>(run), ' ');
    at = end;
  }
}

}  // namespace

std::string format_field(double value, const FieldShape& shape) {
  if (!std::isfinite(value)) {
    // Infinities and NaN have no digits: "%" then '*' to the field's width.
    std::string stars = "%";
    stars.append(static_cast<std::size_t>(std::max(field_width(shape) - 1, 0)), '*');
    return stars;
  }
  const bool negative = value < 0;  // -0.0 is not below zero: no sign
  const Decimal magnitude = sixteen_digits(std::fabs(value));

  // Round at the field's last position: 10^-D, or the units without a point.
  const Decimal rounded = rounded_at(magnitude, -shape.decimal_digits);
  std::string integer;
  for (int power = rounded.exponent; power >= 0 && !rounded.digits.empty(); --power) {
    integer.push_back(digit_at(rounded, power));
  }
  const int n = static_cast<int>(integer.size());
  const int needed = n + (negative ? 1 : 0);
  const int excess = needed - shape.integer_digits;
  const std::string decimals = point_and_decimals(rounded, shape, 0);

  if (excess >= 5) return exponent_form(magnitude, negative, shape);
  if (excess >= 1) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "%" + std::string.
    std::string full = negative ? "%-" : "%";
    return full.append(integer).append(decimals);
  }

  const bool leading_zero = n == 0 && needed < shape.integer_digits;
  std::string out(static_cast<std::size_t>(shape.integer_digits - needed - (leading_zero ? 1 : 0)),
                  ' ');
  if (negative) out.push_back('-');
  if (leading_zero) out.push_back('0');
  return out + integer + decimals;
}

double shown_value(double value, int decimal_digits) {
  const Decimal rounded = rounded_at(sixteen_digits(std::fabs(value)), -decimal_digits);
  if (rounded.digits.empty()) return 0;
  // "0.DIGITSeN" with the first digit at 10^(N-1).
  const std::string text = "0." + rounded.digits + "e" + std::to_string(rounded.exponent + 1);
  double magnitude = 0;
  std::from_chars(text.data(), text.data() + text.size(), magnitude);
  return value < 0 ? -magnitude : magnitude;
}

std::string format_template(std::string_view template_text, std::span<const double> values) {
  std::string out;
  std::size_t at = 0;
  for (double value : values) {
    const std::optional<FoundField> field = next_field(template_text, at);
    if (!field) break;
    out.append(template_text.substr(at, field->start - at));
    out += format_field(value, field->shape);
    at = field->start + field->length;
  }
  // The literal text after the last value, up to the next field or the end.
  const std::optional<FoundField> rest = next_field(template_text, at);
  out.append(template_text.substr(at, rest ? rest->start - at : std::string_view::npos));
  return out;
}

void carry_as_shown(double& degrees, double& minutes, double& seconds, int decimals) {
  // Only seconds from 59 on can print as 60 (at no decimals, from 59.5): the rounding is asked
  // about those alone, which keeps it off the batch's hot path.
  if (seconds >= 59 && shown_value(seconds, decimals) >= 60) {
    minutes += 1;
    seconds = 0;
  }
  if (minutes >= 60) {
    degrees += 1;
    minutes = 0;
  }
}

std::string with_decimals(std::string_view template_text, int decimals) {
  std::string out;
  long debt = 0;
  std::size_t at = 0;
  while (true) {
    const std::optional<FoundField> field = next_field(template_text, at);
    const std::size_t literal_end = field ? field->start : template_text.size();
    append_literal(template_text.substr(at, literal_end - at), debt, out);
    if (!field) return out;
    if (field->shape.has_point) {
      std::string shape(static_cast<std::size_t>(field->shape.integer_digits), '#');
      if (decimals > 0) shape.append(".").append(static_cast<std::size_t>(decimals), '#');
      if (shape.empty()) shape = "#";  // a bare point's field keeps a digit
      debt += static_cast<long>(shape.size()) - static_cast<long>(field->length);
      out += shape;
    } else {
      out.append(template_text.substr(field->start, field->length));
    }
    at = field->start + field->length;
  }
}

}  // namespace format
