// A sector of an annulus: from its two radii, in either order, and its central angle.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                 Annulus                       "),
      value("                   First Radius  =  ######.####         ", "inner_radius",
            &W::radius1),
      value("                  Second Radius  =  ######.####         ", "outer_radius",
            &W::radius2),
      {RowKind::value,
       "                  Central Angle  =  ### deg ## min ##.#### ",
       {central_angle()}},
      value("                 Arc Length One  =  ######.####         ", "arc_length1",
            &W::arc_length1),
      value("                 Arc Length Two  =  ######.####         ", "arc_length2",
            &W::arc_length2),
      value("                           Area  =  ######.####         ", "area", &W::area),
  }};
  return sheet;
}

}  // namespace

Figure annulus() {
  Figure figure{"annulus",
                "radius1, radius2 and angle",
                Shape::annulus,
                {{6, {&radius1, &radius2, &annulus_angle}, g::compute_annulus_sector, &sheet()}},
                true};
  return figure;
}

}  // namespace catalogue::figures
