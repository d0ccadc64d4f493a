#include "figures/circle.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/keys.h"
#include "core/worksheet.h"
#include "entry/angle_entry.h"
#include "entry/prompts.h"
#include "figures/result_sheet.h"

namespace figures {
namespace {

using console::print_line;
using core::worksheet;

void circle_from_diameter() {
  entry::prompt_diameter();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.area = std::pow(w.diameter, 2) * w.pi / 4;
  w.circumference = w.pi * w.diameter;
  w.radius = w.diameter / 2;
  present_sheet(show_circle_sheet);
}

void circle_from_radius() {
  entry::prompt_radius();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.area = std::pow(w.radius, 2) * w.pi;
  w.diameter = 2 * w.radius;
  w.circumference = w.pi * w.diameter;
  present_sheet(show_circle_sheet);
}

void circle_from_area() {
  entry::prompt_area();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.radius = std::sqrt(w.area / w.pi);
  w.diameter = 2 * w.radius;
  w.circumference = w.pi * w.diameter;
  present_sheet(show_circle_sheet);
}

void circle_from_circumference() {
  entry::prompt_circumference();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.diameter = w.circumference / w.pi;
  w.radius = w.diameter / 2;
  w.area = std::pow(w.radius, 2) * w.pi;
  present_sheet(show_circle_sheet);
}

}  // namespace

const FigureMenu& circle_menu_table() {
  static const std::vector<std::string_view> circle_rows =
      menu_rows("      ║                    Circle Menu                            ║",
                {{"      ║  ║ F1 ║ Diameter              ║ F2 ║ Radius               ║"},
                 {"      ║  ║ F3 ║ Area                  ║ F4 ║ Circumference        ║"},
                 {"      ║  ║ F5 ║ Sector                ║ F6 ║ Sector of an Annulus ║"}});
  using namespace console;
  // Only the annulus sector leaves the pointer shown when chosen by its key.
  static const std::array<MenuChoice, 7> choices = {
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
  const core::Worksheet& w = worksheet;
  sheet_title("                             Circle                         ");
  sheet_line("                    Radius   =   ######.####                 ", w.radius);
  sheet_line("                  Diameter   =   ######.####                 ", w.diameter);
  sheet_line("                      Area   =   ######.####                 ", w.area);
  sheet_line("             Circumference   =   ######.####                 ", w.circumference);
  print_line("");
}

void show_sector_sheet() {
  const core::Worksheet& w = worksheet;
  sheet_title("                                   Sector                     ");
  sheet_line("                              Radius  =   ######.####     ", w.radius);
  sheet_line("                       Central Angle  =   ### deg ## min ##.#### sec   ", w.entry_deg,
             w.entry_min, w.entry_sec);
  sheet_line("                      Area of Sector  =   ######.####     ", w.area);
  sheet_line("                     Area of Segment  =   ######.####     ", w.segment_area);
  sheet_line("                     Length of Chord  =   ######.####     ", w.chord_length);
  sheet_line("       Distance from Center to Chord  =   ######.####     ", w.chord_distance);
  sheet_line("                     Middle Ordinate  =   ######.####     ", w.height);
  sheet_line("                       Length of Arc  =   ######.####     ", w.s);
}

void show_annulus_sheet() {
  const core::Worksheet& w = worksheet;
  sheet_title("                                 Annulus                       ");
  sheet_line("                   First Radius  =  ######.####         ", w.radius1);
  sheet_line("                  Second Radius  =  ######.####         ", w.radius2);
  sheet_line("                  Central Angle  =  ### deg ## min ##.#### ", w.entry_deg,
             w.entry_min, w.entry_sec);
  sheet_line("                 Arc Length One  =  ######.####         ", w.arc_length1);
  sheet_line("                 Arc Length Two  =  ######.####         ", w.arc_length2);
  sheet_line("                           Area  =  ######.####         ", w.area);
}

void solve_sector() {
  if (!entry::answered({entry::prompt_radius, entry::enter_sector_angle})) return;
  core::Worksheet& w = worksheet;
  const double r = w.radius;
  const double theta = w.central_angle;
  w.area = std::pow(r, 2) * w.pi * theta / 360;
  w.chord_length = std::sin(theta * w.pi / 360) * 2 * r;
  w.segment_area = (theta * w.pi / 180 - std::sin(theta * w.pi / 180)) * 0.5 * r * r;
  w.chord_distance = std::cos(theta * w.pi / 360) * r;
  w.height = r - w.chord_distance;  // the middle ordinate
  w.s = theta * w.pi * r / 180;     // the arc length
  present_sheet(show_sector_sheet);
}

void solve_annulus_sector() {
  core::Worksheet& w = worksheet;
  if (!entry::answered({entry::prompt_radius1, entry::prompt_radius2})) return;
  // The first radius is always the inner one, whatever order they were typed in.
  if (w.radius1 > w.radius2) std::swap(w.radius1, w.radius2);
  entry::enter_annulus_angle();
  if (cancelled()) return;
  const double theta = w.central_angle;
  w.arc_length1 = theta * w.pi * w.radius1 / 180;
  w.arc_length2 = theta * w.pi * w.radius2 / 180;
  w.area = (w.radius2 - w.radius1) * (w.arc_length1 + w.arc_length2) * 0.5;
  present_sheet(show_annulus_sheet);
}

}  // namespace figures
