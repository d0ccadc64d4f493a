#include "answer_units.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "catalogue/quantities.h"
#include "text/command_line.h"
#include "units/exact.h"

namespace cli {
namespace {

using units::Dimension;

constexpr std::string_view feet_and_inches_option = "ft-in";

// The value of option `name` at args[at]: after its "=", or the next argument. False when
// args[at] is not that option.
bool option_value(std::span<char* const> args, std::size_t& at, std::string_view name,
                  std::optional<std::string_view>& value) {
  const std::string_view word = args[at];
  if (word == name) {
    value.reset();
    if (at + 1 < args.size()) value = args[++at];
    return true;
  }
  if (word.starts_with(name) && word.substr(name.size()).starts_with("=")) {
    value = word.substr(name.size() + 1);
    return true;
  }
  return false;
}

// The unit named `value` when it is one of `dimension`'s, or why not.
const units::Unit* unit_of(std::string_view option, std::optional<std::string_view> value,
                           Dimension dimension, std::string_view also, std::string& error) {
  const std::string takes =
      std::string(option) + " takes " + units::names_of(dimension) + std::string(also);
  if (!value) {
    error = takes + ": none given";
    return nullptr;
  }
  const units::Unit* unit = units::find_unit(*value);
  if (unit == nullptr || unit->dimension != dimension) {
    error = takes + ", not " + text::quoted(*value);
    return nullptr;
  }
  return unit;
}

using catalogue::four_decimals;
using catalogue::in_volume_unit;

// What one solution shows, sorted for the lines after the sheet.
struct Shown {
  std::array<bool, 3> dimensions{};  // a length, an area, a volume among them
  std::vector<std::pair<std::string_view, double>> lengths;
  std::optional<double> volume;
  void value(std::string_view name, double v) {
    const std::optional<Dimension> dimension = catalogue::dimension_of(name);
    if (!dimension) return;
    if (*dimension != Dimension::angle) dimensions[static_cast<std::size_t>(*dimension)] = true;
    if (*dimension == Dimension::length) lengths.emplace_back(name, v);
    if (*dimension == Dimension::volume) volume = v;
  }
  void angle(std::string_view, double, const std::array<double, 3>&) {}
  void text(std::string_view, std::string_view) {}
};

}  // namespace

bool read_unit_option(std::span<char* const> args, std::size_t& at, UnitOptions& options,
                      std::string& error) {
  std::optional<std::string_view> value;
  if (option_value(args, at, "--unit", value)) {
    options.feet_and_inches = value == feet_and_inches_option;
    options.length = options.feet_and_inches
                         ? units::find_unit("ft")
                         : unit_of("--unit", value, Dimension::length, ", or ft-in", error);
    return true;
  }
  if (option_value(args, at, "--volume-unit", value)) {
    options.volume = unit_of("--volume-unit", value, Dimension::volume, "", error);
    return true;
  }
  return false;
}

void append_units_text(const ShownUnits& shown, const catalogue::Question& question,
                       const catalogue::Answer& answer, std::string& out) {
  if (shown.length == nullptr) return;
  const int count = catalogue::solution_count(question, answer);
  std::vector<Shown> solutions(static_cast<std::size_t>(count));
  std::array<bool, 3> dimensions{};
  for (int i = 0; i < count; ++i) {
    Shown& solution = solutions[static_cast<std::size_t>(i)];
    catalogue::each_quantity(question, answer, i, solution);
    for (std::size_t d = 0; d < dimensions.size(); ++d) dimensions[d] |= solution.dimensions[d];
  }
  constexpr std::array<std::pair<Dimension, std::string_view>, 3> kinds = {
      {{Dimension::length, "lengths"}, {Dimension::area, "areas"}, {Dimension::volume, "volumes"}}};
  std::string line;
  for (const auto& [dimension, what] : kinds) {
    if (!dimensions[static_cast<std::size_t>(dimension)]) continue;
    line += (line.empty() ? "" : ", ") + std::string(what) + " in " +
            units::name_in(*shown.length, dimension);
  }
  out += "\nUnits: " + line + "\n";
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    const Shown& solution = solutions[i];
    const std::string which =
        solutions.size() > 1 ? ", triangle " + std::to_string(i + 1) : std::string();
    if (shown.volume != nullptr && solution.volume) {
      out += "Volume" + which + " = " + four_decimals(in_volume_unit(shown, *solution.volume)) +
             " " + std::string(shown.volume->name) + "\n";
    }
    if (!shown.feet_and_inches) continue;
    out += "In feet and inches" + which + ":\n";
    for (const auto& [name, feet] : solution.lengths) {
      const units::FeetAndInches split = units::feet_and_inches(feet);
      std::string label(name);
      label.resize(std::max<std::size_t>(label.size() + 1, 16), ' ');
      out += "  " + label + split.feet + " ft " + split.inches + " in\n";
    }
  }
}

void add_unit_members(JsonWriter& json, const ShownUnits& shown) {
  if (shown.length == nullptr) return;
  json.member("unit", shown.length->name);
  if (shown.volume != nullptr) json.member("volume_unit", shown.volume->name);
}

void add_quantity_units(JsonWriter& json, const ShownUnits& shown, std::string_view name,
                        double value) {
  if (shown.length == nullptr) return;
  const std::optional<Dimension> dimension = catalogue::dimension_of(name);
  if (shown.feet_and_inches && dimension == Dimension::length) {
    const units::FeetAndInches split = units::feet_and_inches(value);
    json.key(name, "_ft_in");
    json.begin_array();
    long long feet = 0;
    const auto [end, ec] =
        std::from_chars(split.feet.data(), split.feet.data() + split.feet.size(), feet);
    double inches = 0;
    std::from_chars(split.inches.data(), split.inches.data() + split.inches.size(), inches);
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
  if (shown.volume != nullptr && dimension == Dimension::volume) {
    std::string suffix = "_";
    suffix += shown.volume->name;
    json.key(name, suffix);
    json.number(in_volume_unit(shown, value));
  }
}

std::string unit_help() {
  return "A value may carry its unit: radius=2.5m, height=5ft7in or 5'7\", area=3m2,\n"
         "volume=2l, angle=0.5rad. A number without one is in the answer's unit.\n"
         "  lengths  " +
         units::names_of(Dimension::length) +
         "; 5ft7.25in, 5'7\"\n"
         "  areas    " +
         units::names_of(Dimension::area) +
         "\n"
         "  volumes  " +
         units::names_of(Dimension::volume) +
         "\n"
         "  angles   deg (the default), rad\n"
         "--unit U answers in U, a length unit: lengths in U, areas in U2, volumes in U3,\n"
         "each value converted into it first; without --unit, in the first unit typed.\n"
         "--unit ft-in answers in feet and adds each length in feet and inches.\n"
         "--volume-unit V adds the volume in V, any volume unit (l, gal). A line after\n"
         "the sheet names the units; in JSON \"unit\" and \"volume_unit\", and beside each\n"
         "quantity NAME_ft_in [feet, inches] and volume_V.\n"
         "\n";
}

}  // namespace cli
