#include "catalogue/shown_units.h"

#include <charconv>
#include <optional>

#include "catalogue/quantities.h"
#include "format/number_format.h"
#include "units/exact.h"

namespace catalogue {

using units::Dimension;

std::string shown_units(const UnitOptions& options, const Question& question, ShownUnits& shown) {
  shown = ShownUnits{question.units.length, options.feet_and_inches, options.volume};
  const units::Unit* typed = question.units.first_typed;
  if (options.length == nullptr && options.volume == nullptr && typed != nullptr &&
      typed->named_volume) {
    shown.volume = typed;
  }
  if (shown.volume != nullptr && shown.length == nullptr) {
    return "--volume-unit " + std::string(shown.volume->name) +
           " needs the lengths' unit: give one with a value (radius=2m) or with --unit";
  }
  return "";
}

std::string four_decimals(double value) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, format::shown_value(value, 4),
                                 std::chars_format::fixed, 4)
                       .ptr;
  return std::string(text, end);
}

double in_volume_unit(const ShownUnits& shown, double lengths_cubed) {
  return units::convert(lengths_cubed, units::size_in(*shown.length, Dimension::volume),
                        shown.volume->size);
}

std::string value_in_units(const ShownUnits& shown, std::string_view name, double value,
                           std::string_view sheet_value) {
  const std::optional<Dimension> dimension = dimension_of(name);
  if (shown.length == nullptr || !dimension || *dimension == Dimension::angle) {
    return std::string(sheet_value);
  }
  if (*dimension == Dimension::volume && shown.volume != nullptr) {
    return four_decimals(in_volume_unit(shown, value)) + " " + std::string(shown.volume->name);
  }
  if (*dimension == Dimension::length && shown.feet_and_inches) {
    const units::FeetAndInches split = units::feet_and_inches(value);
    return split.feet + " ft " + split.inches + " in";
  }
  return std::string(sheet_value) + " " + units::name_in(*shown.length, *dimension);
}

}  // namespace catalogue
