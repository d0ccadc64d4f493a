/*
 * Reads --unit and --volume-unit and writes what the chosen units add to an answer, as text lines
 * after the sheet or as JSON members. For text, append_units_text has catalogue::each_quantity
 * feed a solution's quantities to a Shown, which sorts them into lengths and values with a unit of
 * their own; the units line, those values, the feet and inches and the inch fractions are then
 * printed in that order. For JSON, add_unit_members names the units and add_quantity_units handles
 * one quantity at a time. Both routes add nothing when the ShownUnits has no length unit.
 */
#include "answer_units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "catalogue/quantities.h"
#include "catalogue/triangle_sheets.h"
#include "text/messages.h"
#include "units/exact.h"
#include "units/inch_fraction.h"

#include "option_value.h"

namespace cli {
namespace {

using units::Dimension;

constexpr std::string_view feet_and_inches_option = "ft-in";

// The unit named `value` when it is one of `dimension`'s, or why not.
const units::Unit* unit_of(std::string_view option, std::optional<std::string_view> value,
                           Dimension dimension, std::string_view also, std::string& error) {
  // The text in `also` extends the list of accepted names with words that are not in the unit
  // table, such as ft-in. A null result comes with error set.
  const std::string takes =
      std::string(option) + " takes " + units::names_of(dimension) + std::string(also);
  if (!value) {
    error = takes + ": none given";
    return nullptr;
  }
  const units::Unit* unit = units::find_unit(*value);
  // A known unit of the wrong dimension is refused like an unknown one: --unit l names a volume,
  // so the message lists the lengths instead.
  if (unit == nullptr || unit->dimension != dimension) {
    error = takes + ", not " + text::quoted(*value);
    return nullptr;
  }
  return unit;
}

using catalogue::fixed_decimals;
using catalogue::four_decimals;
using catalogue::fraction_words;
using catalogue::in_unit;
using catalogue::own_unit;

// The caption a sheet's row shows before its value: "Radius", "Length of Chord", "side x".
std::string_view caption_of(std::string_view row_text) {
  // The caption ends at the first "=" or at the first "#" of a value field. "  Radius = ##" is cut
  // to "  Radius ", then to "Radius " and at last to "Radius". With neither sign the whole row is
  // the caption.
  std::string_view caption = row_text.substr(0, row_text.find_first_of("=#"));
  // In a blank row find_first_not_of gives npos; min turns that into the full size, so the caption
  // becomes empty instead of being cut past its end.
  caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
  // For an empty caption find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves the
  // result empty.
  return caption.substr(0, caption.find_last_not_of(' ') + 1);
}

// The caption of the quantity named `name` on the question's sheet (or in the triangle's full
// solution); "" for a quantity no row shows, as the annulus's radii as typed.
std::string_view sheet_caption(const catalogue::Question& question, std::string_view name) {
  // A null figure means a triangle question, and question.choice is then left untouched; with a
  // figure, choice and its sheet must be set.
  const catalogue::Sheet& sheet =
      question.figure != nullptr ? *question.choice->sheet : catalogue::one_triangle_sheet();
  // The first row holding the name wins, and quantities that share a row share its caption. The
  // result is a view into the row's text, not a copy.
  for (const catalogue::Row& row : sheet.rows) {
    for (const catalogue::Quantity& q : row.quantities) {
      if (q.json == name) return caption_of(row.text);
    }
  }
  if (question.figure == nullptr) {
    for (const catalogue::SolutionRow& row : catalogue::full_solution_rows()) {
      if (row.json == name) return caption_of(row.text);
    }
  }
  return "";
}

// What one solution shows, sorted for the lines after the sheet.
struct Shown {
  std::array<bool, 3> dimensions{};  // a length, an area, a volume among them
  std::vector<std::pair<std::string_view, double>> lengths;
  std::vector<std::pair<std::string_view, double>> own_unit_values;  // areas and the volume
  const ShownUnits* units = nullptr;
  void value(std::string_view name, double v) {
    const std::optional<Dimension> dimension = catalogue::dimension_of(name);
    if (!dimension) return;
    // The dimension's enumerator is the index, so length, area and volume must stay below 3 and in
    // step with the array. Angles are kept out because they have no slot and no place in the units
    // line.
    if (*dimension != Dimension::angle) dimensions[static_cast<std::size_t>(*dimension)] = true;
    if (*dimension == Dimension::length) lengths.emplace_back(name, v);
    if (own_unit(*units, dimension) != nullptr) own_unit_values.emplace_back(name, v);
  }
  // Both are empty on purpose of the output: what arrives through them adds nothing to the lines
  // after the sheet.
  void angle(std::string_view, double, const std::array<double, 3>&) {}
  void text(std::string_view, std::string_view) {}
};

// The line naming the units: "Units: lengths in metres (m), areas in square metres (m2)",
// broken after a comma where it would pass the sheet's 80 columns.
std::string units_line(const ShownUnits& shown, const std::array<bool, 3>& dimensions) {
  constexpr std::array<std::pair<Dimension, std::string_view>, 3> kinds = {
      {{Dimension::length, "lengths"}, {Dimension::area, "areas"}, {Dimension::volume, "volumes"}}};
  constexpr std::size_t columns = 80;
  const std::string opening = "Units: ";
  std::string text = opening;
  std::size_t line_start = 0;
  bool first = true;
  for (const auto& [dimension, what] : kinds) {
    if (!dimensions[static_cast<std::size_t>(dimension)]) continue;
    const std::string part = std::string(what) + " in " +
                             units::title_in(*shown.length, dimension) + " (" +
                             units::name_in(*shown.length, dimension) + ")";
    if (!first) {
      text += ",";
      // The 1 is the blank after the comma. With lengths in metres the text is 29 characters long
      // after its comma; the 27 of "areas in square metres (m2)" make 57 and stay on the line.
      // From 58 after the next comma, a part of 28 would make 87 and moves to a new line.
      if (text.size() - line_start + 1 + part.size() > columns) {
        // Points just past the newline about to be added, so the indentation counts towards the
        // width of the new line.
        line_start = text.size() + 1;
        text += "\n" + std::string(opening.size(), ' ');
      } else {
        text += " ";
      }
    }
    text += part;
    first = false;
  }
  return text + "\n";
}

// The lengths of each solution in feet and inches, in columns: the sheet's caption, the whole
// feet and the inches, each lined up.
void append_feet_and_inches(const catalogue::Question& question,
                            const std::vector<Shown>& solutions, std::string& out) {
  struct Line {
    std::string_view caption;
    units::FeetAndInches split;
  };
  std::vector<std::vector<Line>> blocks;
  std::size_t caption_width = 0, feet_width = 0, inches_width = 0;
  for (const Shown& solution : solutions) {
    std::vector<Line>& block = blocks.emplace_back();
    // The value is taken to be in feet already, which is why read_unit_option picks the unit ft
    // for ft-in.
    for (const auto& [name, feet] : solution.lengths) {
      const std::string_view caption = sheet_caption(question, name);
      // A quantity without a row on the sheet has no caption to print, so it gets no line and does
      // not widen the columns.
      if (caption.empty()) continue;
      const Line& line =
          block.emplace_back(Line{caption, units::feet_and_inches(feet, solution.units->decimals)});
      caption_width = std::max(caption_width, caption.size());
      feet_width = std::max(feet_width, line.split.feet.size());
      inches_width = std::max(inches_width, line.split.inches.size());
    }
  }
  const auto padded = [](std::string_view text, std::size_t width, bool right) {
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the column;
    // it then gets no blanks.
    const std::string blanks(width - std::min(width, text.size()), ' ');
    return right ? blanks + std::string(text) : std::string(text) + blanks;
  };
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    out += "In feet and inches" +
           (blocks.size() > 1 ? ", triangle " + std::to_string(i + 1) : std::string()) + ":\n";
    for (const Line& line : blocks[i]) {
      out += "  " + padded(line.caption, caption_width, false) + "  " +
             padded(line.split.feet, feet_width, true) + " ft " +
             padded(line.split.inches, inches_width, true) + " in\n";
    }
  }
}

// The lengths of each solution to the nearest fraction of an inch, in columns: the sheet's
// caption and the fraction with what it left.
void append_inch_fractions(const catalogue::Question& question, const std::vector<Shown>& solutions,
                           const ShownUnits& shown, std::string& out) {
  // Captions are measured over all solutions first, so the fractions start in the same column in
  // each block. An empty caption counts as 0 here and is skipped when printing.
  std::size_t caption_width = 0;
  for (const Shown& solution : solutions) {
    for (const auto& [name, value] : solution.lengths) {
      caption_width = std::max(caption_width, sheet_caption(question, name).size());
    }
  }
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    out += "To the nearest 1/" + std::to_string(shown.inch_fraction) + " in" +
           (solutions.size() > 1 ? ", triangle " + std::to_string(i + 1) : std::string()) + ":\n";
    for (const auto& [name, value] : solutions[i].lengths) {
      const std::string_view caption = sheet_caption(question, name);
      if (caption.empty()) continue;
      // The unit's size goes along with the value, so lengths need not be in inches or feet
      // beforehand.
      const units::InchFraction fraction =
          units::inch_fraction(value, shown.length->size, shown.inch_fraction);
      // The subtraction cannot wrap, since caption_width is the largest size among these same
      // captions.
      out += "  " + std::string(caption) + std::string(caption_width - caption.size(), ' ') + "  " +
             fraction_words(fraction, shown.feet_and_inches, shown.decimals) + "\n";
    }
  }
}

}  // namespace

