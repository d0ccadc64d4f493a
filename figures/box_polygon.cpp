/*
 * Computes a rectangular box and a regular polygon from prompted dimensions and shows each on its
 * own sheet. The solve functions ask first and return before any calculation when an entry is
 * cancelled. Results go partly into the shared worksheet and partly into locals handed to the
 * sheet printer. solve_polygon_shape does no prompting, so side_count and length must be set, and
 * not zero, before it is called.
 */
#include "figures/box_polygon.h"

#include <cmath>

#include "entry/degrees.h"
#include "entry/number_editor.h"
#include "entry/prompts.h"
#include "entry/result_sheet.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace figures {

using entry::present_sheet;
using entry::sheet_line;
using entry::sheet_title;
namespace {

using worksheet::square;
using worksheet::ws;

void show_box_sheet(double h) {
  sheet_title("                           Rectangular Box        ");
  sheet_line("                      Length  =  ######.####   ", ws.length);
  sheet_line("                       Width  =  ######.####   ", ws.width);
  sheet_line("                      Height  =  ######.####   ", h);
  sheet_line("                      Volume  =  ######.####   ", ws.volume);
  sheet_line("                    Diagonal  =  ######.####   ", ws.diagonal);
  sheet_line("                Surface Area  =  ######.####   ", ws.surface_area);
}

void show_polygon_sheet(const PolygonShape& shape) {
  sheet_title("                                Regular Polygon");
  sheet_line("                  Number of Sides  =  ######     ", ws.side_count);
  sheet_line("              Length of Each Side  =  ######.####  ", ws.s);
  // The angle comes from two places: split_degrees put the degrees in the worksheet, the minutes
  // and seconds in the shape.
  sheet_line("              Each Interior Angle  =  ### deg ## min ##.#### sec ", ws.entry_deg,
             shape.minutes, shape.seconds);
  sheet_line("       Radius of Inscribed Circle  =  ######.#### ", shape.inscribed_radius);
  sheet_line("   Radius of Circumscribed Circle  =  ######.#### ", shape.circumscribed_radius);
  sheet_line("                             Area  =  ######.#### ", ws.area);
  sheet_line("                        Perimeter  =  ######.#### ", shape.perimeter);
}

}  // namespace

void solve_rectangular_box() {
  if (!entry::answered({entry::prompt_length, entry::prompt_width, entry::prompt_height})) return;
  const double h = ws.height;
  ws.volume = ws.length * ws.width * h;
  // Three pairs of equal faces. A box of 3 by 4 by 12 gives 96 + 24 + 72 = 192, with volume 144
  // and diagonal 13.
  ws.surface_area = 2 * ws.width * h + 2 * ws.length * ws.width + 2 * ws.length * h;
  ws.diagonal = std::sqrt(square(ws.length) + square(ws.width) + square(h));
  present_sheet([&] { show_box_sheet(h); });
}

PolygonShape solve_polygon_shape() {
  const double n = ws.side_count;
  PolygonShape shape{};
  // The interior angles add up to n × 180 − 360 degrees; six sides give 720 / 6 = 120 each.
  shape.interior_angle = (n * 180 + (-360)) / n;
  entry::split_degrees(shape.interior_angle, ws.entry_deg, shape.minutes, shape.seconds);
  // The side must be copied before the radii and the perimeter below, which read s.
  ws.s = ws.length;
  // Half the central angle of one side, π/n, taken as 180 × pi / 180 / n.
  const double half_central = 180 * ws.pi / 180 / n;
  // Half a side is opposite the half central angle in a right triangle. A square of side 2 gives 2
  // / (tan 45° × 2) = 1 here and about 1.4142 for the circumscribed radius.
  shape.inscribed_radius = ws.s / (std::tan(half_central) * 2);
  shape.circumscribed_radius = ws.s / (std::sin(half_central) * 2);
  // The tangent's argument is π/n again. The polygon splits into 2n right triangles with legs r
  // and r × tan(π/n), so the square of side 2 gives 1 × 1 × 4 = 4.
  ws.area = square(shape.inscribed_radius) * std::tan(180 / (n * 180) * ws.pi) * n;
  shape.perimeter = ws.side_count * ws.s;
  return shape;
}

void solve_regular_polygon() {
  if (!entry::answered({entry::prompt_side_count, entry::prompt_length})) return;
  const PolygonShape shape = solve_polygon_shape();
  present_sheet([&] { show_polygon_sheet(shape); });
}

}  // namespace figures
