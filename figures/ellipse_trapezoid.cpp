#include "figures/ellipse_trapezoid.h"

#include <cmath>

#include "console/console.h"
#include "console/number_format.h"
#include "core/worksheet.h"
#include "entry/acknowledge.h"
#include "entry/prompts.h"
#include "figures/figure_menu.h"

namespace figures {
namespace {

core::Worksheet& ws = core::worksheet;

void show_ellipse_sheet() {
  using console::print_formatted;
  console::print_line("");
  console::print_line("                                 Ellipse");
  console::print_line("");
  print_formatted("             Long Diameter  =  ######.#### ", ws.long_diameter);
  console::print_line("");
  print_formatted("            Short Diameter  =  ######.#### ", ws.short_diameter);
  console::print_line("");
  print_formatted("                      Area  =  ######.#### ", ws.area);
  console::print_line("");
  print_formatted("                 Perimeter  =  ######.#### ", ws.perimeter);
  console::print_line("                 [Approx.]");
}

void show_trapezoid_sheet() {
  using console::print_formatted;
  console::print_line("");
  console::print_line("                                   Trapezoid         ");
  console::print_line("");
  print_formatted("                  Parallel Side One  = ######.####    ", ws.parallel_side1);
  console::print_line("");
  print_formatted("                  Parallel Side Two  = ######.####    ", ws.parallel_side2);
  console::print_line("");
  print_formatted("                             Height  = ######.####     ", ws.height);
  console::print_line("");
  print_formatted("                               Area  = ######.####     ", ws.area);
}

}  // namespace

void solve_ellipse() {
  entry::prompt_long_diameter();
  if (cancelled()) return;
  entry::prompt_short_diameter();
  if (cancelled()) return;
  // The diameters need not come in order: both formulas are symmetric in the semi-axes.
  const double a = ws.long_diameter / 2;
  const double b = ws.short_diameter / 2;
  ws.area = a * ws.pi * b;
  // The root-mean-square approximation 2π√((a² + b²) / 2), hence "[Approx.]" on the sheet.
  ws.perimeter = std::sqrt((std::pow(a, 2) + std::pow(b, 2)) * 0.5) * 2 * ws.pi;
  console::clear_screen();
  show_ellipse_sheet();
  entry::wait_for_acknowledge();
}

void solve_trapezoid() {
  entry::prompt_parallel_side1();
  if (cancelled()) return;
  entry::prompt_parallel_side2();
  if (cancelled()) return;
  entry::prompt_height();
  if (cancelled()) return;
  ws.area = (ws.parallel_side1 + ws.parallel_side2) * 0.5 * ws.height;
  console::clear_screen();
  show_trapezoid_sheet();
  entry::wait_for_acknowledge();
}

}  // namespace figures
