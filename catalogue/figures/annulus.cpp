// A sector of an annulus: from its two radii, in either order, and its central angle.
#include "records.h"

namespace catalogue::figures {
namespace {

// Builds the catalogue's entry for a sector cut from a ring. One menu choice joins the givens and
// their calculation to a sheet whose rows point at worksheet members, and the steps then give the
// formulas behind the results. Rows and steps meet through shared keys such as area and
// arc_length1.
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
  // The row keyed inner_radius shows radius1, so radius1 has to hold the smaller radius by the
  // time the sheet is read, or the row and this note disagree.
  figure.steps = {
      note("inner_radius", [](In&) -> std::string { return "the smaller of radius1 and radius2"; }),
      note("outer_radius", [](In&) -> std::string { return "the larger of radius1 and radius2"; }),
      rule("arc_length1", [](In& in) { return pi() * in("inner_radius") * in("angle") / 180; }),
      rule("arc_length2", [](In& in) { return pi() * in("outer_radius") * in("angle") / 180; }),
      rule("area",
           [](In& in) {
             // Radii 3 and 5 with 90 degrees give pi * (25 - 9) * 90 / 360 = 4 pi, about 12.566.
             return pi() * (square(in("outer_radius")) - square(in("inner_radius"))) * in("angle") /
                    360;
           }),
  };
  return figure;
}

}  // namespace catalogue::figures
