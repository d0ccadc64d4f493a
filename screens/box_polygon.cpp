/*
 * Starts the box or the polygon directly, each having one menu choice.
 */
#include "screens/box_polygon.h"

#include "console/console.h"
#include "figure_choices.h"

namespace screens {

void solve_rectangular_box() {
  choose("box", 0);
}

void solve_regular_polygon() {
  choose("polygon", 0);
}

}  // namespace screens
