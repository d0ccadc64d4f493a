/*
 * Offers the circle menu and solves a circle from one known quantity, a sector, and a sector of an
 * annulus. The menu table binds keys and labels to handlers; a handler prompts, gives up on a
 * cancelled entry, fills in the shared worksheet and passes a printer to present_sheet, which
 * clears the screen and waits. The printers take no arguments and read the worksheet, so the
 * fields they show must be set before that call. The sector borrows height for its middle ordinate
 * and s for its arc length.
 */
#include "figures/circle.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/keys.h"
#include "entry/angle_entry.h"
#include "entry/prompts.h"
#include "entry/result_sheet.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace figures {

using entry::present_sheet;
using entry::sheet_line;
using entry::sheet_title;
namespace {

using console::print_line;
using worksheet::square;
using worksheet::ws;

// The typed diameter is used directly and the radius is derived last, for the sheet. A diameter of
// 10 gives an area of 100π / 4 = 25π and a circumference of 10π.
void circle_from_diameter() {
  entry::prompt_diameter();
  if (cancelled()) return;
  ws.area = square(ws.diameter) * ws.pi / 4;
  ws.circumference = ws.pi * ws.diameter;
  ws.radius = ws.diameter / 2;
  present_sheet(show_circle_sheet);
}

void circle_from_radius() {
  entry::prompt_radius();
  if (cancelled()) return;
  ws.area = square(ws.radius) * ws.pi;
  // The diameter has to be set before the circumference, which is computed from it; otherwise a
  // value left from an earlier calculation would be used.
  ws.diameter = 2 * ws.radius;
  ws.circumference = ws.pi * ws.diameter;
  present_sheet(show_circle_sheet);
}

void circle_from_area() {
  entry::prompt_area();
  if (cancelled()) return;
  // Inverts area = π × r², then builds the other two from the radius. An area of 25π leads back to
  // radius 5. The area itself is not recomputed, so the sheet shows the number as it was typed.
  ws.radius = std::sqrt(ws.area / ws.pi);
  ws.diameter = 2 * ws.radius;
  ws.circumference = ws.pi * ws.diameter;
  present_sheet(show_circle_sheet);
}

void circle_from_circumference() {
  entry::prompt_circumference();
  if (cancelled()) return;
  // Works backwards through the diameter to the radius, and the area needs that radius. The typed
  // circumference is left untouched.
  ws.diameter = ws.circumference / ws.pi;
  ws.radius = ws.diameter / 2;
  ws.area = square(ws.radius) * ws.pi;
  present_sheet(show_circle_sheet);
}

}  // namespace

// The rows, choices and menu are built on the first call and shared by later ones, so the returned
// reference stays valid. The choices repeat the screen rows of their labels as numbers, so a
// change to the menu's layout has to be made in both.
const FigureMenu& circle_menu_table() {
  static const std::vector<std::string_view> circle_rows =
      menu_rows("      ║                    Circle Menu                            ║",
                {{"      ║  ║ F1 ║ Diameter              ║ F2 ║ Radius               ║"},
                 {"      ║  ║ F3 ║ Area                  ║ F4 ║ Circumference        ║"},
                 {"      ║  ║ F5 ║ Sector                ║ F6 ║ Sector of an Annulus ║"}});
  using namespace console;
  // Only the annulus sector leaves the pointer shown when chosen by its key.
  static const std::array<Choice, 7> choices = {
      esc_choice(16),
      label_choice(keys::f1, 7, left_label, true, circle_from_diameter),
      label_choice(keys::f2, 7, right_label, true, circle_from_radius),
      label_choice(keys::f3, 10, left_label, true, circle_from_area),
      label_choice(keys::f4, 10, right_label, true, circle_from_circumference),
      label_choice(keys::f5, 13, left_label, true, solve_sector),
      label_choice(keys::f6, 13, right_label, false, solve_annulus_sector),
  };
  static const FigureMenu menu{circle_rows, choices};
  return menu;
}

void circle_menu() {
  run_figure_menu(circle_menu_table());
}

void show_circle_sheet() {
  sheet_title("                             Circle                         ");
  sheet_line("                    Radius   =   ######.####                 ", ws.radius);
  sheet_line("                  Diameter   =   ######.####                 ", ws.diameter);
  sheet_line("                      Area   =   ######.####                 ", ws.area);
  sheet_line("             Circumference   =   ######.####                 ", ws.circumference);
  print_line("");
}

