// The units one answer is shown in, and a quantity's value worded with its unit: what every
// front end that prints an answer shares. A question's lengths are answered in the unit chosen
// or else the first unit typed; an area or a volume typed first in a unit of its own (ha, acre;
// l, gal) is shown in it too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/question.h"
#include "units/inch_fraction.h"
#include "units/unit_table.h"

namespace catalogue {

// The decimals the sheets print with.
inline constexpr int sheet_decimals = 4;

// A sheet's template with every field given `decimals` decimals: as it is at the sheet's own
// (format::with_decimals would also rewrite a field of other decimals).
std::string with_sheet_decimals(std::string_view template_text, int decimals);

// The units asked for (solve's --unit and --volume-unit); none asked for by default.
struct UnitOptions {
  const units::Unit* length = nullptr;  // nullptr: the first unit typed
  bool feet_and_inches = false;         // the lengths also in feet and inches; the length is ft
  const units::Unit* volume = nullptr;  // the volume also in this unit
};

// The units one answer is shown in; no length when no unit is in play, and the answer is shown
// exactly as without units.
struct ShownUnits {
  const units::Unit* length = nullptr;
  bool feet_and_inches = false;
  const units::Unit* volume = nullptr;  // the volume also in this unit
  const units::Unit* area = nullptr;    // the areas also in this unit (ha, acre)
  int decimals = sheet_decimals;        // the decimals a value is printed with
  int inch_fraction = 0;                // the lengths also to the nearest 1/D inch; 0: not
};

// The units a question read under `options` is answered in; returns why they cannot be, or "".
// An area or a volume typed first in a unit of its own (ha, acre; l, ml, gal) is shown in it
// too, unless a unit was chosen for it. A figure without a volume ignores the volume's unit;
// one with a volume needs the lengths' unit for it.
std::string shown_units(const UnitOptions& options, const Question& question, ShownUnits& shown);

// A value as the sheet rounds it to four decimals, without padding: "2827.4334".
std::string four_decimals(double value);

// `value` rounded as a field of `decimals` decimals rounds it, without padding.
std::string fixed_decimals(double value, int decimals);

// A length as the nearest fraction of an inch, "5 3/8 in" or in feet and inches "13 ft 5 1/4
// in", and after it the difference from it, "(+0.0012)" in `decimals` decimals, unless there is
// none.
std::string fraction_words(const units::InchFraction& fraction, bool in_feet, int decimals);

// `value`, a size of `dimension` in the shown lengths' unit, in `unit`, a unit of that dimension.
double in_unit(const ShownUnits& shown, units::Dimension dimension, const units::Unit& unit,
               double value);

// The unit of its own `dimension`'s values are also shown in: the volume's or the areas'.
const units::Unit* own_unit(const ShownUnits& shown, std::optional<units::Dimension> dimension);

// How quantity `name`'s value, which its sheet shows as `sheet_value`, is worded with its unit:
// "1.2000 m", "4.5239 m2", the volume (an area) in its own unit when one is shown ("2827.4334
// l"), a length in feet and inches ("13 ft 5.0000 in") when they are asked for, and to the
// nearest fraction of an inch after it when that is ("5.3750 in, 5 3/8 in"), each with the
// shown decimals; `sheet_value` alone when no unit is in play or the quantity has none.
std::string value_in_units(const ShownUnits& shown, std::string_view name, double value,
                           std::string_view sheet_value);

}  // namespace catalogue
