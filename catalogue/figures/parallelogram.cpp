// The parallelogram, which only `solve` takes: from its two sides and the angle between them.
#include "records.h"

namespace catalogue::figures {
namespace {

// The angle rows bind four fields each, the decimal degrees and their degrees, minutes and
// seconds, so 60.5 also reads as 60 deg 30 min. The given angle uses the `entry_` triple, the one
// `store_angle` fills, and the adjacent angle has its own, so both can be shown together.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                 Parallelogram"),
      value("                      Side One  =  ######.####", "side1", &W::side1),
      value("                      Side Two  =  ######.####", "side2", &W::side2),
      {RowKind::value,
       "                         Angle  =  ######.####   (### deg ## min ##.#### sec)",
       {{"angle", &W::central_angle, &W::entry_deg, &W::entry_min, &W::entry_sec, true}}},
      {RowKind::value,
       "                Adjacent Angle  =  ######.####   (### deg ## min ##.#### sec)",
       {{"angle2", &W::angle2, &W::angle2_deg, &W::angle2_min, &W::angle2_sec, true}}},
      value("         Diagonal Facing Angle  =  ######.####", "diagonal1", &W::diagonal1),
      value("                Other Diagonal  =  ######.####", "diagonal2", &W::diagonal2),
      value("          Height onto Side One  =  ######.####", "height1", &W::height1),
      value("          Height onto Side Two  =  ######.####", "height2", &W::height2),
      value("                          Area  =  ######.####", "area", &W::area),
      value("                     Perimeter  =  ######.####", "perimeter", &W::perimeter),
  }};
  return sheet;
}

}  // namespace

Figure parallelogram() {
  // The angle is the one enclosed by the two sides, and exchanging the sides leaves the area and
  // the diagonals as they are. No derived choices and no working rules are added here: the three
  // givens go straight to the calculation.
  Figure figure{"parallelogram",
                "side1, side2 and angle (between them)",
                Shape::parallelogram,
                {{0, {&side1, &side2, &side_angle}, g::compute_parallelogram, &sheet()}}};
  figure.solve_only = true;
  return figure;
}

}  // namespace catalogue::figures