void show_sector_sheet() {
  sheet_title("                                   Sector                     ");
  sheet_line("                              Radius  =   ######.####     ", ws.radius);
  sheet_line("                       Central Angle  =   ### deg ## min ##.#### sec   ",
             ws.entry_deg, ws.entry_min, ws.entry_sec);
  sheet_line("                      Area of Sector  =   ######.####     ", ws.area);
  sheet_line("                     Area of Segment  =   ######.####     ", ws.segment_area);
  sheet_line("                     Length of Chord  =   ######.####     ", ws.chord_length);
  sheet_line("       Distance from Center to Chord  =   ######.####     ", ws.chord_distance);
  sheet_line("                     Middle Ordinate  =   ######.####     ", ws.height);
  sheet_line("                       Length of Arc  =   ######.####     ", ws.s);
}

// Shows the radii as solve_annulus_sector left them, so the first one printed is the smaller even
// if it was typed second.
void show_annulus_sheet() {
  sheet_title("                                 Annulus                       ");
  sheet_line("                   First Radius  =  ######.####         ", ws.radius1);
  sheet_line("                  Second Radius  =  ######.####         ", ws.radius2);
  sheet_line("                  Central Angle  =  ### deg ## min ##.#### ", ws.entry_deg,
             ws.entry_min, ws.entry_sec);
  sheet_line("                 Arc Length One  =  ######.####         ", ws.arc_length1);
  sheet_line("                 Arc Length Two  =  ######.####         ", ws.arc_length2);
  sheet_line("                           Area  =  ######.####         ", ws.area);
}

void solve_sector() {
  if (!entry::answered({entry::prompt_radius, entry::enter_sector_angle})) return;
  const double r = ws.radius;
  // The angle is in degrees. Below, theta × pi / 180 is the whole angle in radians and theta × pi
  // / 360 is half of it, which the chord and its distance from the center need.
  const double theta = ws.central_angle;
  // The sector is theta / 360 of the full circle. Radius 10 and 90 degrees give an area of 25π,
  // about 78.54, a chord of 14.14 and an arc of 15.71.
  ws.area = square(r) * ws.pi * theta / 360;
  ws.chord_length = std::sin(theta * ws.pi / 360) * 2 * r;
  // The sector less the triangle under the chord: for radius 10 and 90 degrees, (1.5708 − 1) × 50
  // = 28.54. Beyond 180 degrees the sine is negative, so the triangle is added instead, as the
  // larger segment requires.
  ws.segment_area = (theta * ws.pi / 180 - std::sin(theta * ws.pi / 180)) * 0.5 * r * r;
  ws.chord_distance = std::cos(theta * ws.pi / 360) * r;
  // Depends on the chord distance from the line above: 10 − 7.07 leaves 2.93 in the same example.
  ws.height = r - ws.chord_distance;  // the middle ordinate
  ws.s = theta * ws.pi * r / 180;     // the arc length
  present_sheet(show_sector_sheet);
}

void solve_annulus_sector() {
  if (!entry::answered({entry::prompt_radius1, entry::prompt_radius2})) return;
  // The first radius is always the inner one, whatever order they were typed in.
  if (ws.radius1 > ws.radius2) std::swap(ws.radius1, ws.radius2);
  // The angle is asked outside the answered call so that the radii can be put in order first, and
  // therefore needs its own cancel test. Cancelling here leaves the typed radii, already ordered,
  // in the worksheet.
  entry::enter_annulus_angle();
  if (cancelled()) return;
  const double theta = ws.central_angle;
  ws.arc_length1 = theta * ws.pi * ws.radius1 / 180;
  ws.arc_length2 = theta * ws.pi * ws.radius2 / 180;
  // Ring width times the mean of the two arcs. Radii 5 and 10 at 90 degrees give 5 × (7.854 +
  // 15.708) × 0.5 = 58.9, a quarter of π × (100 − 25). Equal radii give 0.
  ws.area = (ws.radius2 - ws.radius1) * (ws.arc_length1 + ws.arc_length2) * 0.5;
  present_sheet(show_annulus_sheet);
}

}  // namespace figures
