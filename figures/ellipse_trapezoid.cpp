/*
 * Computes the area and approximate perimeter of an ellipse, and the area of a trapezoid. Each
 * solver runs its prompts through entry::answered, derives the results from the shared worksheet
 * ws and writes them back there. It then hands its sheet function to present_sheet. The sheet
 * functions take no arguments and read ws, so all results must be stored before present_sheet is
 * called.
 */
#include "figures/ellipse_trapezoid.h"

#include <cmath>

#include "console/console.h"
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

void show_ellipse_sheet() {
  sheet_title("                                 Ellipse");
  sheet_line("             Long Diameter  =  ######.#### ", ws.long_diameter);
  sheet_line("            Short Diameter  =  ######.#### ", ws.short_diameter);
  sheet_line("                      Area  =  ######.#### ", ws.area);
  sheet_line("                 Perimeter  =  ######.#### ", ws.perimeter);
  console::print_line("                 [Approx.]");
}

void show_trapezoid_sheet() {
  sheet_title("                                   Trapezoid         ");
  sheet_line("                  Parallel Side One  = ######.####    ", ws.parallel_side1);
  sheet_line("                  Parallel Side Two  = ######.####    ", ws.parallel_side2);
  sheet_line("                             Height  = ######.####     ", ws.height);
  sheet_line("                               Area  = ######.####     ", ws.area);
}

}  // namespace

void solve_ellipse() {
  // When answered returns false, the function leaves before writing any result and no sheet is
  // presented.
  if (!entry::answered({entry::prompt_long_diameter, entry::prompt_short_diameter})) return;
  // The diameters need not come in order: both formulas are symmetric in the semi-axes.
  const double a = ws.long_diameter / 2;
  const double b = ws.short_diameter / 2;
  // Diameters 10 and 6 give a = 5 and b = 3: area 47.1239, and below it perimeter 25.9062.
  ws.area = a * ws.pi * b;
  // The root-mean-square approximation 2π√((a² + b²) / 2), hence "[Approx.]" on the sheet.
  ws.perimeter = std::sqrt((square(a) + square(b)) * 0.5) * 2 * ws.pi;
  present_sheet(show_ellipse_sheet);
}

void solve_trapezoid() {
  if (!entry::answered(
          {entry::prompt_parallel_side1, entry::prompt_parallel_side2, entry::prompt_height}))
    return;
  // Mean of the parallel sides times the height: sides 4 and 6 with height 3 give 15.
  ws.area = (ws.parallel_side1 + ws.parallel_side2) * 0.5 * ws.height;
  present_sheet(show_trapezoid_sheet);
}

}  // namespace figures
