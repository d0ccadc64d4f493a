// Each figure's result sheet as rows.
#include "figure_sheets.h"

namespace catalogue {
namespace {

using W = worksheet::Worksheet;

// A title carries no quantities, so row_values returns 0 for it.
Row title(std::string_view text) {
  return {RowKind::title, text};
}
// The member pointer only says which worksheet field to read; row_values fetches the number later,
// so one sheet serves any worksheet. has_volume looks the json name up with dimension_of, so
// renaming a volume can change whether --volume-unit applies to the figure.
Row value(std::string_view text, std::string_view json, double W::*field) {
  return {RowKind::value, text, {{json, field}}};
}
Row text(std::string_view line) {
  return {RowKind::text, line};
}
// A central angle as its triple only.
Quantity central_angle() {
  // decimal_shown is left out, so row_values skips W::central_angle and writes three numbers, for
  // the template's degrees, minutes and seconds in that order. An angle of 45.5 degrees gives 45,
  // 30 and 0.
  return {"angle", &W::central_angle, &W::entry_deg, &W::entry_min, &W::entry_sec};
}

// The rectangle sheet draws this under its title and again as its last row.
constexpr std::string_view stars =
    "********************************************************************************";

}  // namespace

const Sheet& circle_sheet() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference. The other sheets are made the same way.
  static const Sheet sheet{{
      title("                             Circle                         "),
      value("                    Radius   =   ######.####                 ", "radius", &W::radius),
      value("                  Diameter   =   ######.####                 ", "diameter",
            &W::diameter),
      value("                      Area   =   ######.####                 ", "area", &W::area),
      value("             Circumference   =   ######.####                 ", "circumference",
            &W::circumference),
      text(""),
  }};
  return sheet;
}

// The middle ordinate is read from W::height and the arc from W::s, fields that other sheets use
// for a height or a side. The worksheet must therefore hold a sector's results when these rows are
// read.
const Sheet& sector_sheet() {
  static const Sheet sheet{{
      title("                                   Sector                     "),
      value("                              Radius  =   ######.####     ", "radius", &W::radius),
      {RowKind::value,
       "                       Central Angle  =   ### deg ## min ##.#### sec   ",
       {central_angle()}},
      value("                      Area of Sector  =   ######.####     ", "area", &W::area),
      value("                     Area of Segment  =   ######.####     ", "segment_area",
            &W::segment_area),
      value("                     Length of Chord  =   ######.####     ", "chord_length",
            &W::chord_length),
      value("       Distance from Center to Chord  =   ######.####     ", "chord_distance",
            &W::chord_distance),
      value("                     Middle Ordinate  =   ######.####     ", "middle_ordinate",
            &W::height),
      value("                       Length of Arc  =   ######.####     ", "arc", &W::s),
  }};
  return sheet;
}

