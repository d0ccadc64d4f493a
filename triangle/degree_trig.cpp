#include "triangle/degree_trig.h"

#include <cmath>

namespace triangle {
namespace {

// pi / 180 and 180 / pi, each as the double nearest it and the remainder.
constexpr double radian_high = 0.017453292519943295;
constexpr double radian_low = 2.9486522708701687e-19;
constexpr double degree_high = 57.29577951308232;
constexpr double degree_low = -1.9878495670576283e-15;

// The sine of an angle in degrees, near 0 to 90. The radians are formed with the remainder of
// pi / 180, and the sine of the rounded radians is moved by what the rounding left out.
double sine_of(double degrees) {
  const double radians = degrees * radian_high;
  const double left_out = std::fma(degrees, radian_high, -radians) + degrees * radian_low;
  return std::sin(radians) + std::cos(radians) * left_out;
}

double cosine_of(double degrees) {
  const double radians = degrees * radian_high;
  const double left_out = std::fma(degrees, radian_high, -radians) + degrees * radian_low;
  return std::cos(radians) - std::sin(radians) * left_out;
}

}  // namespace

double radians_of(double degrees) {
  return std::fma(degrees, radian_high, degrees * radian_low);
}

double degrees_of(double radians) {
  return std::fma(radians, degree_high, radians * degree_low);
}

double sin_degrees(double degrees) {
  // 180 - d is exact for d from 90 to 180.
  return sine_of(degrees > 90 ? 180 - degrees : degrees);
}

double cos_degrees(double degrees) {
  // 90 - d is exact from 45 degrees on, 180 - d from 90.
  if (degrees <= 45) return cosine_of(degrees);
  if (degrees <= 135) return sine_of(90 - degrees);
  return -cosine_of(180 - degrees);
}

RestAngle rest_to_180(double first, double second) {
  // The sum and its rounding error (Knuth's two-sum), so the rest is rounded only once: once
  // the sum is 90 or more, 180 less it is exact.
  const double sum = first + second;
  const double second_part = sum - first;
  const double error = (first - (sum - second_part)) + (second - second_part);
  RestAngle rest;
  rest.degrees = (180 - sum) - error;
  // sin(180 - s) = sin s: take the sine of whichever of the two is at most 90 degrees.
  rest.sine = sum <= 90 ? sin_degrees(sum) : sin_degrees(rest.degrees);
  return rest;
}

}  // namespace triangle
