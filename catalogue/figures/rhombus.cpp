// The rhombus, which only `solve` takes: from its side and angle, or from its two diagonals.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                    Rhombus"),
      value("                          Side  =  ######.####", "side", &W::side1),
      {RowKind::value,
       "                         Angle  =  ######.####   (### deg ## min ##.#### sec)",
       {{"angle", &W::central_angle, &W::entry_deg, &W::entry_min, &W::entry_sec, true}}},
      {RowKind::value,
       "                Adjacent Angle  =  ######.####   (### deg ## min ##.#### sec)",
       {{"angle2", &W::angle2, &W::angle2_deg, &W::angle2_min, &W::angle2_sec, true}}},
      value("         Diagonal Facing Angle  =  ######.####", "diagonal1", &W::diagonal1),
      value("                Other Diagonal  =  ######.####", "diagonal2", &W::diagonal2),
      value("                          Area  =  ######.####", "area", &W::area),
      value("                     Perimeter  =  ######.####", "perimeter", &W::perimeter),
      value("    Radius of Inscribed Circle  =  ######.####", "inradius", &W::inradius),
  }};
  return sheet;
}

}  // namespace

Figure rhombus() {
  Figure figure{"rhombus",
                "side and angle",
                Shape::rhombus,
                {{0, {&rhombus_side, &side_angle}, g::compute_rhombus, &sheet()}}};
  figure.solve_only = true;
  // The diagonals give the side and the angle the menu's checks see; the rest is taken from
  // the diagonals themselves, which the angle would only round.
  add(figure, 0,
      {{{&diagonal1, &diagonal2},
        [](W& w) {
          g::rhombus_side_and_angle(w);
          return worksheet::taken;
        },
        worksheet::no_figure,
        g::compute_rhombus_from_diagonals}});
  return figure;
}

}  // namespace catalogue::figures
