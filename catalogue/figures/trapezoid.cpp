// The trapezoid: from its parallel sides and height, or (`solve` only) its area and two of them.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                   Trapezoid         "),
      value("                  Parallel Side One  = ######.####    ", "side1", &W::parallel_side1),
      value("                  Parallel Side Two  = ######.####    ", "side2", &W::parallel_side2),
      value("                             Height  = ######.####     ", "height", &W::height),
      value("                               Area  = ######.####     ", "area", &W::area),
  }};
  return sheet;
}

}  // namespace

Figure trapezoid() {
  Figure figure{"trapezoid",
                "side1, side2 and height",
                Shape::trapezoid,
                {{0, {&parallel_side1, &parallel_side2, &height}, g::compute_trapezoid, &sheet()}}};
  // Each entry takes the area and two of the three dimensions and stores the one left out, so the
  // worksheet then holds both sides and the height that compute_trapezoid works from.
  add(figure, 0,
      {{{&area, &parallel_side1, &parallel_side2},
        [](W& w) {
          return store(w.height, calculations::trapezoid_height_from_area(w.area, w.parallel_side1,
                                                                          w.parallel_side2));
        }},
       {{&area, &parallel_side1, &height},
        [](W& w) {
          // The side is what remains of 2 · area / height after the known side: area 16, height 4
          // and side 3 give 8 - 3 = 5. A small area can leave 0 or less, so the outcome of store
          // is returned and not assumed.
          return store(w.parallel_side2,
                       calculations::trapezoid_side_from_area(w.area, w.parallel_side1, w.height));
        }},
       {{&area, &parallel_side2, &height}, [](W& w) {
          // The two sides are interchangeable in the area formula, so the same function serves
          // here with the second side as the known one.
          return store(w.parallel_side1,
                       calculations::trapezoid_side_from_area(w.area, w.parallel_side2, w.height));
        }}});
  // These are one equation, area = (side1 + side2) · height / 2, solved for each of its four
  // quantities, so a change to one rule has to be carried into the others.
  figure.steps = {
      rule("height", [](In& in) { return 2 * in("area") / (in("side1") + in("side2")); }),
      rule("side2", [](In& in) { return 2 * in("area") / in("height") - in("side1"); }),
      rule("side1", [](In& in) { return 2 * in("area") / in("height") - in("side2"); }),
      rule("area", [](In& in) { return (in("side1") + in("side2")) * in("height") / 2; }),
  };
  return figure;
}

}  // namespace catalogue::figures
