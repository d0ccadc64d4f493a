#include "units/measure.h"

#include <algorithm>
#include <iterator>

namespace units {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the number that `text` begins with: digits and points, then an exponent when
// digits follow its "e" (and sign). 0 when no digit comes before the unit.
std::size_t number_length(std::string_view text) {
  std::size_t at = 0;
  bool digit = false;
  while (at < text.size() && (is_digit(text[at]) || text[at] == '.')) digit |= text[at++] != '.';
  if (!digit) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t power = at + 1;
    if (power < text.size() && (text[power] == '+' || text[power] == '-')) ++power;
    if (power < text.size() && is_digit(text[power])) {
      at = power;
      while (at < text.size() && is_digit(text[at])) ++at;
    }
  }
  return at;
}

// The marks of feet and of inches: quotes, or the prime and double prime (U+2032, U+2033).
constexpr std::string_view feet_marks[] = {"'", "\u2032"};
constexpr std::string_view marks[] = {"'", "\u2032", "\"", "\u2033"};

// Whether `text` can begin a unit: a letter other than an exponent's "e", or a mark of feet or
// inches.
bool begins_unit(std::string_view text) {
  if (text.empty()) return false;
  const char c = text[0];
  if (c == 'e' || c == 'E') return false;
  return is_letter(c) || std::any_of(std::begin(marks), std::end(marks),
                                     [&](std::string_view m) { return text.starts_with(m); });
}

// Whether `text` has the shape of a unit, known or not: letters with an optional 2 or 3 (or
// superscript ² or ³), or a mark of feet or inches.
bool unit_shaped(std::string_view text) {
  if (std::find(std::begin(marks), std::end(marks), text) != std::end(marks)) return true;
  std::size_t letters = 0;
  while (letters < text.size() && is_letter(text[letters])) ++letters;
  if (letters == 0) return false;
  const std::string_view rest = text.substr(letters);
  return rest.empty() || rest == "2" || rest == "3" || rest == "\u00b2" || rest == "\u00b3";
}

bool is_inches(std::string_view unit) {
  const units::Unit* inches = find_unit(unit);
  return inches != nullptr && inches->name == "in";
}

}  // namespace

bool split_measure(std::string_view text, Measure& measure) {
  measure = Measure{};
  const std::size_t length = number_length(text);
  if (length == 0 || !begins_unit(text.substr(length))) return false;
  MeasurePart& first = measure.parts[0];
  first.number = text.substr(0, length);
  const std::string_view rest = text.substr(length);
  measure.count = 1;
  first.unit_text = rest;
  first.unit = find_unit(rest);
  if (first.unit != nullptr) return true;
  // Feet and then inches: "5ft7in", 5'7".
  for (std::string_view feet : {std::string_view("ft"), feet_marks[0], feet_marks[1]}) {
    if (!rest.starts_with(feet) || rest.size() == feet.size()) continue;
    const std::string_view after = rest.substr(feet.size());
    const std::size_t inches_length = number_length(after);
    if (inches_length == 0) break;
    first.unit_text = feet;
    first.unit = find_unit(feet);
    MeasurePart& second = measure.parts[1];
    second.number = after.substr(0, inches_length);
    second.unit_text = after.substr(inches_length);
    second.unit = is_inches(second.unit_text) ? find_unit(second.unit_text) : nullptr;
    measure.count = 2;
    return true;
  }
  return unit_shaped(rest);
}

}  // namespace units
