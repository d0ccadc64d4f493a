// What `solve` answers in: --unit and --volume-unit read from the command line, the units one
// answer is shown in, and what they add to it: a line after the sheet naming them, the lengths
// in feet and inches, the volume in litres or gallons, the areas in hectares or acres; in JSON
// "unit", "area_unit", "volume_unit" and a member beside each length, area and the volume.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "answer_digits.h"
#include "catalogue/answer.h"
#include "catalogue/question.h"
#include "cli/json_writer.h"
#include "units/unit_table.h"

namespace cli {

// The units asked for on the command line.
struct UnitOptions {
  const units::Unit* length = nullptr;  // --unit; nullptr: the first unit typed
  bool feet_and_inches = false;         // --unit ft-in: the length is the foot
  const units::Unit* volume = nullptr;  // --volume-unit
};

// The units one answer is shown in; no length when no unit is in play, and the answer is shown
// exactly as without units.
struct ShownUnits {
  const units::Unit* length = nullptr;
  bool feet_and_inches = false;
  const units::Unit* volume = nullptr;  // the volume also in this unit
  const units::Unit* area = nullptr;    // the areas also in this unit (ha, acre)
  Digits digits = {};                   // the decimals, and the fraction of an inch
};

// Reads the option at args[at] when it is --unit or --volume-unit, with its value after "=" or
// as the next argument (then `at` moves onto it); false for any other argument. `error` says
// why the option is refused (an unknown unit, or the option given twice), or stays empty.
bool read_unit_option(std::span<char* const> args, std::size_t& at, UnitOptions& options,
                      std::string& error);

// The units a question read under `options` is answered in; returns why they cannot be, or "".
// An area or a volume typed first in a unit of its own (ha, acre; l, ml, gal) is shown in it
// too, unless a unit was chosen for it. A figure without a volume ignores --volume-unit; one
// with a volume needs the lengths' unit for it.
std::string shown_units(const UnitOptions& options, const catalogue::Question& question,
                        ShownUnits& shown);

// After the sheet's text: the units, the areas and the volume in their own units, the lengths in
// feet and inches, and to the nearest fraction of an inch.
void append_units_text(const ShownUnits& shown, const catalogue::Question& question,
                       const catalogue::Answer& answer, std::string& out);

// The answer's "unit" and "volume_unit" members, into the object open in `json`.
void add_unit_members(JsonWriter& json, const ShownUnits& shown);

// What a quantity shows besides its value: NAME_ft_in [feet, inches] and NAME_in_fraction
// [whole inches, numerator, denominator, difference] beside a length, NAME_A beside an area and
// volume_V beside the volume, as members of the object open in `json`.
void add_quantity_units(JsonWriter& json, const ShownUnits& shown, std::string_view name,
                        double value);

// How a drawing's label words quantity `name`'s value, which its sheet shows as `sheet_value`:
// with its unit as the lines after the sheet name it ("1.2000 m", "4.5239 m2"), the volume in
// the volume unit shown ("2827.4334 l"), a length under --unit ft-in in feet and inches ("13 ft
// 5.0000 in"), and with a fraction of an inch asked for, that too ("5.3750 in, 5 3/8 in");
// `sheet_value` alone when no unit is in play or the quantity has none.
std::string value_in_units(const ShownUnits& shown, std::string_view name, double value,
                           std::string_view sheet_value);

// The part of --help on units: what a value may carry, and the options.
std::string unit_help();

}  // namespace cli
