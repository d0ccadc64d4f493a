/*
 * Solves a sphere or a cube from one given quantity picked in a menu. A menu function runs its
 * table, whose choices carry the solver for each key. The solver prompts for its given, stops if
 * the entry was cancelled, completes the remaining quantities in the shared worksheet ws and
 * presents the sheet. The sheet functions read only ws, so a solver must fill in every field its
 * sheet prints, or a value from an earlier calculation would appear.
 */
#include "figures/sphere_cube.h"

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

constexpr double four_thirds = 1.3333333333333333;

// Both menus have two givens on row 7 and a third on row 10, and Esc on row 13; they differ in
// the title and the names of the givens.
constexpr int esc_row = 13;

using MenuChoices = std::array<Choice, 4>;

// The actions are bound by position to F1, F2 and F3, so callers must pass them in the order in
// which their menu rows name the givens.
MenuChoices choices_for(Action f1, Action f2, Action f3) {
  return {esc_choice(esc_row), label_choice(console::keys::f1, 7, left_label, true, f1),
          label_choice(console::keys::f2, 7, right_label, true, f2),
          label_choice(console::keys::f3, 10, left_label, true, f3)};
}

void show_sphere_sheet() {
  sheet_title("                                 Sphere");
  sheet_line("                      Radius  =  ######.####  ", ws.radius);
  sheet_line("                    Diameter  =  ######.####  ", ws.diameter);
  sheet_line("                      Volume  =  ######.####  ", ws.volume);
  sheet_line("                Surface Area  =  ######.####  ", ws.surface_area);
}

void show_cube_sheet() {
  sheet_title("                             Cube        ");
  // The cube's side is kept in ws.length, where cube_from_side reads it and the other two cube
  // solvers store it.
  sheet_line("                   Side Length  =  ######.####   ", ws.length);
  sheet_line("                        Volume  =  ######.####   ", ws.volume);
  sheet_line("                      Diagonal  =  ######.####   ", ws.diagonal);
  sheet_line("                  Surface Area  =  ######.####   ", ws.surface_area);
}

// The cube roots below use std::cbrt rather than a power of one third: a third rounded to
// single precision is off in the eighth digit and shows in the fourth decimal (a cube of volume
// 1000 would get a surface of 600.0001), and even a double third misses exact cubes.

void sphere_from_radius() {
  entry::prompt_radius();
  // Tested before anything is computed, so a cancelled entry overwrites none of the results below.
  if (cancelled()) return;
  const double r = ws.radius;
  ws.diameter = 2 * r;
  ws.volume = std::pow(r, 3) * four_thirds * ws.pi;
  ws.surface_area = square(r) * 4 * ws.pi;
  present_sheet(show_sphere_sheet);
}

void sphere_from_diameter() {
  entry::prompt_diameter();
  if (cancelled()) return;
  // The chained assignment also stores the radius in the worksheet, because the sheet prints it
  // beside the diameter.
  const double r = ws.radius = ws.diameter / 2;
  ws.volume = std::pow(r, 3) * four_thirds * ws.pi;
  ws.surface_area = square(r) * 4 * ws.pi;
  present_sheet(show_sphere_sheet);
}

void sphere_from_volume() {
  entry::prompt_volume();
  if (cancelled()) return;
  // Solves V = 4/3 π r³ for r: a volume of 113.0973 gives a radius of about 3. The volume itself
  // stays as entered.
  const double r = ws.radius = std::cbrt(3 / (ws.pi * 4) * ws.volume);
  ws.diameter = 2 * r;
  ws.surface_area = square(r) * 4 * ws.pi;
  present_sheet(show_sphere_sheet);
}

void cube_from_side() {
  entry::prompt_side();
  if (cancelled()) return;
  const double side = ws.length;
  ws.volume = side * side * side;
  // The diagonal through the cube's interior, not across a face: side 2 gives √12 = 3.4641.
  ws.diagonal = std::sqrt(square(side) * 3);
  ws.surface_area = 6 * side * side;
  present_sheet(show_cube_sheet);
}

void cube_from_volume() {
  entry::prompt_volume();
  if (cancelled()) return;
  // A volume of 1000 gives side 10, diagonal 17.3205 and surface area 600.
  const double side = ws.length = std::cbrt(ws.volume);
  ws.diagonal = std::sqrt(square(side) * 3);
  ws.surface_area = 6 * side * side;
  present_sheet(show_cube_sheet);
}

void cube_from_diagonal() {
  entry::prompt_diagonal();
  if (cancelled()) return;
  // Inverts diagonal² = 3 · side²: a diagonal of 3 gives side √3 = 1.7321, and from it volume
  // 5.1962 and surface area 18.
  const double side = ws.length = std::sqrt(square(ws.diagonal) * 0.3333333333333333);
  ws.volume = std::pow(side, 3);
  ws.surface_area = 6 * side * side;
  present_sheet(show_cube_sheet);
}

}  // namespace

const FigureMenu& sphere_menu_table() {
  static const std::vector<std::string_view> sphere_rows =
      menu_rows("      ║                    Sphere Menu                            ║",
                {{"      ║  ║ F1 ║ Radius                ║ F2 ║ Diameter             ║"},
                 {"      ║  ║ F3 ║ Volume                                            ║", true}});
  static const MenuChoices choices =
      choices_for(sphere_from_radius, sphere_from_diameter, sphere_from_volume);
  // Built from the rows and choices, so it must come after both. Being static, it outlives the
  // call and the returned reference stays valid.
  static const FigureMenu menu{sphere_rows, choices};
  return menu;
}

const FigureMenu& cube_menu_table() {
  static const std::vector<std::string_view> cube_rows =
      menu_rows("      ║                    Cube Menu                              ║",
                {{"      ║  ║ F1 ║ Side                  ║ F2 ║ Volume               ║"},
                 {"      ║  ║ F3 ║ Diagonal                                          ║", true}});
  // Same order as the labels above: F1 side, F2 volume, F3 diagonal.
  static const MenuChoices choices =
      choices_for(cube_from_side, cube_from_volume, cube_from_diagonal);
  static const FigureMenu menu{cube_rows, choices};
  return menu;
}

void sphere_menu() {
  run_figure_menu(sphere_menu_table());
}
void cube_menu() {
  run_figure_menu(cube_menu_table());
}

}  // namespace figures