bool read_unit_option(std::span<char* const> args, std::size_t& at, UnitOptions& options,
                      std::string& error) {
  std::optional<std::string_view> value;
  if (option_value(args, at, "--unit", value)) {
    // A non-null length marks a --unit already accepted; no separate flag is kept, and a refused
    // value leaves it null.
    if (options.length != nullptr) {
      error = "--unit is given twice";
      return true;
    }
    // A missing value compares unequal to ft-in, so it goes on to unit_of, which reports that none
    // was given.
    options.feet_and_inches = value == feet_and_inches_option;
    options.length = options.feet_and_inches
                         ? units::find_unit("ft")
                         : unit_of("--unit", value, Dimension::length, ", or ft-in", error);
    return true;
  }
  if (option_value(args, at, "--volume-unit", value)) {
    if (options.volume != nullptr) {
      error = "--volume-unit is given twice";
      return true;
    }
    options.volume = unit_of("--volume-unit", value, Dimension::volume, "", error);
    return true;
  }
  return false;
}

void append_units_text(const ShownUnits& shown, const catalogue::Question& question,
                       const catalogue::Answer& answer, std::string& out) {
  // Without a length unit nothing is written, and the helpers below may dereference shown.length
  // because of this return.
  if (shown.length == nullptr) return;
  const int count = catalogue::solution_count(question, answer);
  std::vector<Shown> solutions(static_cast<std::size_t>(count));
  std::array<bool, 3> dimensions{};
  for (int i = 0; i < count; ++i) {
    Shown& solution = solutions[static_cast<std::size_t>(i)];
    // Has to come before each_quantity, whose calls to value() read the units through this
    // pointer.
    solution.units = &shown;
    catalogue::each_quantity(question, answer, i, solution);
    // Merges the dimensions of the solutions, so that one units line covers them together.
    for (std::size_t d = 0; d < dimensions.size(); ++d) dimensions[d] |= solution.dimensions[d];
  }
  out += "\n" + units_line(shown, dimensions);
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    const std::string which =
        solutions.size() > 1 ? ", triangle " + std::to_string(i + 1) : std::string();
    for (const auto& [name, value] : solutions[i].own_unit_values) {
      const std::optional<Dimension> dimension = catalogue::dimension_of(name);
      // The dereference holds because Shown::value stored only names for which own_unit gave a
      // unit, and the same ShownUnits is used here.
      const units::Unit& unit = *own_unit(shown, dimension);
      out += std::string(sheet_caption(question, name)) + which + " = " +
             fixed_decimals(in_unit(shown, *dimension, unit, value), shown.decimals) + " " +
             std::string(unit.name) + "\n";
    }
  }
  if (shown.feet_and_inches) append_feet_and_inches(question, solutions, out);
  if (shown.inch_fraction != 0) append_inch_fractions(question, solutions, shown, out);
}

