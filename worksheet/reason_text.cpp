#include "worksheet/reason_text.h"

#include <charconv>
#include <cmath>

namespace worksheet {
namespace {

std::string fixed(double value, int decimals) {
  char buffer[400];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  std::string text(buffer, end);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

// `value` in `digits` significant digits, as %g writes it ("1.5e-07", "2.5e+20", "3").
std::string significant(double value, int digits) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr;
  return std::string(buffer, end);
}

// The shortest decimal that reads back as `value`.
std::string shortest(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string reason_number(double value) {
  if (!std::isfinite(value)) return value > 0 ? "infinity" : value < 0 ? "-infinity" : "NaN";
  const double size = std::fabs(value);
  if (value == 0 || (size >= 1e-3 && size < 1e15)) return fixed(value, 4);
  return significant(value, 6);
}

std::string reason_number(double value, double other) {
  std::string text = reason_number(value);
  if (value == other || text != reason_number(other)) return text;
  // Close enough to show alike: as many significant digits as it takes.
  for (int digits = 7; digits <= 17; ++digits) {
    text = significant(value, digits);
    if (text != significant(other, digits)) return text;
  }
  return shortest(value);
}

std::string named(std::string_view name, double value) {
  return std::string(name) + " = " + reason_number(value);
}

}  // namespace worksheet
