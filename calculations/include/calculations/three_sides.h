// A triangle from its three sides: every angle by the half-angle tangents of the sorted sides,
// the area by Heron's formula, and the sheet that shows them beside the picture.
#pragma once

#include <string_view>

#include "calculations/degree_trig.h"
#include "worksheet/outcome.h"
#include "worksheet/worksheet.h"

namespace calculations {

using worksheet::Outcome;
using worksheet::Worksheet;

// Where an angle of the triangle is held: its decimal degrees and its triple.
struct AngleSlots {
  double Worksheet::*decimal;
  double Worksheet::*degrees;
  double Worksheet::*minutes;
  double Worksheet::*seconds;
};

inline constexpr AngleSlots angle_a_slots{&Worksheet::angle_a, &Worksheet::angle_a_deg,
                                          &Worksheet::angle_a_min, &Worksheet::angle_a_sec};
inline constexpr AngleSlots angle_b_slots{&Worksheet::angle_b, &Worksheet::angle_b_deg,
                                          &Worksheet::angle_b_min, &Worksheet::angle_b_sec};
inline constexpr AngleSlots angle_c_slots{&Worksheet::angle_c, &Worksheet::angle_c_deg,
                                          &Worksheet::angle_c_min, &Worksheet::angle_c_sec};

// A typed angle, from its triple when that is the triple its decimal degrees were formed from
// (else from the decimal degrees alone).
Degrees typed_degrees(const AngleSlots& slots, const Worksheet& w);

// The slots whose decimal degrees are held in `decimal` (angle_a, angle_b or angle_c).
const AngleSlots& slots_of(double Worksheet::*decimal);

// The name a question gives the side or the angle (its decimal degrees) held in `quantity`:
// "x", "y", "z", "A", "B" or "C".
std::string_view triangle_name_of(double Worksheet::*quantity);

// A computed angle in decimal degrees and its triple as the sheets split it.
void write_angle(const AngleSlots& slots, double degrees, Worksheet& w);

// From x, y and z: refuses a zero side or a side longer than the other two together (writing
// nothing); otherwise writes the three angles (degrees), their triples and the area. Sides a
// few units in the last place short of a degenerate triangle are taken as that triangle. An
// area that Heron's product refuses is 0, after a box, and the sheet still follows.
Outcome compute_from_sides(Worksheet& w);

// The perimeter the sheet shows for the sides of `w`.
double perimeter_of_sides(const Worksheet& w);

}  // namespace calculations
