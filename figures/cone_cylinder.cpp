/*
 * Solves a cone or a cylinder from its height and either its radius or its diameter. Both menus
 * share one layout and the same two entry routines, so their handlers differ only in the solver
 * they call. An entry routine leaves radius and height in the worksheet and reports whether the
 * user completed it; the solver then derives the rest and presents the sheet. A flag tells the
 * solver that the diameter was typed and must be kept, not derived.
 */
#include "figures/cone_cylinder.h"

#include <array>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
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

// Both menus offer the same givens; only the title on row 2 tells them apart.
std::vector<std::string_view> rows_titled(std::string_view title) {
  return menu_rows(title,
                   {{"      ║  ║ F1 ║ Radius & Height       ║ F2 ║ Diameter & Height    ║"}});
}

// These screen rows describe the layout rows_titled produces for both menus; if a line is added
// there, they have to move with it.
constexpr int esc_row = 10;
constexpr int label_row = 7;

using MenuChoices = std::array<Choice, 3>;

// The two actions are the only difference between the menus. Esc comes first in the array, as in
// the circle's menu.
MenuChoices choices_for(Action from_radius, Action from_diameter) {
  return {esc_choice(esc_row),
          label_choice(console::keys::f1, label_row, left_label, true, from_radius),
          label_choice(console::keys::f2, label_row, right_label, true, from_diameter)};
}

// F1: the radius, then the height. False when either prompt was cancelled.
bool take_radius_and_height() {
  return entry::answered({entry::prompt_radius, entry::prompt_height});
}

// F2: the diameter, halved into the radius at once, then the height.
bool take_diameter_and_height() {
  entry::prompt_diameter();
  if (cancelled()) return false;
  // The prompts run one by one so that the radius can be set between them. If the height is then
  // cancelled, diameter and radius have already changed, while the volume and surfaces still
  // belong to the earlier calculation.
  ws.radius = ws.diameter / 2;
  entry::prompt_height();
  // By now the flag speaks for the height prompt alone, whose editor reset it; a cancelled
  // diameter was caught above.
  return !cancelled();
}

// The slant height and the two surfaces arrive as a parameter, the other values from the
// worksheet, so both must come from the same radius and height.
void show_cone_sheet(const ConeSurfaces& surfaces) {
  sheet_title("                                Cone");
  sheet_line("                         Radius  =  ######.####  ", ws.radius);
  sheet_line("                       Diameter  =  ######.####  ", ws.diameter);
  sheet_line("                         Height  =  ######.####  ", ws.height);
  sheet_line("                         Volume  =  ######.####  ", ws.volume);
  sheet_line("                   Slant Height  =  ######.####  ", surfaces.slant_height);
  sheet_line("                Lateral Surface  =  ######.####  ", surfaces.lateral_surface);
  sheet_line("                  Total Surface  =  ######.####  ", surfaces.total_surface);
}

void show_cylinder_sheet() {
  sheet_title("                                Cylinder       ");
  sheet_line("                       Radius  =  ######.####   ", ws.radius);
  sheet_line("                     Diameter  =  ######.####   ", ws.diameter);
  sheet_line("                       Height  =  ######.####   ", ws.height);
  sheet_line("                       Volume  =  ######.####   ", ws.volume);
  sheet_line("                 Surface Area  =  ######.####   ", ws.surface_area);
}

// With the radius and height in place; a typed diameter is shown as typed.
void solve_cone(bool diameter_typed) {
  const double r = ws.radius;
  const double h = ws.height;
  // An exact third: one rounded to single precision is off in the eighth digit, which shows
  // in the fourth decimal of volumes from about a hundred thousand up.
  ws.volume = square(r) * (1.0 / 3.0) * ws.pi * h;
  // Reads radius and height only, so it may run before the diameter is set. Radius 3 and height 4
  // give a volume of 12π, slant height 5, lateral surface 15π and total surface 24π.
  const ConeSurfaces surfaces = cone_surfaces();
  if (!diameter_typed) ws.diameter = r * 2;
  present_sheet([&] { show_cone_sheet(surfaces); });
}

void solve_cylinder(bool diameter_typed) {
  const double r = ws.radius;
  const double h = ws.height;
  ws.volume = square(r) * ws.pi * h;
  // This has to come before the surface area, which multiplies by the diameter.
  if (!diameter_typed) ws.diameter = 2 * r;
  // Two end discs plus the unrolled wall, height times circumference. Radius 3 and height 4 give
  // 18π + 24π = 42π, about 131.95.
  ws.surface_area = square(r) * 2 * ws.pi + h * ws.pi * ws.diameter;
  present_sheet(show_cylinder_sheet);
}

// In these four handlers a cancelled entry skips the solver, so no sheet appears and the handler
// simply returns.
void cone_from_radius() {
  if (take_radius_and_height()) solve_cone(false);
}
void cone_from_diameter() {
  if (take_diameter_and_height()) solve_cone(true);
}
void cylinder_from_radius() {
  if (take_radius_and_height()) solve_cylinder(false);
}
void cylinder_from_diameter() {
  if (take_diameter_and_height()) solve_cylinder(true);
}

}  // namespace

// Requires radius and height in the worksheet and changes nothing there; the results live only in
// the returned value.
ConeSurfaces cone_surfaces() {
  const double r = ws.radius;
  const double h = ws.height;
  ConeSurfaces s;
  s.slant_height = std::sqrt(square(r) + square(h));
  s.lateral_surface = ws.pi * r * s.slant_height;
  // The lateral surface π × r × slant plus the base π × r², with π × r factored out.
  s.total_surface = (s.slant_height + r) * ws.pi * r;
  return s;
}

const FigureMenu& cone_menu_table() {
  static const std::vector<std::string_view> cone_rows =
      rows_titled("      ║                    Cone Menu                              ║");
  // Cone and cylinder each keep their own static choices, bound to their own handlers on the first
  // call, so the shared helpers never mix the two menus.
  static const MenuChoices choices = choices_for(cone_from_radius, cone_from_diameter);
  static const FigureMenu menu{cone_rows, choices};
  return menu;
}

const FigureMenu& cylinder_menu_table() {
  static const std::vector<std::string_view> cylinder_rows =
      rows_titled("      ║                    Cylinder Menu                          ║");
  static const MenuChoices choices = choices_for(cylinder_from_radius, cylinder_from_diameter);
  static const FigureMenu menu{cylinder_rows, choices};
  return menu;
}

void cone_menu() {
  run_figure_menu(cone_menu_table());
}
void cylinder_menu() {
  run_figure_menu(cylinder_menu_table());
}

}  // namespace figures
