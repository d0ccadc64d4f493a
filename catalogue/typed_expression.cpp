#include "typed_expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "catalogue/typed_value.h"
#include "units/exact.h"
#include "units/expression.h"

namespace catalogue {
namespace {

using units::Dimension;

// Characters, not bytes: a prime or a superscript counts once, as on a screen.
std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string described(std::optional<Dimension> dimension) {
  if (!dimension) return "a plain number";
  switch (*dimension) {
    case Dimension::length:
      return "a length";
    case Dimension::area:
      return "an area";
    case Dimension::volume:
      return "a volume";
    case Dimension::angle:
      return "an angle";
  }
  return "";
}

// The shortest decimal that reads back as `value`, written out without an exponent: "90",
// "26.56505117707799".
std::string plain_decimal(double value) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

// The shortest decimal of `value`, for a message: "-2", "2.5", "1e+300".
std::string shortest(double value) {
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// An angle's degrees typed as the decimal degrees they come to, split as typed ones are.
std::string type_angle_degrees(double degrees, TypedValue& typed) {
  if (!std::isfinite(degrees)) return "the angle is too large to hold";
  if (degrees < 0) return "comes to " + shortest(degrees) + " degrees, below zero";
  return type_value(plain_decimal(degrees == 0 ? 0.0 : degrees), ValueKind::angle, 0, typed);
}

}  // namespace

std::string type_expression(std::string_view text, ValueKind kind,
                            std::optional<Dimension> dimension, std::size_t room,
                            QuestionUnits& units, TypedValue& typed) {
  const std::size_t allowed = kind == ValueKind::angle ? angle_part_rooms[0] : room;
  if (characters(text) > allowed) {
    return "an expression here takes at most " + std::to_string(allowed) + " characters";
  }
  units::Expression read;
  if (std::string wrong = units::read_expression(text, read); !wrong.empty()) return wrong;
  if (kind == ValueKind::angle) {
    if (read.dimension && *read.dimension != Dimension::angle) {
      return "comes to " + described(read.dimension) + "; " + units_taken(Dimension::angle);
    }
    if (std::string wrong = type_angle_degrees(units::nearest_in(read, 1), typed); !wrong.empty()) {
      return wrong;
    }
    typed.expression = text;
    return "";
  }
  const std::optional<Dimension> taken = kind == ValueKind::whole ? std::nullopt : dimension;
  if (read.dimension && read.dimension != taken) {
    return "comes to " + described(read.dimension) + "; " + units_taken(taken);
  }
  double value = 0;
  if (read.dimension) {
    if (units.first_typed == nullptr) units.first_typed = read.first_unit;
    if (units.length == nullptr) units.length = &units::answer_length(*read.first_unit);
    value = units::nearest_in(read, units::size_in(*units.length, *read.dimension));
    if (!std::isfinite(value)) {
      return "too large to hold in " + units::name_in(*units.length, *read.dimension);
    }
  } else {
    value = units::nearest_in(read, 1);
    if (!std::isfinite(value)) return "too large to hold";
  }
  if (value < 0) return "comes to " + shortest(value) + ", below zero";
  if (kind == ValueKind::whole) {
    if (value != std::floor(value)) return "comes to " + shortest(value) + ", not a whole number";
    if (plain_decimal(value).size() > room) {
      return "comes to " + shortest(value) + ", more than " + std::to_string(room) + " digits";
    }
  }
  typed = TypedValue{};
  typed.value = value == 0 ? 0.0 : value;  // never -0
  // What decides a triangle's kinds: the value as the shortest decimal of its double, in the
  // answer's unit.
  typed.exact = units::exact_of(typed.value);
  typed.expression = text;
  return "";
}

}  // namespace catalogue
