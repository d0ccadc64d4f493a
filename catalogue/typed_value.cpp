#include "catalogue/typed_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "calculations/degrees.h"
#include "catalogue/typed_text.h"

namespace catalogue {
namespace {

// A decimal with an exponent, "1e-05" or "2.5E3": the decimal, and the exponent's text (an
// optional sign, then digits).
bool split_exponent(std::string_view text, std::string_view& mantissa, std::string_view& exponent) {
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string_view::npos) return false;
  mantissa = text.substr(0, e);
  exponent = text.substr(e + 1);
  const std::string_view digits = !exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')
                                      ? exponent.substr(1)
                                      : exponent;
  return is_decimal(mantissa) && !digits.empty() && all_digits(digits);
}

// Past this an exponent leaves the doubles' range whatever the (room-bounded) mantissa.
constexpr long exponent_bound = 400;

// "MeX" written out as the plain decimal the editor takes, exactly, by moving the point.
std::string written_out(std::string_view mantissa, long exponent) {
  const std::size_t point = mantissa.find('.');
  std::string digits(mantissa.substr(0, point));
  if (point != std::string_view::npos) digits.append(mantissa.substr(point + 1));
  const long at =
      static_cast<long>(point == std::string_view::npos ? mantissa.size() : point) + exponent;
  if (at <= 0) return "0." + std::string(static_cast<std::size_t>(-at), '0') + digits;
  const auto whole = static_cast<std::size_t>(at);
  if (whole >= digits.size()) return digits + std::string(whole - digits.size(), '0');
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

// A number typed with an exponent as its plain decimal in `plain`; "" when taken or when the
// text has no exponent (`plain` then empty), else why it is refused.
std::string without_exponent(std::string_view text, std::string& plain) {
  plain.clear();
  std::string_view mantissa, exponent;
  if (!split_exponent(text, mantissa, exponent)) return "";
  long power = 0;
  const std::string_view magnitude =
      exponent[0] == '+' || exponent[0] == '-' ? exponent.substr(1) : exponent;
  const auto [end, ec] =
      std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), power);
  if (ec != std::errc() || end != magnitude.data() + magnitude.size() || power > exponent_bound) {
    return "the exponent is out of range";
  }
  plain = written_out(mantissa, exponent[0] == '-' ? -power : power);
  return "";
}

// The value the decimal editor makes of its text.
double value_of(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the doubles: infinite when a digit before the point is not 0, else too small.
    const std::size_t digit = text.find_first_of("123456789");
    return digit < text.find('.') ? HUGE_VAL : 0.0;
  }
  return value;
}

// Digits without the leading zeros, "0" for none.
std::string without_leading_zeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// A fraction of `digits.size()` decimals times 60: the whole part it reaches, and the fraction
// that remains (as many decimals), both exact.
struct Sixtieths {
  std::string whole;
  std::string fraction;
};

