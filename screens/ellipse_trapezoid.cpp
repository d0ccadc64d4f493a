#include "screens/ellipse_trapezoid.h"

#include "console/console.h"
#include "figure_choices.h"

namespace screens {

void solve_ellipse() {
  choose(catalogue::Shape::ellipse, 0);
}

void solve_trapezoid() {
  choose(catalogue::Shape::trapezoid, 0);
}

}  // namespace screens
