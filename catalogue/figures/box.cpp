// The rectangular box: from its length, width and height, or (`solve` only) its volume and two
// of them.
#include "records.h"

namespace catalogue::figures {
namespace {

// Describes the box to the catalogue: what it can be worked out from, how the results are laid out
// and which formulas lead to them. The menu choice takes the three edges, while the added choices
// start from the volume and two edges, work out the third and so arrive at the same givens. The
// sheet's rows share their keys with the steps.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                           Rectangular Box        "),
      value("                      Length  =  ######.####   ", "length", &W::length),
      value("                       Width  =  ######.####   ", "width", &W::width),
      value("                      Height  =  ######.####   ", "height", &W::height),
      value("                      Volume  =  ######.####   ", "volume", &W::volume),
      value("                    Diagonal  =  ######.####   ", "diagonal", &W::diagonal),
      value("                Surface Area  =  ######.####   ", "surface", &W::surface_area),
  }};
  return sheet;
}

}  // namespace

Figure box() {
  Figure figure{"box",
                "length, width and height",
                Shape::box,
                {{0, {&length, &width, &height}, g::compute_rectangular_box, &sheet()}}};
  add(figure, 0,
      {{{&unprompted_volume, &length, &width},
        [](W& w) {
          // One helper serves whichever edge is missing, because the product of the edges does not
          // depend on their order: volume 24 with edges 2 and 3 leaves 4.
          return store(w.height, calculations::box_edge_from_volume(w.volume, w.length, w.width));
        }},
       {{&unprompted_volume, &length, &height},
        [](W& w) {
          return store(w.width, calculations::box_edge_from_volume(w.volume, w.length, w.height));
        }},
       {{&unprompted_volume, &width, &height}, [](W& w) {
          return store(w.length, calculations::box_edge_from_volume(w.volume, w.width, w.height));
        }}});
  // The missing edge comes first because the diagonal and the surface need all three edges.
  figure.steps = {
      rule("height", [](In& in) { return in("volume") / (in("length") * in("width")); }),
      rule("width", [](In& in) { return in("volume") / (in("length") * in("height")); }),
      rule("length", [](In& in) { return in("volume") / (in("width") * in("height")); }),
      rule("volume", [](In& in) { return in("length") * in("width") * in("height"); }),
      rule("diagonal",
           [](In& in) {
             return sqrt(square(in("length")) + square(in("width")) + square(in("height")));
           }),
      rule("surface",
           [](In& in) {
             // Edges 2, 3 and 4 give 2 * (6 + 8 + 12) = 52.
             return 2 * (in("length") * in("width") + in("length") * in("height") +
                         in("width") * in("height"));
           }),
  };
  return figure;
}

}  // namespace catalogue::figures
