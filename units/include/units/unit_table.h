// The units a value may be typed in and an answer given in, each with its exact size: a length
// as a whole number of tenths of a millimetre (1 in = 254, so every unit here is one), an area
// in their squares and a volume in their cubes. Converting is then one multiplication by a ratio
// of whole numbers, done exactly (units/exact.h).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace units {

// Whole sizes up to a mile cubed (4.2e21 tenths of a millimetre cubed), past 64 bits.
__extension__ using Size = unsigned __int128;

enum class Dimension { length, area, volume, angle };

struct Unit {
  std::string_view name;  // as typed: "mm", "m2", "l"
  Dimension dimension;
  Size size;  // in the dimension's base; 0 for an angle
  // The length unit the answer takes when this one is typed first: its own name for a length,
  // "m" for "m2" and "m3", "dm" for "l" (a litre is a cubic decimetre), "in" for "gal", "m" for
  // "ha", "ft" for "acre".
  std::string_view length;
  // An area or a volume with a name of its own (ha, acre; l, ml, gal), not a length's square or
  // cube.
  bool own_name = false;
  // The unit's name in words, as a sentence says it: "metres", "feet", "litres"; a length's
  // square or cube is said by title_in.
  std::string_view title = {};
};

// Every unit, lengths first, then areas, volumes and angles.
std::span<const Unit> unit_table();

// The unit named `name` exactly, or nullptr. "L" and "mL" are the litre and the millilitre,
// "'" and "\"" the foot and the inch, as a carpenter writes 5'7" (and the primes U+2032 and U+2033,
// 5′7″), and the superscripts ² and ³ stand for 2 and 3 (m², ft³).
const Unit* find_unit(std::string_view name);

// The size of `length`'s own unit of `dimension` (an area or a volume): the size of a metre for
// a length, of a square metre for an area, of a cubic metre for a volume.
Size size_in(const Unit& length, Dimension dimension);

// The name of `length`'s unit of `dimension`: "m", "m2" or "m3".
std::string name_in(const Unit& length, Dimension dimension);

// The name in words of `length`'s unit of `dimension`: "metres", "square metres" or "cubic
// metres".
std::string title_in(const Unit& length, Dimension dimension);

// The length unit a unit typed first gives the answer (m for m2, dm for l).
const Unit& answer_length(const Unit& typed);

// The names of one dimension's units, "mm, cm, dm, m, km, in, ft, yd, mi", for messages and help.
std::string names_of(Dimension dimension);

// "length", "area", "volume" or "angle".
std::string_view dimension_name(Dimension dimension);

}  // namespace units