// The sheet prints the radii as first and second, while their json names say inner and outer;
// radius1 and radius2 are taken as they stand, with no ordering here. The angle's template has no
// "sec" after its last field but still needs all three numbers.
const Sheet& annulus_sheet() {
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

// Both angles set decimal_shown, so each of their rows yields four numbers: the decimal degrees,
// then degrees, minutes and seconds. With length 4 and width 3, angle 1 is 36.8699, or 36 deg 52
// min 11.6315 sec, and angle 2 is the rest to 90 degrees.
const Sheet& rectangle_sheet() {
  static const Sheet sheet{{
      title("                             RECTANGLE                "),
      text(stars),  // 80 characters: fills its row, the next line starts on the next row
      value("                      Length = ######.#### ", "length", &W::length),
      value("                       Width = ######.#### ", "width", &W::width),
      value("                        Area = ######.#### ", "area", &W::area),
      value("                    Diagonal = ######.#### ", "diagonal", &W::diagonal),
      value("                   Perimeter = ######.#### ", "perimeter", &W::perimeter),
      {RowKind::value,
       "             Angle 1 = ######.####   (### deg ## min ##.#### sec) ",
       {{"angle1", &W::diagonal_angle1, &W::diagonal_angle1_deg, &W::diagonal_angle1_min,
         &W::diagonal_angle1_sec, true}}},
      text("             [Angle formed by length & diagonal]"),
      {RowKind::value,
       "             Angle 2 = ######.####   (### deg ## min ##.#### sec) ",
       {{"angle2", &W::diagonal_angle2, &W::diagonal_angle2_deg, &W::diagonal_angle2_min,
         &W::diagonal_angle2_sec, true}}},
      text("             [Angle formed by width & diagonal]"),
      text(""),
      text(stars),
  }};
  return sheet;
}

// The slanted sides have no rows, since the area needs only the parallel sides and the height:
// sides 3 and 5 with height 2 give (3 + 5) / 2 * 2 = 8.
const Sheet& trapezoid_sheet() {
  static const Sheet sheet{{
      title("                                   Trapezoid         "),
      value("                  Parallel Side One  = ######.####    ", "side1", &W::parallel_side1),
      value("                  Parallel Side Two  = ######.####    ", "side2", &W::parallel_side2),
      value("                             Height  = ######.####     ", "height", &W::height),
      value("                               Area  = ######.####     ", "area", &W::area),
  }};
  return sheet;
}

// The two perimeters have separate json names and fields, so neither replaces the other. The exact
// row is the only one on these sheets to set the two flags after its quantities; other rows keep
// their defaults.
const Sheet& ellipse_sheet() {
  static const Sheet sheet{{
      title("                                 Ellipse"),
      value("             Long Diameter  =  ######.#### ", "long", &W::long_diameter),
      value("            Short Diameter  =  ######.#### ", "short", &W::short_diameter),
      value("                      Area  =  ######.#### ", "area", &W::area),
      value("                 Perimeter  =  ######.#### ", "perimeter", &W::perimeter),
      text("                 [Approx.]"),
      // The sheet's perimeter is an approximation; `solve` gives the true one after it.
      {RowKind::value,
       "           Exact Perimeter  =  ######.#### ",
       {{"perimeter_exact", &W::exact_perimeter}},
       false,
       true},
  }};
  return sheet;
}

// The side is kept in W::length, which the rectangle and the box use for their length. A side of 2
// gives a volume of 8 and a surface of 24.
const Sheet& cube_sheet() {
  static const Sheet sheet{{
      title("                             Cube        "),
      value("                   Side Length  =  ######.####   ", "side", &W::length),
      value("                        Volume  =  ######.####   ", "volume", &W::volume),
      value("                      Diagonal  =  ######.####   ", "diagonal", &W::diagonal),
      value("                  Surface Area  =  ######.####   ", "surface", &W::surface_area),
  }};
  return sheet;
}

// The volume row makes has_volume true for this figure, so a unit chosen with --volume-unit is
// kept; for a flat figure it is dropped.
const Sheet& box_sheet() {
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

// Radius and diameter are separate worksheet fields and nothing here derives one from the other,
// so both must be filled before the rows are read.
const Sheet& cylinder_sheet() {
  static const Sheet sheet{{
      title("                                Cylinder       "),
      value("                       Radius  =  ######.####   ", "radius", &W::radius),
      value("                     Diameter  =  ######.####   ", "diameter", &W::diameter),
      value("                       Height  =  ######.####   ", "height", &W::height),
      value("                       Volume  =  ######.####   ", "volume", &W::volume),
      value("                 Surface Area  =  ######.####   ", "surface", &W::surface_area),
  }};
  return sheet;
}

// The slant height runs down the side, not along the axis: radius 3 and height 4 give a slant of
// 5, a lateral surface of pi * 3 * 5 = 47.1239 and, with the base, a total of 75.3982.
const Sheet& cone_sheet() {
  static const Sheet sheet{{
      title("                                Cone"),
      value("                         Radius  =  ######.####  ", "radius", &W::radius),
      value("                       Diameter  =  ######.####  ", "diameter", &W::diameter),
      value("                         Height  =  ######.####  ", "height", &W::height),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                   Slant Height  =  ######.####  ", "slant", &W::slant_height),
      value("                Lateral Surface  =  ######.####  ", "lateral_surface",
            &W::lateral_surface),
      value("                  Total Surface  =  ######.####  ", "total_surface",
            &W::total_surface),
  }};
  return sheet;
}

const Sheet& sphere_sheet() {
  static const Sheet sheet{{
      title("                                 Sphere"),
      value("                      Radius  =  ######.####  ", "radius", &W::radius),
      value("                    Diameter  =  ######.####  ", "diameter", &W::diameter),
      value("                      Volume  =  ######.####  ", "volume", &W::volume),
      value("                Surface Area  =  ######.####  ", "surface", &W::surface_area),
  }};
  return sheet;
}

// The number of sides is a count, so its field has no decimals. A hexagon of side 2 has interior
// angles of 120 degrees, an inscribed radius of 1.7321 and a circumscribed radius of 2.
const Sheet& polygon_sheet() {
  static const Sheet sheet{{
      title("                                Regular Polygon"),
      value("                  Number of Sides  =  ######     ", "sides", &W::side_count),
      value("              Length of Each Side  =  ######.####  ", "side", &W::s),
      {RowKind::value,
       "              Each Interior Angle  =  ### deg ## min ##.#### sec ",
       {{"interior_angle", &W::interior_angle, &W::entry_deg, &W::interior_angle_min,
         &W::interior_angle_sec}}},
      value("       Radius of Inscribed Circle  =  ######.#### ", "apothem", &W::inscribed_radius),
      value("   Radius of Circumscribed Circle  =  ######.#### ", "circumradius",
            &W::circumscribed_radius),
      value("                             Area  =  ######.#### ", "area", &W::area),
      value("                        Perimeter  =  ######.#### ", "perimeter",
            &W::polygon_perimeter),
  }};
  return sheet;
}

}  // namespace catalogue
