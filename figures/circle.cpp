#include "figures/circle.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/keys.h"
#include "console/number_format.h"
#include "core/worksheet.h"
#include "entry/acknowledge.h"
#include "entry/angle_entry.h"
#include "entry/prompts.h"

namespace figures {
namespace {

using console::print_formatted;
using console::print_line;
using core::worksheet;

// Clears the screen, prints a sheet and holds it until the user answers.
void present(void (*sheet)()) {
  console::clear_screen();
  sheet();
  entry::wait_for_acknowledge();
}

void circle_from_diameter() {
  entry::prompt_diameter();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.area = std::pow(w.diameter, 2) * w.pi / 4;
  w.circumference = w.pi * w.diameter;
  w.radius = w.diameter / 2;
  present(show_circle_sheet);
}

void circle_from_radius() {
  entry::prompt_radius();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.area = std::pow(w.radius, 2) * w.pi;
  w.diameter = 2 * w.radius;
  w.circumference = w.pi * w.diameter;
  present(show_circle_sheet);
}

void circle_from_area() {
  entry::prompt_area();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.radius = std::sqrt(w.area / w.pi);
  w.diameter = 2 * w.radius;
  w.circumference = w.pi * w.diameter;
  present(show_circle_sheet);
}

void circle_from_circumference() {
  entry::prompt_circumference();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  w.diameter = w.circumference / w.pi;
  w.radius = w.diameter / 2;
  w.area = std::pow(w.radius, 2) * w.pi;
  present(show_circle_sheet);
}

constexpr std::array<std::string_view, 19> circle_rows = {
    menu_line::box_top,
    "      ║                    Circle Menu                            ║",
    menu_line::separator,
    menu_line::given,
    menu_line::empty,
    menu_line::pair_top,
    "      ║  ║ F1 ║ Diameter              ║ F2 ║ Radius               ║",
    menu_line::pair_bottom,
    menu_line::pair_top,
    "      ║  ║ F3 ║ Area                  ║ F4 ║ Circumference        ║",
    menu_line::pair_bottom,
    menu_line::pair_top,
    "      ║  ║ F5 ║ Sector                ║ F6 ║ Sector of an Annulus ║",
    menu_line::pair_bottom,
    menu_line::esc_top,
    menu_line::esc_line,
    menu_line::esc_bottom,
    menu_line::empty,
    menu_line::box_bottom,
};

}  // namespace

const FigureMenu& circle_figure_menu() {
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
  run_figure_menu(circle_figure_menu());
}

void show_circle_sheet() {
  const core::Worksheet& w = worksheet;
  print_line("");
  print_line("                             Circle                         ");
  print_line("");
  print_formatted("                    Radius   =   ######.####                 ", w.radius);
  print_line("");
  print_formatted("                  Diameter   =   ######.####                 ", w.diameter);
  print_line("");
  print_formatted("                      Area   =   ######.####                 ", w.area);
  print_line("");
  print_formatted("             Circumference   =   ######.####                 ", w.circumference);
  print_line("");
}

void show_sector_sheet() {
  const core::Worksheet& w = worksheet;
  print_line("");
  print_line("                                   Sector                     ");
  print_line("");
  print_formatted("                              Radius  =   ######.####     ", w.radius);
  print_line("");
  print_formatted("                       Central Angle  =   ### deg ## min ##.#### sec   ",
                  w.entry_deg, w.entry_min, w.entry_sec);
  print_line("");
  print_formatted("                      Area of Sector  =   ######.####     ", w.area);
  print_line("");
  print_formatted("                     Area of Segment  =   ######.####     ", w.segment_area);
  print_line("");
  print_formatted("                     Length of Chord  =   ######.####     ", w.chord_length);
  print_line("");
  print_formatted("       Distance from Center to Chord  =   ######.####     ", w.chord_distance);
  print_line("");
  print_formatted("                     Middle Ordinate  =   ######.####     ", w.height);
  print_line("");
  print_formatted("                       Length of Arc  =   ######.####     ", w.s);
}

void show_annulus_sheet() {
  const core::Worksheet& w = worksheet;
  print_line("");
  print_line("                                 Annulus                       ");
  print_line("");
  print_formatted("                   First Radius  =  ######.####         ", w.radius1);
  print_line("");
  print_formatted("                  Second Radius  =  ######.####         ", w.radius2);
  print_line("");
  print_formatted("                  Central Angle  =  ### deg ## min ##.#### ", w.entry_deg,
                  w.entry_min, w.entry_sec);
  print_line("");
  print_formatted("                 Arc Length One  =  ######.####         ", w.arc_length1);
  print_line("");
  print_formatted("                 Arc Length Two  =  ######.####         ", w.arc_length2);
  print_line("");
  print_formatted("                           Area  =  ######.####         ", w.area);
}

void solve_sector() {
  entry::prompt_radius();
  if (cancelled()) return;
  entry::enter_sector_angle();
  if (cancelled()) return;
  core::Worksheet& w = worksheet;
  const double r = w.radius;
  const double theta = w.central_angle;
  w.area = std::pow(r, 2) * w.pi * theta / 360;
  w.chord_length = std::sin(theta * w.pi / 360) * 2 * r;
  w.segment_area = (theta * w.pi / 180 - std::sin(theta * w.pi / 180)) * 0.5 * r * r;
  w.chord_distance = std::cos(theta * w.pi / 360) * r;
  w.height = r - w.chord_distance;  // the middle ordinate
  w.s = theta * w.pi * r / 180;     // the arc length
  present(show_sector_sheet);
}

void solve_annulus_sector() {
  core::Worksheet& w = worksheet;
  entry::prompt_radius1();
  if (cancelled()) return;
  entry::prompt_radius2();
  if (cancelled()) return;
  // The first radius is always the inner one, whatever order they were typed in.
  if (w.radius1 > w.radius2) std::swap(w.radius1, w.radius2);
  entry::enter_annulus_angle();
  if (cancelled()) return;
  const double theta = w.central_angle;
  w.arc_length1 = theta * w.pi * w.radius1 / 180;
  w.arc_length2 = theta * w.pi * w.radius2 / 180;
  w.area = (w.radius2 - w.radius1) * (w.arc_length1 + w.arc_length2) * 0.5;
  present(show_annulus_sheet);
}

}  // namespace figures
