// Sines and cosines of angles given in degrees, and the rest of two angles to 180 degrees, kept
// to the last digits where the plain forms lose them: the sine of an angle near 180 degrees, the
// cosine near 90, and a third angle that is the small difference of large ones.
#pragma once

namespace calculations {

// An angle in degrees as the sum of two doubles: a typed D:M:S is held to the last digit of its
// seconds also where its decimal degrees, rounded to one double, are not (179:59:53 rounds by
// 1.5e-11 of its distance to 180 degrees).
struct Degrees {
  double high = 0, low = 0;
  constexpr Degrees(double degrees, double rest = 0) : high(degrees), low(rest) {}  // NOLINT
};

// Degrees, minutes and seconds as one angle, the divisions by 60 and 3600 with their remainders.
Degrees triple_sum(double degrees, double minutes, double seconds);

// An angle in radians from degrees, and back.
double radians_of(double degrees);
double degrees_of(double radians);

// The sine and cosine of an angle of 0 to 180 degrees. Each is taken of the angle's distance to
// 0, 90 or 180 degrees, which a double holds exactly, so that sin 180 and cos 90 are 0 and an
// angle a hair from 180 keeps its sine's digits.
double sin_degrees(Degrees degrees);
double cos_degrees(Degrees degrees);

// The sine of an angle of 0 to 180 degrees to about 32 digits, as the sum of two doubles: for
// the few differences that must hold more digits than one double has (whether a side reaches
// as far as x sin A, and by how much).
Degrees sin_degrees_extended(Degrees degrees);

// The sine of the sum of two angles (at most 180 degrees) to about 32 digits: the sine of the
// third angle of a triangle, which is 180 degrees less that sum.
Degrees sin_of_sum_extended(Degrees first, Degrees second);

// Sums, products and quotients of numbers held as pairs of doubles (as the extended sines are), to
// about 32 digits, the pair normalized: its high part is the value rounded to one double.
Degrees pair_sum(Degrees a, Degrees b);
Degrees pair_product(Degrees a, Degrees b);
Degrees pair_quotient(Degrees a, Degrees b);

// Any number held so, an angle in radians, a length.
using Pair = Degrees;

// 180 degrees less two angles, rounded once: the rest may be tiny beside the angles it is taken
// from (its sine is sin_of_sum_extended's). Zero or below when the two leave nothing (a rest
// within the rounding of the pairs of doubles is 0).
struct RestAngle {
  double degrees = 0;
};
RestAngle rest_to_180(Degrees first, Degrees second);

}  // namespace calculations
