/*
 * One constant table holds every unit with its whole-number size, and the functions here either
 * search it or derive from a length unit's side. A typed name goes through find_unit, whose
 * pointer leads to the dimension and size; answer_length then follows the entry's length name back
 * into the same table. The table is constant and lives for the whole run, so the pointers,
 * references and span handed out stay valid.
 */
#include "units/unit_table.h"

#include <array>

namespace units {
namespace {

using enum Dimension;

constexpr Size mm = 10, cm = 100, dm = 1000, m = 10000, km = 10000000;
// Each size builds on the one before, so a foot is 12 * 254 = 3048 and a yard 9144.
constexpr Size in = 254, ft = 12 * in, yd = 3 * ft, mi = 5280 * ft;

// The side is multiplied as a Size, so ft2 is 3048 * 3048 = 9290304 with no rounding.
constexpr Unit squared(std::string_view name, Size side, std::string_view length) {
  return {name, area, side * side, length};
}
constexpr Unit cubed(std::string_view name, Size side, std::string_view length) {
  return {name, volume, side * side * side, length};
}

// The order matters: names_of lists units as they stand here.
constexpr std::array table = {
    Unit{"mm", length, mm, "mm"},
    Unit{"cm", length, cm, "cm"},
    Unit{"dm", length, dm, "dm"},
    Unit{"m", length, m, "m"},
    Unit{"km", length, km, "km"},
    Unit{"in", length, in, "in"},
    Unit{"ft", length, ft, "ft"},
    Unit{"yd", length, yd, "yd"},
    Unit{"mi", length, mi, "mi"},
    squared("mm2", mm, "mm"),
    squared("cm2", cm, "cm"),
    squared("dm2", dm, "dm"),
    squared("m2", m, "m"),
    squared("km2", km, "km"),
    squared("in2", in, "in"),
    squared("ft2", ft, "ft"),
    squared("yd2", yd, "yd"),
    squared("mi2", mi, "mi"),
    cubed("mm3", mm, "mm"),
    cubed("cm3", cm, "cm"),
    cubed("dm3", dm, "dm"),
    cubed("m3", m, "m"),
    cubed("km3", km, "km"),
    cubed("in3", in, "in"),
    cubed("ft3", ft, "ft"),
    cubed("yd3", yd, "yd"),
    cubed("mi3", mi, "mi"),
    // A litre is a cubic decimetre, a millilitre a cubic centimetre; the US gallon is 231 cubic
    // inches exactly.
    Unit{"l", volume, dm* dm* dm, "dm", true},
    Unit{"ml", volume, cm* cm* cm, "cm", true},
    Unit{"gal", volume, 231 * in* in* in, "in", true},
    Unit{"deg", angle, 0, {}},
    Unit{"rad", angle, 0, {}},
};

// Other spellings of a unit of the table.
constexpr std::pair<std::string_view, std::string_view> aliases[] = {
    {"L", "l"}, {"mL", "ml"}, {"'", "ft"}, {"\"", "in"}};

}  // namespace

std::span<const Unit> unit_table() {
  return table;
}

// An alias is first swapped for its table name, so "L" finds the entry "l"; matching is
// case-sensitive.
const Unit* find_unit(std::string_view name) {
  for (const auto& [alias, unit] : aliases) {
    if (name == alias) name = unit;
  }
  for (const Unit& unit : table) {
    if (unit.name == name) return &unit;
  }
  return nullptr;
}

Size size_in(const Unit& length_unit, Dimension dimension) {
  const Size side = length_unit.size;
  switch (dimension) {
    case area:
      return side * side;
    case volume:
      return side * side * side;
    // A length keeps its side as it is.
    default:
      return side;
  }
}

std::string name_in(const Unit& length_unit, Dimension dimension) {
  return std::string(length_unit.name) + (dimension == area ? "2" : dimension == volume ? "3" : "");
}

// The typed unit's length must name a table entry, as it does for lengths, areas and volumes:
// "gal" leads to "in".
const Unit& answer_length(const Unit& typed) {
  return *find_unit(typed.length);
}

std::string names_of(Dimension dimension) {
  std::string names;
  for (const Unit& unit : table) {
    if (unit.dimension != dimension) continue;
    // The separator goes in only once a name is present, so none leads or trails.
    if (!names.empty()) names += ", ";
    names += unit.name;
  }
  return names;
}

std::string_view dimension_name(Dimension dimension) {
  switch (dimension) {
    case length:
      return "length";
    case area:
      return "area";
    case volume:
      return "volume";
    case angle:
      return "angle";
  }
  return "";
}

}  // namespace units
