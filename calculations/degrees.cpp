#include "calculations/degrees.h"

#include <cmath>

namespace calculations {

void split_degrees_floored(double value, double& degrees, double& minutes, double& seconds) {
  degrees = std::floor(value);
  // In [0, 1), except for a negative value so close to zero that the difference rounds to 1;
  // a carry of 60 minutes then turns that into 0 degrees 0 minutes.
  const double fraction = value - std::floor(value);
  const double total_minutes = fraction * 60;
  minutes = std::floor(total_minutes);
  seconds = (total_minutes - std::floor(total_minutes)) * 60;
}

void split_degrees(const double& value, double& degrees, double& minutes, double& seconds) {
  split_degrees_floored(value, degrees, minutes, seconds);
  if (seconds > carry_threshold) {
    minutes = minutes + 1;
    seconds = 0;
  }
  if (minutes > carry_threshold) {
    degrees = degrees + 1;
    minutes = 0;
  }
}

double triple_degrees(double degrees, double minutes, double seconds) {
  return minutes / 60 + degrees + seconds / 3600;
}

}  // namespace calculations
