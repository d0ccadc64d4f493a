#include "catalogue/typed_measure.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "catalogue/typed_text.h"
#include "text/messages.h"
#include "typed_expression.h"
#include "units/exact.h"
#include "units/expression.h"
#include "units/measure.h"

namespace catalogue {
namespace {

using units::Dimension;
using units::MeasurePart;

}  // namespace

std::string units_taken(std::optional<Dimension> dimension) {
  if (!dimension) return "a whole number takes no unit";
  switch (*dimension) {
    case Dimension::length:
      return "a length takes " + units::names_of(Dimension::length) +
             ", or feet and inches (5ft7in, 5'7\")";
    case Dimension::area:
      return "an area takes " + units::names_of(Dimension::area);
    case Dimension::volume:
      return "a volume takes " + units::names_of(Dimension::volume);
    case Dimension::angle:
      return "an angle takes deg (the default), rad, grad, a slope in per cent (50%) or a pitch "
             "(6/12pitch)";
  }
  return "";
}

namespace {

// Why the unit of `part` cannot be a value of `dimension`'s, or "".
std::string unit_refusal(const MeasurePart& part, std::optional<Dimension> dimension) {
  if (part.unit == nullptr) {
    return "unknown unit " + text::quoted(part.unit_text) + "; " + units_taken(dimension);
  }
  if (!dimension || part.unit->dimension != *dimension) {
    return text::quoted(part.unit_text) + " is a unit of " +
           std::string(units::dimension_name(part.unit->dimension)) + "; " + units_taken(dimension);
  }
  return "";
}

// A length, area or volume with its unit, converted into `units.length`.
std::string type_sized(const units::Measure& measure, Dimension dimension, std::size_t room,
                       QuestionUnits& units, TypedValue& typed) {
  if (measure.count == 2 && measure.parts[1].unit == nullptr) {
    const std::string_view after = measure.parts[1].unit_text;
    return (after.empty() ? std::string("inches without their unit")
                          : text::quoted(after) + " after feet") +
           "; feet and inches are written 5ft7in or 5'7\"";
  }
  units::Exact sum, part;
  TypedValue number;
  std::string written;
  for (std::size_t i = 0; i < measure.count; ++i) {
    const MeasurePart& p = measure.parts[i];
    if (std::string wrong = unit_refusal(p, dimension); !wrong.empty()) return wrong;
    // The number as the editor would take it, written out without its exponent.
    if (std::string wrong = type_value(p.number, ValueKind::decimal, room, number, &written);
        !wrong.empty()) {
      return wrong;
    }
    written.pop_back();  // its Enter
    units::read_exact(written, part);
    units::multiply(part, p.unit->size);
    units::add(sum, part);
  }
  const units::Unit& first = *measure.parts[0].unit;
  if (units.first_typed == nullptr) units.first_typed = &first;
  if (units.length == nullptr) units.length = &units::answer_length(first);
  typed = TypedValue{};
  typed.value = units::nearest(sum, units::size_in(*units.length, dimension));
  typed.exact = std::move(sum);
  typed.in_base = true;
  if (!std::isfinite(typed.value)) {
    return "too large to hold in " + units::name_in(*units.length, dimension);
  }
  return "";
}

bool ends_with(std::string_view text, std::string_view end, std::string_view& before) {
  if (!text.ends_with(end)) return false;
  before = text.substr(0, text.size() - end.size());
  return true;
}

// An angle: decimal degrees or degrees, minutes and seconds, with "deg" after them or without;
// or decimal radians with "rad", taken as the decimal degrees they come to.
std::string type_angle_measure(std::string_view text, TypedValue& typed) {
  std::string_view number;
  if (ends_with(text, "rad", number)) {
    TypedValue radians;
    std::string plain;
    if (std::string wrong =
            type_value(number, ValueKind::decimal, angle_part_rooms[0], radians, &plain);
        !wrong.empty()) {
      return "radians are a decimal number (0.5rad): " + wrong;
    }
    // The degrees of the radians as typed, rounded once, then typed as their shortest decimal
    // and split into their triple as decimal degrees are.
    plain.pop_back();  // its Enter
    units::Exact exact;
    units::read_exact(plain, exact);
    const double degrees = units::degrees_from_radians(exact);
    char written[400];
    const auto end =
        std::to_chars(written, written + sizeof written, degrees, std::chars_format::fixed).ptr;
    return type_value(std::string_view(written, static_cast<std::size_t>(end - written)),
                      ValueKind::angle, 0, typed);
  }
  if (ends_with(text, "deg", number)) return type_value(number, ValueKind::angle, 0, typed);
  const std::string wrong = type_value(text, ValueKind::angle, 0, typed);
  if (wrong.empty()) return wrong;
  // Not an angle as typed: a unit after it is named, known or not.
  units::Measure measure;
  if (units::split_measure(text, measure)) {
    for (std::size_t i = 0; i < measure.count; ++i) {
      const std::string refused = unit_refusal(measure.parts[i], Dimension::angle);
      if (!refused.empty()) return refused;
    }
  }
  return wrong;
}

// A value in the forms taken before expressions: a number, with its unit or feet and inches; an
// angle in degrees, as a triple, or in radians.
std::string type_plain_measure(std::string_view text, ValueKind kind,
                               std::optional<units::Dimension> dimension, std::size_t room,
                               QuestionUnits& units, TypedValue& typed) {
  if (kind == ValueKind::angle) return type_angle_measure(text, typed);
  // A plain decimal, as most values are, carries no unit.
  if (is_decimal(text)) return type_value(text, kind, room, typed);
  units::Measure measure;
  if (!units::split_measure(text, measure)) return type_value(text, kind, room, typed);
  if (kind == ValueKind::whole || !dimension) return unit_refusal(measure.parts[0], std::nullopt);
  return type_sized(measure, *dimension, room, units, typed);
}

}  // namespace

std::string type_measure(std::string_view text, ValueKind kind,
                         std::optional<units::Dimension> dimension, std::size_t room,
                         QuestionUnits& units, TypedValue& typed) {
  typed.expression.clear();
  // The plain forms first, so that what they take is taken as it always was.
  const std::string wrong = type_plain_measure(text, kind, dimension, room, units, typed);
  if (wrong.empty() || !units::looks_like_expression(text)) return wrong;
  return type_expression(text, kind, dimension, room, units, typed);
}

}  // namespace catalogue
