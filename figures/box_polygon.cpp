#include "figures/box_polygon.h"

#include <cmath>

#include "console/console.h"
#include "console/number_format.h"
#include "core/worksheet.h"
#include "entry/acknowledge.h"
#include "entry/degrees.h"
#include "entry/prompts.h"
#include "figures/figure_menu.h"

namespace figures {
namespace {

core::Worksheet& ws = core::worksheet;

void show_box_sheet(double h) {
  using console::print_formatted;
  console::print_line("");
  console::print_line("                           Rectangular Box        ");
  console::print_line("");
  print_formatted("                      Length  =  ######.####   ", ws.length);
  console::print_line("");
  print_formatted("                       Width  =  ######.####   ", ws.width);
  console::print_line("");
  print_formatted("                      Height  =  ######.####   ", h);
  console::print_line("");
  print_formatted("                      Volume  =  ######.####   ", ws.volume);
  console::print_line("");
  print_formatted("                    Diagonal  =  ######.####   ", ws.diagonal);
  console::print_line("");
  print_formatted("                Surface Area  =  ######.####   ", ws.surface_area);
}

struct PolygonShape {
  double minutes, seconds;  // of the interior angle; its whole degrees are in entry_deg
  double inscribed_radius, circumscribed_radius;
};

void show_polygon_sheet(const PolygonShape& shape) {
  using console::print_formatted;
  console::print_line("");
  console::print_line("                                Regular Polygon");
  console::print_line("");
  print_formatted("                  Number of Sides  =  ######     ", ws.side_count);
  console::print_line("");
  print_formatted("              Length of Each Side  =  ######.####  ", ws.s);
  console::print_line("");
  print_formatted("              Each Interior Angle  =  ### deg ## min ##.#### sec ", ws.entry_deg,
                  shape.minutes, shape.seconds);
  console::print_line("");
  print_formatted("       Radius of Inscribed Circle  =  ######.#### ", shape.inscribed_radius);
  console::print_line("");
  print_formatted("   Radius of Circumscribed Circle  =  ######.#### ", shape.circumscribed_radius);
  console::print_line("");
  print_formatted("                             Area  =  ######.#### ", ws.area);
  console::print_line("");
  print_formatted("                        Perimeter  =  ######.#### ", ws.side_count * ws.s);
}

}  // namespace

void solve_rectangular_box() {
  entry::prompt_length();
  if (cancelled()) return;
  entry::prompt_width();
  if (cancelled()) return;
  entry::prompt_height();
  if (cancelled()) return;
  const double h = ws.height;
  ws.volume = ws.length * ws.width * h;
  ws.surface_area = 2 * ws.width * h + 2 * ws.length * ws.width + 2 * ws.length * h;
  ws.diagonal = std::sqrt(std::pow(ws.length, 2) + std::pow(ws.width, 2) + std::pow(h, 2));
  console::clear_screen();
  show_box_sheet(h);
  entry::wait_for_acknowledge();
}

void solve_regular_polygon() {
  entry::prompt_side_count();
  if (cancelled()) return;
  entry::prompt_length();
  if (cancelled()) return;
  const double n = ws.side_count;
  const double interior_angle = (n * 180 + (-360)) / n;
  PolygonShape shape{};
  entry::split_degrees(interior_angle, ws.entry_deg, shape.minutes, shape.seconds);
  ws.s = ws.length;
  // Half the central angle of one side, π/n, taken as 180 × pi / 180 / n.
  const double half_central = 180 * ws.pi / 180 / n;
  shape.inscribed_radius = ws.s / (std::tan(half_central) * 2);
  shape.circumscribed_radius = ws.s / (std::sin(half_central) * 2);
  ws.area = std::pow(shape.inscribed_radius, 2) * std::tan(180 / (n * 180) * ws.pi) * n;
  console::clear_screen();
  show_polygon_sheet(shape);
  entry::wait_for_acknowledge();
}

}  // namespace figures