void add_unit_members(JsonWriter& json, const ShownUnits& shown) {
  if (shown.length == nullptr) return;
  json.member("unit", shown.length->name);
  // The area and volume units are independent of each other, but both depend on the length unit
  // checked above.
  if (shown.area != nullptr) json.member("area_unit", shown.area->name);
  if (shown.volume != nullptr) json.member("volume_unit", shown.volume->name);
}

void add_quantity_units(JsonWriter& json, const ShownUnits& shown, std::string_view name,
                        double value) {
  if (shown.length == nullptr) return;
  const std::optional<Dimension> dimension = catalogue::dimension_of(name);
  if (shown.feet_and_inches && dimension == Dimension::length) {
    // Unlike the text lines, this call does not pass shown.decimals, so --decimals does not reach
    // the JSON.
    const units::FeetAndInches split = units::feet_and_inches(value);
    json.key(name, "_ft_in");
    json.begin_array();
    long long feet = 0;
    const auto [end, ec] =
        std::from_chars(split.feet.data(), split.feet.data() + split.feet.size(), feet);
    double inches = 0;
    std::from_chars(split.inches.data(), split.inches.data() + split.inches.size(), inches);
    // The whole feet arrive as text. "5" is written as the integer 5, while 10000000000000000000
    // exceeds a long long, fails the first parse and is read again as a double.
    if (ec == std::errc()) {
      json.integer(feet);
    } else {
      double many = 0;
      std::from_chars(split.feet.data(), split.feet.data() + split.feet.size(), many);
      json.number(many);
    }
    json.number(inches);
    json.end_array();
  }
  // Separate from the branch above, so one length can get both the _ft_in and the _in_fraction
  // member.
  if (shown.inch_fraction != 0 && dimension == Dimension::length) {
    const units::InchFraction fraction =
        units::inch_fraction(value, shown.length->size, shown.inch_fraction);
    json.key(name, "_in_fraction");
    json.begin_array();
    long long whole = 0;
    const auto [end, ec] = std::from_chars(fraction.whole.data(),
                                           fraction.whole.data() + fraction.whole.size(), whole);
    // The same fallback as for the feet: whole inches beyond the range of a long long are written
    // as a double.
    if (ec == std::errc()) {
      json.integer(whole);
    } else {
      double many = 0;
      std::from_chars(fraction.whole.data(), fraction.whole.data() + fraction.whole.size(), many);
      json.number(many);
    }
    json.integer(fraction.numerator);
    json.integer(fraction.denominator);
    json.number(fraction.difference);
    json.end_array();
  }
  // Relies on own_unit giving null for a name without a dimension, as *dimension is read inside.
  // The unit's name ends the key: a volume shown in l becomes volume_l.
  if (const units::Unit* unit = own_unit(shown, dimension); unit != nullptr) {
    std::string suffix = "_";
    suffix += unit->name;
    json.key(name, suffix);
    json.number(in_unit(shown, *dimension, *unit, value));
  }
}

