#include "calculations/degree_trig.h"

#include <cmath>

namespace calculations {
namespace {

// pi / 180 and 180 / pi, each as the double nearest it and the remainder.
constexpr double radian_high = 0.017453292519943295;
constexpr double radian_low = 2.9486522708701687e-19;
constexpr double radian_lowest = -1.3427726813345382e-35;  // what the two leave out
constexpr double degree_high = 57.29577951308232;
constexpr double degree_low = -1.9878495670576283e-15;

// The sine of an angle in degrees (and a part of a degree the double leaves out), near 0 to 90.
// The radians are formed with the remainder of pi / 180, and the sine of the rounded radians is
// moved by what the rounding left out.
double sine_of(double degrees, double rest = 0) {
  const double radians = degrees * radian_high;
  const double left_out =
      std::fma(degrees, radian_high, -radians) + (degrees * radian_low + rest * radian_high);
  return std::sin(radians) + std::cos(radians) * left_out;
}

double cosine_of(double degrees, double rest = 0) {
  const double radians = degrees * radian_high;
  const double left_out =
      std::fma(degrees, radian_high, -radians) + (degrees * radian_low + rest * radian_high);
  return std::cos(radians) - std::sin(radians) * left_out;
}

}  // namespace

double radians_of(double degrees) {
  return std::fma(degrees, radian_high, degrees * radian_low);
}

double degrees_of(double radians) {
  return std::fma(radians, degree_high, radians * degree_low);
}

namespace {

// A sum and its rounding error (Knuth's two-sum).
Degrees two_sum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

Degrees add(Degrees a, Degrees b) {
  const Degrees sum = two_sum(a.high, b.high);
  const double low = sum.low + (a.low + b.low);
  const double high = sum.high + low;
  return {high, low - (high - sum.high)};
}

// A quotient and what its rounding left out; the remainder n - q d is exact by a fused
// multiply-add.
Degrees quotient(double n, double d) {
  const double q = n / d;
  return {q, std::fma(-q, d, n) / d};
}

// How far an angle is from `whole` degrees, whole - angle, rounded once.
double distance_from(double whole, Degrees degrees) {
  return (whole - degrees.high) - degrees.low;
}

// A product and its rounding error, exact by a fused multiply-add.
Degrees two_product(double a, double b) {
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
}

Degrees multiply(Degrees a, Degrees b) {
  const Degrees product = two_product(a.high, b.high);
  const double low = product.low + (a.high * b.low + a.low * b.high);
  const double high = product.high + low;
  return {high, low - (high - product.high)};
}

Degrees divide(Degrees a, double d) {
  const Degrees first = quotient(a.high, d);
  const double low = first.low + a.low / d;
  const double high = first.high + low;
  return {high, low - (high - first.high)};
}

// The sine of an angle of 0 to 90 degrees by its Taylor series in pairs of doubles: at pi / 2
// the 21st term is below 1e-40.
Degrees extended_sine_of(Degrees degrees) {
  const Degrees radians =
      add(multiply(degrees, {radian_high, radian_low}), Degrees(degrees.high * radian_lowest));
  const Degrees square = multiply(radians, radians);
  Degrees term = radians;
  Degrees sum = radians;
  for (int k = 1; k <= 21; ++k) {
    term = divide(multiply(term, square), -(2.0 * k) * (2.0 * k + 1));
    sum = add(sum, term);
  }
  return sum;
}

}  // namespace

Degrees triple_sum(double degrees, double minutes, double seconds) {
  return add(add(Degrees(degrees), quotient(minutes, 60)), quotient(seconds, 3600));
}

namespace {

// `whole` - d as a pair of doubles, `whole` - high exact (d from whole / 2 to 2 whole).
Degrees pair_from(double whole, Degrees degrees) {
  return two_sum(whole - degrees.high, -degrees.low);
}

double sine_of(Degrees degrees) {
  const Degrees sum = two_sum(degrees.high, degrees.low);
  return sine_of(sum.high, sum.low);
}

double cosine_of(Degrees degrees) {
  const Degrees sum = two_sum(degrees.high, degrees.low);
  return cosine_of(sum.high, sum.low);
}

}  // namespace

double sin_degrees(Degrees degrees) {
  // 180 - d is exact for d from 90 to 180.
  if (degrees.high > 90) return sine_of(pair_from(180, degrees));
  return sine_of(degrees);
}

double cos_degrees(Degrees degrees) {
  // 90 - d is exact from 45 degrees on, 180 - d from 90; so cos 45 is sin 45 to the last digit.
  if (degrees.high < 45) return cosine_of(degrees);
  if (degrees.high <= 135) return sine_of(pair_from(90, degrees));
  return -cosine_of(pair_from(180, degrees));
}

Degrees sin_degrees_extended(Degrees degrees) {
  if (degrees.high <= 90) return extended_sine_of(degrees);
  return extended_sine_of(add(Degrees(180 - degrees.high), Degrees(-degrees.low)));
}

Degrees sin_of_sum_extended(Degrees first, Degrees second) {
  return sin_degrees_extended(add(first, second));
}

Degrees pair_sum(Degrees a, Degrees b) {
  return add(a, b);
}

Degrees pair_product(Degrees a, Degrees b) {
  return multiply(a, b);
}

Degrees pair_quotient(Degrees a, Degrees b) {
  // The quotient of the high parts, then of what remains of a once that times b is taken away.
  const double first = a.high / b.high;
  const Degrees taken = multiply(Degrees(first), b);
  const double second = ((a.high - taken.high) - taken.low + a.low) / b.high;
  return two_sum(first, second);
}

RestAngle rest_to_180(Degrees first, Degrees second) {
  // The sum is kept with its rounding error, so the rest is rounded only once: once the sum is
  // 90 or more, 180 less it is exact.
  const Degrees sum = add(first, second);
  RestAngle rest;
  rest.degrees = distance_from(180, sum);
  // Typed angles that add up to 180 degrees (169:13:49 and 10:46:11) leave a rest of the pairs'
  // rounding, some 1e-30 degrees, where the true rest is 0.
  constexpr double pair_rounding = 0x1p-90 * 180;
  if (std::fabs(rest.degrees) <= pair_rounding) rest.degrees = 0;
  return rest;
}

}  // namespace calculations
