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
#include "catalogue/shown_units.h"
#include "cli/json_writer.h"
#include "units/unit_table.h"

namespace cli {

// The units asked for on the command line (--unit, --volume-unit), and those an answer is
// shown in, with what they word a value as: the catalogue's, which the line mode shares.
using catalogue::shown_units;
using catalogue::ShownUnits;
using catalogue::UnitOptions;
using catalogue::value_in_units;

// Reads the option at args[at] when it is --unit or --volume-unit, with its value after "=" or
// as the next argument (then `at` moves onto it); false for any other argument. `error` says
// why the option is refused (an unknown unit, or the option given twice), or stays empty.
bool read_unit_option(std::span<char* const> args, std::size_t& at, UnitOptions& options,
                      std::string& error);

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

// The part of --help on units: what a value may carry, and the options.
std::string unit_help();

}  // namespace cli
