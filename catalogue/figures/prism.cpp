// The right prism on a regular polygon (a column), only `solve` takes: from its number of sides,
// its side and its height or its volume.
#include "records.h"

namespace catalogue::figures {
namespace {

// The end's area is bound to `area` and counts one end only, while the total surface includes
// both.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Regular Prism"),
      value("                Number of Sides  =  ######       ", "sides", &W::side_count),
      value("            Length of Each Side  =  ######.####  ", "side", &W::length),
      value("                         Height  =  ######.####  ", "height", &W::height),
      value("               Area of Each End  =  ######.####  ", "base_area", &W::area),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                Lateral Surface  =  ######.####  ", "lateral_surface",
            &W::lateral_surface),
      value("                  Total Surface  =  ######.####  ", "total_surface",
            &W::total_surface),
  }};
  return sheet;
}

}  // namespace

// The base is fixed by the number of sides and the side; the third given is the height, or the
// volume from which the height is derived.
Figure prism() {
  Figure figure{"prism",
                "sides (a whole number), side and height",
                Shape::prism,
                {{0,
                  {&unprompted_side_count, &unprompted_side, &unprompted_height},
                  g::compute_prism,
                  &sheet()}}};
  figure.solve_only = true;
  // Slot 0 needs a height, so the volume is divided by the base's area first. With 4 sides of 3
  // the base is 9, and a volume of 45 gives a height of 5.
  add(figure, 0, {{{&unprompted_volume, &unprompted_side_count, &unprompted_side}, [](W& w) {
                     return store(w.height, calculations::prism_height_from_volume(
                                                w.volume, w.side_count, w.length, w.pi));
                   }}});
  // The height, the volume and the total surface are written in terms of `base_area`, so its
  // relation carries the only trigonometry. For the same prism the lateral surface is 4 * 3 * 5 =
  // 60 and the total 60 + 2 * 9 = 78.
  figure.steps = {
      rule("base_area",
           [](In& in) {
             // The base is a regular polygon, made of as many equal triangles as it has sides: 4 *
             // 9 / (4 tan 45°) = 9.
             return in("sides") * square(in("side")) / (4 * tan_deg(half_turn() / in("sides")));
           }),
      rule("height", [](In& in) { return in("volume") / in("base_area"); }),
      rule("volume", [](In& in) { return in("base_area") * in("height"); }),
      rule("lateral_surface", [](In& in) { return in("sides") * in("side") * in("height"); }),
      rule("total_surface", [](In& in) { return in("lateral_surface") + 2 * in("base_area"); }),
  };
  return figure;
}

}  // namespace catalogue::figures