// The lists of unit names come from names_of, as in the error messages of unit_of, so they follow
// the unit table. The examples, the angle units and the text on the options are written by hand
// and have to be kept in step with the code.
std::string unit_help() {
  return "A value may carry its unit: radius=2.5m, height=5ft7in or 5'7\", area=3m2 or\n"
         "3m\u00b2, volume=2l, angle=0.5rad. A number without one is in the answer's unit.\n"
         "  lengths  " +
         units::names_of(Dimension::length) +
         "; 5ft7.25in, 5'7\", 5\u20327\u2033\n"
         "  areas    " +
         units::names_of(Dimension::area) +
         "\n"
         "  volumes  " +
         units::names_of(Dimension::volume) +
         "\n"
         "  angles   deg (the default), rad, grad (400 to a turn), a slope in per cent\n"
         "           (50%: the angle whose tangent is 0.50), a pitch (6/12pitch: rise\n"
         "           over run)\n"
         "--unit U answers in U, a length unit: lengths in U, areas in U2, volumes in U3,\n"
         "each value converted into it first; without --unit, in the first unit typed.\n"
         "--unit ft-in answers in feet and adds each length in feet and inches.\n"
         "--volume-unit V adds the volume in V, any volume unit (l, gal), where the\n"
         "figure has a volume. An area typed first in ha or acre adds the areas in it.\n"
         "A line after the sheet names the units; in JSON \"unit\", \"area_unit\" and\n"
         "\"volume_unit\", and beside each quantity NAME_ft_in [feet, inches], NAME_ha and\n"
         "volume_V.\n"
         "\n";
}

}  // namespace cli
