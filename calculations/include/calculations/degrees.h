// Decimal degrees to whole degrees, whole minutes and decimal seconds, and back.
#pragma once

namespace calculations {

// Seconds or minutes above this (59.995 in single precision) carry into the next unit.
inline constexpr double carry_threshold = 59.994998931884766;

// Floors (so minutes and seconds are never negative) and carries seconds that would show as
// 60 into the minutes, and 60 minutes into the degrees.
void split_degrees(const double& value, double& degrees, double& minutes, double& seconds);

// The split alone, floored and without any carry: seconds in [0, 60) and minutes up to 60 (a
// negative value so close to zero that its fraction rounds to 1 gives 60 minutes), for a caller
// that carries by its own rule.
void split_degrees_floored(double value, double& degrees, double& minutes, double& seconds);

// The triple in decimal degrees, summed in the order minutes, degrees, seconds.
double triple_degrees(double degrees, double minutes, double seconds);

}  // namespace calculations
