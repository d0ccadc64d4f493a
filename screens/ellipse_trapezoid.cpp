/*
 * Runs the ellipse and trapezoid choices, both filed under slot 0.
 */
#include "screens/ellipse_trapezoid.h"

#include "console/console.h"
#include "figure_choices.h"

namespace screens {

void solve_ellipse() {
  choose("ellipse", 0);
}

void solve_trapezoid() {
  choose("trapezoid", 0);
}

}  // namespace screens
