#include "units/unit_table.h"

#include <array>

namespace units {
namespace {

using enum Dimension;

constexpr Size mm = 10, cm = 100, dm = 1000, m = 10000, km = 10000000;
// Each size builds on the one before, so a foot is 12 * 254 = 3048 and a yard 9144.
constexpr Size in = 254, ft = 12 * in, yd = 3 * ft, mi = 5280 * ft;

constexpr Unit length_unit(std::string_view name, Size size, std::string_view title) {
  return {name, length, size, name, false, title};
}
constexpr Unit squared(std::string_view name, Size side, std::string_view length) {
  return {name, area, side * side, length};
}
constexpr Unit cubed(std::string_view name, Size side, std::string_view length) {
  return {name, volume, side * side * side, length};
}
// An area or a volume with a name of its own, and the length unit an answer takes from it.
constexpr Unit own_named(std::string_view name, Dimension dimension, Size size,
                         std::string_view length, std::string_view title) {
  return {name, dimension, size, length, true, title};
}

constexpr std::array table = {
    length_unit("mm", mm, "millimetres"),
    length_unit("cm", cm, "centimetres"),
    length_unit("dm", dm, "decimetres"),
    length_unit("m", m, "metres"),
    length_unit("km", km, "kilometres"),
    length_unit("in", in, "inches"),
    length_unit("ft", ft, "feet"),
    length_unit("yd", yd, "yards"),
    length_unit("mi", mi, "miles"),
    squared("mm2", mm, "mm"),
    squared("cm2", cm, "cm"),
    squared("dm2", dm, "dm"),
    squared("m2", m, "m"),
    squared("km2", km, "km"),
    squared("in2", in, "in"),
    squared("ft2", ft, "ft"),
    squared("yd2", yd, "yd"),
    squared("mi2", mi, "mi"),
    // A hectare is a square hectometre; an acre is 4840 square yards exactly (43560 square
    // feet, and land so measured is answered in feet).
    own_named("ha", area, 100 * m * 100 * m, "m", "hectares"),
    own_named("acre", area, 4840 * yd * yd, "ft", "acres"),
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
    own_named("l", volume, dm* dm* dm, "dm", "litres"),
    own_named("ml", volume, cm* cm* cm, "cm", "millilitres"),
    own_named("gal", volume, 231 * in * in * in, "in", "US gallons"),
    Unit{"deg", angle, 0, {}},
    Unit{"rad", angle, 0, {}},
};

// Other spellings of a unit of the table: the foot's and the inch's marks as a carpenter
// writes them, in ASCII or as the primes U+2032 and U+2033.
constexpr std::pair<std::string_view, std::string_view> aliases[] = {
    {"L", "l"}, {"mL", "ml"}, {"'", "ft"}, {"\"", "in"}, {"\u2032", "ft"}, {"\u2033", "in"}};

// The superscript two and three (U+00B2, U+00B3) that end a square's or a cube's name: "m²".
constexpr std::pair<std::string_view, char> superscripts[] = {{"\u00b2", '2'}, {"\u00b3", '3'}};

}  // namespace

std::span<const Unit> unit_table() {
  return table;
}

const Unit* find_unit(std::string_view name) {
  for (const auto& [alias, unit] : aliases) {
    if (name == alias) name = unit;
  }
  std::string plain;
  for (const auto& [superscript, digit] : superscripts) {
    if (name.size() > superscript.size() && name.ends_with(superscript)) {
      plain.assign(name.substr(0, name.size() - superscript.size())).push_back(digit);
      name = plain;
    }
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

std::string title_in(const Unit& length_unit, Dimension dimension) {
  const std::string title(length_unit.title);
  return dimension == area ? "square " + title : dimension == volume ? "cubic " + title : title;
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
