/*
 * Writes a result's numbers as text with their units. shown_units has to run first: it settles
 * from the options and the question which units apply, or returns a message saying what is needed.
 * value_in_units then uses that choice for a named value, keeps the sheet's own text where no unit
 * applies, and adds the words from fraction_words when a fraction of an inch is wanted too.
 */
#include "catalogue/shown_units.h"

#include <charconv>
#include <cmath>

#include "catalogue/quantities.h"
#include "format/number_format.h"
#include "units/exact.h"

namespace catalogue {

std::string with_sheet_decimals(std::string_view template_text, int decimals) {
  if (decimals == sheet_decimals) return std::string(template_text);
  return format::with_decimals(template_text, decimals);
}

namespace {

using units::Dimension;

// Whether the question's figure has a volume among its quantities.
bool has_volume(const Question& question) {
  if (question.figure == nullptr) return false;  // the triangle
  for (const Row& row : question.choice->sheet->rows) {
    for (const Quantity& q : row.quantities) {
      if (dimension_of(q.json) == Dimension::volume) return true;
    }
  }
  return false;
}

}  // namespace

std::string four_decimals(double value) {
  return fixed_decimals(value, sheet_decimals);
}

std::string fixed_decimals(double value, int decimals) {
  // The largest double has 309 digits before the point; with a sign and the point that leaves room
  // for 89 decimals. to_chars writes no terminating zero, so the string is built up to the pointer
  // it returns.
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, format::shown_value(value, decimals),
                                 std::chars_format::fixed, decimals)
                       .ptr;
  return std::string(text, end);
}

std::string fraction_words(const units::InchFraction& fraction, bool in_feet, int decimals) {
  std::string words;
  if (in_feet) words = fraction.feet + " ft ";
  const std::string whole = in_feet ? std::to_string(fraction.inches_in_foot) : fraction.whole;
  const bool part = fraction.numerator != 0;
  // A zero whole part is dropped beside a fraction, giving "3/8 in", but kept when it stands
  // alone, giving "0 in".
  if (whole != "0" || !part) words += whole;
  if (part) {
    if (whole != "0") words += ' ';
    words += std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
  }
  words += " in";
  if (fraction.difference != 0) {
    words += std::string(" (") + (fraction.difference > 0 ? "+" : "-") +
             fixed_decimals(std::fabs(fraction.difference), decimals) + ")";
  }
  return words;
}

double in_unit(const ShownUnits& shown, Dimension dimension, const units::Unit& unit,
               double value) {
  // The value stands in the lengths' unit, or its square or cube, so shown.length must be set. For
  // example, 2 cubic metres become 2000 litres.
  return units::convert(value, units::size_in(*shown.length, dimension), unit.size);
}

const units::Unit* own_unit(const ShownUnits& shown, std::optional<Dimension> dimension) {
  if (dimension == Dimension::volume) return shown.volume;
  if (dimension == Dimension::area) return shown.area;
  return nullptr;
}

std::string shown_units(const UnitOptions& options, const Question& question, ShownUnits& shown) {
  // Starting afresh clears an area unit left from an earlier question. It also resets decimals and
  // inch_fraction, so a caller has to set those after this call.
  shown = ShownUnits{question.units.length, options.feet_and_inches, options.volume};
  // A figure without a volume has nothing to show in --volume-unit.
  if (!has_volume(question)) shown.volume = nullptr;
  // A value typed first in a unit of its own is shown in it too, unless a unit was chosen for
  // what it measures.
  const units::Unit* typed = question.units.first_typed;
  if (options.length == nullptr && typed != nullptr && typed->own_name) {
    if (typed->dimension == Dimension::area) shown.area = typed;
    if (typed->dimension == Dimension::volume && options.volume == nullptr) shown.volume = typed;
  }
  // The conversion starts from the size of the lengths' unit, so without one there is nothing to
  // convert from.
  if (shown.volume != nullptr && shown.length == nullptr) {
    return "--volume-unit " + std::string(shown.volume->name) +
           " needs the lengths' unit: give one with a value (radius=2m) or with --unit";
  }
  return "";
}

std::string value_in_units(const ShownUnits& shown, std::string_view name, double value,
                           std::string_view sheet_value) {
  const std::optional<Dimension> dimension = dimension_of(name);
  if (shown.length == nullptr || !dimension || *dimension == Dimension::angle) {
    return std::string(sheet_value);
  }
  // A volume (an area) shown in a unit of its own is labelled in that unit.
  if (const units::Unit* own = own_unit(shown, dimension)) {
    // Converted from the number itself, since the text in sheet_value is in the lengths' unit.
    return fixed_decimals(in_unit(shown, *dimension, *own, value), shown.decimals) + " " +
           std::string(own->name);
  }
  std::string words;
  if (*dimension == Dimension::length && shown.feet_and_inches) {
    const units::FeetAndInches split = units::feet_and_inches(value, shown.decimals);
    words = split.feet + " ft " + split.inches + " in";
  } else {
    words = std::string(sheet_value) + " " + units::name_in(*shown.length, *dimension);
  }
  // The fraction follows the decimal reading instead of replacing it, as in "5 ft 7.3750 in, 5 ft
  // 7 3/8 in".
  if (*dimension == Dimension::length && shown.inch_fraction != 0) {
    const units::InchFraction fraction =
        units::inch_fraction(value, shown.length->size, shown.inch_fraction);
    words += ", " + fraction_words(fraction, shown.feet_and_inches, shown.decimals);
  }
  return words;
}

}  // namespace catalogue
