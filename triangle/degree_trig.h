// Sines and cosines of angles given in degrees, and the rest of two angles to 180 degrees, kept
// to the last digits where the plain forms lose them: the sine of an angle near 180 degrees, the
// cosine near 90, and a third angle that is the small difference of large ones.
#pragma once

namespace triangle {

// An angle in radians from degrees, and back.
double radians_of(double degrees);
double degrees_of(double radians);

// The sine and cosine of an angle of 0 to 180 degrees. Each is taken of the angle's distance to
// 0, 90 or 180 degrees, which a double holds exactly, so that sin 180 and cos 90 are 0 and an
// angle a hair from 180 keeps its sine's digits.
double sin_degrees(double degrees);
double cos_degrees(double degrees);

// 180 degrees less two angles, and its sine, rounded once: the rest may be tiny beside the
// angles it is taken from. Zero or below when the two leave nothing.
struct RestAngle {
  double degrees = 0;
  double sine = 0;
};
RestAngle rest_to_180(double first, double second);

}  // namespace triangle
