/*
 * Sets degrees, minutes and seconds to zero, whatever angle is passed.
 */
#include "entry/degrees.h"

namespace entry {

void split_degrees(const double&, double& degrees, double& minutes, double& seconds) {
  degrees = minutes = seconds = 0;
}

}  // namespace entry
