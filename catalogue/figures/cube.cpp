// The cube: from its side, volume or diagonal, or (`solve` only) its surface.
#include "records.h"

namespace catalogue::figures {
namespace {

// The sheet is a function-local static, built on the first call and kept until the program ends,
// so the address that all the cube's choices hold stays valid after `cube()` returns.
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
  // A surface of 54 is first turned into a side, sqrt(54 / 6) = 3, stored in `w.length`; slot 1's
  // calculation and sheet then follow as if the side had been given.
  add(figure, 1, {{{&surface}, [](W& w) {
                     return store(w.length, calculations::cube_side_from_surface(w.surface_area));
                   }}});
  // The first three relations lead back to the side from the volume, the diagonal or the surface,
  // and the last three lead out from it: 27, 5.1962 and 54 all belong to a side of 3.
  figure.steps = {
      rule("side", [](In& in) { return cbrt(in("volume")); }),
      rule("side", [](In& in) { return in("diagonal") / sqrt(working::number(3)); }),
      rule("side", [](In& in) { return sqrt(in("surface") / 6); }),
      rule("volume", [](In& in) { return power(in("side"), 3); }),
      rule("diagonal", [](In& in) { return in("side") * sqrt(working::number(3)); }),
      rule("surface", [](In& in) { return 6 * square(in("side")); }),
  };
  return figure;
}

}  // namespace catalogue::figures
