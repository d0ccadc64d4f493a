// The right prism on a regular polygon (a column), only `solve` takes: from its number of sides,
// its side and its height or its volume.
#include "records.h"

namespace catalogue::figures {
namespace {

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

Figure prism() {
  Figure figure{"prism",
                "sides (a whole number), side and height",
                Shape::prism,
                {{0,
                  {&unprompted_side_count, &unprompted_side, &unprompted_height},
                  g::compute_prism,
                  &sheet()}}};
  figure.solve_only = true;
  add(figure, 0, {{{&unprompted_volume, &unprompted_side_count, &unprompted_side}, [](W& w) {
                     return store(w.height, geometry::prism_height_from_volume(
                                                w.volume, w.side_count, w.length, w.pi));
                   }}});
  return figure;
}

}  // namespace catalogue::figures