Sixtieths times_sixty(std::string_view digits) {
  std::string product(digits.size() + 2, '0');
  int carry = 0;
  for (std::size_t i = digits.size(); i-- > 0;) {
    const int d = (digits[i] - '0') * 60 + carry;
    product[i + 2] = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  product[1] = static_cast<char>('0' + carry % 10);
  product[0] = static_cast<char>('0' + carry / 10);
  return {without_leading_zeros(std::string_view(product).substr(0, 2)), product.substr(2)};
}

// Decimal text without trailing zeros after its point, and without a bare point.
std::string trimmed_decimal(std::string whole, std::string fraction) {
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + "." + fraction;
}

struct AngleParts : TripleText {
  std::string owned_minutes, owned_seconds;  // parts computed from decimal degrees
};

// Decimal degrees: the whole degrees as typed, the fraction turned into minutes and seconds.
void split_decimal_degrees(std::string_view text, AngleParts& parts) {
  const std::size_t point = text.find('.');
  parts.degrees = point == 0 ? std::string_view("0") : text.substr(0, point);
  if (point == std::string_view::npos) return;
  const Sixtieths minutes = times_sixty(text.substr(point + 1));
  const Sixtieths seconds = times_sixty(minutes.fraction);
  parts.owned_minutes = minutes.whole;
  parts.owned_seconds = trimmed_decimal(seconds.whole, seconds.fraction);
  parts.minutes = parts.owned_minutes;
  parts.seconds = parts.owned_seconds;
}

constexpr std::string_view angle_forms =
    "an angle is decimal degrees (30.26) or degrees, minutes and seconds (30:15:36, 30d15m36s)";

std::string type_angle(std::string_view typed_text, TypedValue& typed, std::string* keys) {
  // Decimal degrees as typed, the most common angle, have no exponent to look for.
  const bool typed_decimal = is_decimal(typed_text);
  std::string plain;
  if (!typed_decimal) {
    if (std::string wrong = without_exponent(typed_text, plain); !wrong.empty()) return wrong;
  }
  const std::string_view text = plain.empty() ? typed_text : plain;
  const bool decimal = typed_decimal || (!plain.empty() && is_decimal(plain));
  AngleParts parts;
  bool split = true;
  if (decimal) {
    split_decimal_degrees(text, parts);
  } else {
    split = split_triple_text(text, parts);
  }
  if (!split || !is_decimal(parts.seconds)) return std::string(angle_forms);
  if (!all_digits(parts.degrees) || !all_digits(parts.minutes) || parts.degrees.empty() ||
      parts.minutes.empty()) {
    return "degrees and minutes are whole numbers; " + std::string(angle_forms);
  }
  const std::array<std::string_view, 3> typed_parts = {parts.degrees, parts.minutes, parts.seconds};
  constexpr std::array<std::string_view, 3> part_names = {"degrees", "minutes", "seconds"};
  for (std::size_t i = 0; i < typed_parts.size(); ++i) {
    const std::size_t room = catalogue::angle_part_rooms[i];
    if (typed_parts[i].size() > room) {
      return "the " + std::string(part_names[i]) + " take at most " + std::to_string(room) +
             " characters";
    }
  }
  for (std::size_t i = 0; i < typed_parts.size(); ++i) {
    if (keys != nullptr) keys->append(typed_parts[i]).push_back('\r');
    typed.triple[i] = value_of(typed_parts[i]);
  }
  units::read_exact(parts.seconds, typed.exact);
  typed.in_base = false;
  // Decimal degrees as typed: the text's own value, not the sum of the triple it splits into.
  const auto& [d, m, sec] = typed.triple;
  typed.decimal_degrees = decimal;
  typed.value = typed.decimal_degrees ? value_of(text) : calculations::triple_degrees(d, m, sec);
  return "";
}

}  // namespace

std::string type_value(std::string_view text, ValueKind kind, std::size_t room, TypedValue& typed,
                       std::string* keys) {
  if (keys != nullptr) keys->clear();
  if (kind == ValueKind::angle) return type_angle(text, typed, keys);
  if (text.size() > room) return "more than " + std::to_string(room) + " characters";
  if (kind == ValueKind::whole && !(all_digits(text) && !text.empty())) {
    return "not a whole number (digits only)";
  }
  // The room counts the characters typed; the editor is typed the number written out. A plain
  // decimal, as most values are, has no exponent to look for.
  std::string plain;
  std::string_view decimal = text;
  if (!is_decimal(text)) {
    if (std::string wrong = without_exponent(text, plain); !wrong.empty()) return wrong;
    if (plain.empty() || !is_decimal(plain)) {
      return "not a number the screens take (digits with at most one point, and an exponent: "
             "1e-05)";
    }
    decimal = plain;
  }
  if (keys != nullptr) keys->assign(decimal).push_back('\r');
  typed.value = value_of(decimal);
  units::read_exact(decimal, typed.exact);
  typed.in_base = false;
  if (!std::isfinite(typed.value)) return "too large to hold";
  return "";
}

}  // namespace catalogue
