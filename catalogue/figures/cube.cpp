// The cube: from its side, volume or diagonal, or (`solve` only) its surface.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                             Cube        "),
      value("                   Side Length  =  ######.####   ", "side", &W::length),
      value("                        Volume  =  ######.####   ", "volume", &W::volume),
      value("                      Diagonal  =  ######.####   ", "diagonal", &W::diagonal),
      value("                  Surface Area  =  ######.####   ", "surface", &W::surface_area),
  }};
  return sheet;
}

}  // namespace

Figure cube() {
  Figure figure{"cube",
                "one of side, volume, diagonal",
                Shape::cube,
                {{1, {&cube_side}, g::compute_cube_from_side, &sheet()},
                 {2, {&volume}, g::compute_cube_from_volume, &sheet()},
                 {3, {&diagonal}, g::compute_cube_from_diagonal, &sheet()}}};
  add(figure, 1, {{{&surface}, [](W& w) {
                     return store(w.length, geometry::cube_side_from_surface(w.surface_area));
                   }}});
  return figure;
}

}  // namespace catalogue::figures
