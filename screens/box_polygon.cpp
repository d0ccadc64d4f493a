/*
 * Starts the box and the polygon directly at slot 0, without a menu.
 */
#include "screens/box_polygon.h"

#include "console/console.h"
#include "figure_choices.h"

namespace screens {

void solve_rectangular_box() {
  choose(catalogue::Shape::box, 0);
}

void solve_regular_polygon() {
  choose(catalogue::Shape::polygon, 0);
}

}  // namespace screens
