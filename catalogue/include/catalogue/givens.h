// The quantities the figures take, each with what refuses it: where a typed value goes in the
// worksheet, the kind of value, the rule and message of its refusal (without any box's frame),
// the question its prompt asks and how many characters a typed value may have. The screens ask for
// them through their prompts and angle entries; `solve` reads them from the command line.
#pragma once

#include <cstddef>
#include <string_view>

#include "worksheet/refusal.h"
#include "worksheet/worksheet.h"

namespace catalogue {

using worksheet::Refusal;
using worksheet::Worksheet;

enum class ValueKind {
  decimal,  // a decimal number (a length): digits and at most one point
  whole,    // a whole number: digits only
  angle,    // whole degrees, whole minutes and decimal seconds
};

// What refuses a typed angle, after "Angle cannot be zero!" for all three parts 0: its degrees
// (`degrees_refused`), then minutes or seconds of 60 or more, both with `range_message`.
struct AngleRule {
  bool (*degrees_refused)(double);
  std::string_view range_message;
};

struct Given {
  std::string_view name;  // as `solve` takes it
  ValueKind kind;
  // Where the value goes: a number's magnitude, or an angle's decimal degrees (its triple goes
  // to entry_deg, entry_min and entry_sec).
  double Worksheet::*field;
  // A number whose magnitude is at most this is refused with `message` (0 refuses exactly 0).
  double highest_refused = 0;
  std::string_view message = {};
  const AngleRule* angle = nullptr;
  // How many characters a typed number may have (an angle's parts: angle_part_rooms): the
  // editor's room after the question, or the roomiest prompt's where no prompt asks.
  std::size_t room = 0;
  // A step of the calculation taken as soon as the given is in, before the next.
  void (*then)(Worksheet&) = nullptr;
  // The question of the prompt that asks for it, as the screen shows it; empty for an angle
  // (its own entry asks) and for a quantity only `solve` takes.
  std::string_view question = {};
  // Whether its prompt needs the wide box, for a message longer than the narrow one holds.
  bool wide_box = false;
};

// The characters each part of a typed angle may have: degrees, minutes, seconds.
inline constexpr std::size_t angle_part_rooms[3] = {67, 57, 47};

// The characters a triangle's side typed into its dialog may have.
inline constexpr std::size_t triangle_side_room = 56;

// Why `number` (a magnitude) is refused for `given`, or taken.
Refusal number_refusal(const Given& given, double number);

// Why an angle's typed triple is refused under `rule`, or taken.
Refusal angle_refusal(const AngleRule& rule, double degrees, double minutes, double seconds);

// Why the value the worksheet holds for `given` is refused, or taken.
Refusal refusal(const Given& given, const Worksheet& w);

// The angle rules: a sector's central angle (below 180 degrees), an annulus sector's (up to 360
// degrees) and a triangle's angles (below 180 degrees).
extern const AngleRule sector_angle_rule, annulus_angle_rule, triangle_angle_rule;

// Every quantity a figure's screens ask for, as the prompt that asks for it takes it.
extern const Given radius, radius1, radius2, diameter, area, circumference, diagonal, height,
    length, width, long_diameter, short_diameter, parallel_side1, parallel_side2, cube_side,
    polygon_side, side_count, volume;
// The central angles.
extern const Given sector_angle, annulus_angle;
// The quantities only `solve` takes, refused when 0.
extern const Given surface, perimeter, slant, apothem, circumradius, arc, unprompted_volume;
// The givens of the figures no screen shows, each refused when 0 with the message a prompt for it
// would give.
extern const Given unprompted_radius1, unprompted_radius2, unprompted_height, unprompted_length,
    unprompted_width, unprompted_side_count, unprompted_side, unprompted_radius, base_radius,
    major_radius, minor_radius;
// The circular segment's chord, the tank's diameter, and the tank's depth and fill_volume, which
// nothing refuses (an empty tank is one).
extern const Given unprompted_diameter, chord, depth, fill_volume;
// The cone's and the cylinder's diameter, halved into the radius as soon as it is in.
extern const Given halved_diameter;
// The parallelogram's and the rhombus's, which only `solve` takes: the sides and the diagonals,
// refused when 0, and the angle between the sides, below 180 degrees.
extern const AngleRule side_angle_rule;
extern const Given side1, side2, rhombus_side, diagonal1, diagonal2, side_angle;

}  // namespace catalogue
