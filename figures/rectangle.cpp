#include "figures/rectangle.h"

#include <array>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "entry/acknowledge.h"
#include "entry/degrees.h"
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

constexpr std::string_view stars =
    "********************************************************************************";

void show_rectangle_sheet(const DiagonalAngles& a) {
  console::clear_screen();
  sheet_title("                             RECTANGLE                ");
  print_line(stars);  // 80 characters: fills its row, the next line starts on the next row
  sheet_line("                      Length = ######.#### ", ws.length);
  sheet_line("                       Width = ######.#### ", ws.width);
  sheet_line("                        Area = ######.#### ", ws.area);
  sheet_line("                    Diagonal = ######.#### ", ws.diagonal);
  sheet_line("                   Perimeter = ######.#### ", ws.perimeter);
  sheet_line("             Angle 1 = ######.####   (### deg ## min ##.#### sec) ", a.angle1,
             a.degrees1, a.minutes1, a.seconds1);
  print_line("             [Angle formed by length & diagonal]");
  sheet_line("             Angle 2 = ######.####   (### deg ## min ##.#### sec) ", a.angle2, ws.x,
             ws.y, ws.z);
  print_line("             [Angle formed by width & diagonal]");
  print_line("");
  print_line(stars);
  entry::wait_for_acknowledge();
}

// Once both sides are known: the perimeter, the diagonal's angles and the sheet.
void finish_rectangle() {
  ws.perimeter = 2 * ws.length + 2 * ws.width;
  show_rectangle_sheet(diagonal_angles());
}

void from_length_and_width() {
  if (!entry::answered({entry::prompt_length, entry::prompt_width})) return;
  ws.area = ws.length * ws.width;
  ws.diagonal = std::sqrt(square(ws.length) + square(ws.width));
  finish_rectangle();
}

// The missing side from the diagonal and the given one as sqrt((D - L)(D + L)): D^2 - L^2 would
// cancel away its digits when the diagonal is close to the side.
void from_length_and_diagonal() {
  if (!entry::answered({entry::prompt_length, entry::prompt_diagonal})) return;
  const double rest = (ws.diagonal - ws.length) * (ws.diagonal + ws.length);
  if (rest < 0) return entry::show_data_error();
  ws.width = std::sqrt(rest);
  ws.area = ws.width * ws.length;
  finish_rectangle();
}

void from_length_and_area() {
  if (!entry::answered({entry::prompt_length, entry::prompt_area})) return;
  ws.width = ws.area / ws.length;
  ws.diagonal = std::sqrt(square(ws.length) + square(ws.width));
  finish_rectangle();
}

void from_width_and_diagonal() {
  if (!entry::answered({entry::prompt_width, entry::prompt_diagonal})) return;
  const double rest = (ws.diagonal - ws.width) * (ws.diagonal + ws.width);
  if (rest < 0) return entry::show_data_error();
  ws.length = std::sqrt(rest);
  ws.area = ws.width * ws.length;
  finish_rectangle();
}

void from_width_and_area() {
  if (!entry::answered({entry::prompt_width, entry::prompt_area})) return;
  ws.length = ws.area / ws.width;
  ws.diagonal = std::sqrt(square(ws.length) + square(ws.width));
  finish_rectangle();
}

// The sides are the roots of t^2 - D^2 t + A^2 = 0 in t = side^2; the longer one is the length.
// The shorter root, (D^2 - q) / 2, cancels badly for a thin rectangle, so the width is taken
// from the area instead: W = A / L. The length is then never the shorter side.
void from_area_and_diagonal() {
  if (!entry::answered({entry::prompt_diagonal, entry::prompt_area})) return;
  const double d2 = square(ws.diagonal);
  const double discriminant = std::pow(ws.diagonal, 4) - 4 * ws.area * ws.area;
  if (discriminant / 2 < 0) return entry::show_data_error();
  const double q = std::sqrt(discriminant);
  ws.length = std::sqrt((d2 + q) / 2);
  ws.width = ws.area / ws.length;
  ws.area = ws.length * ws.width;
  ws.diagonal = std::sqrt(square(ws.length) + square(ws.width));
  finish_rectangle();
}

}  // namespace

DiagonalAngles diagonal_angles() {
  DiagonalAngles a;
  // A length of 0 (a diagonal equal to the width) lays the diagonal along the width: take the
  // formula's limit rather than divide by zero.
  a.angle1 = ws.length == 0 ? 90.0 : std::atan(ws.width / ws.length) * 180 / ws.pi;
  entry::split_degrees(a.angle1, a.degrees1, a.minutes1, a.seconds1);
  a.angle2 = 90 - a.angle1;
  entry::split_degrees(a.angle2, ws.x, ws.y, ws.z);
  return a;
}

const FigureMenu& rectangle_menu_table() {
  static const std::vector<std::string_view> rectangle_rows =
      menu_rows("      ║                    Rectangle Menu                         ║",
                {{"      ║  ║ F1 ║ Length & Width        ║ F2 ║ Length & Diagonal    ║"},
                 {"      ║  ║ F3 ║ Length & Area         ║ F4 ║ Width & Diagonal     ║"},
                 {"      ║  ║ F5 ║ Width & Area          ║ F6 ║ Area & Diagonal      ║"}});
  using namespace console;
  // No key choice hides the pointer here; a click always does.
  static const std::array<Choice, 7> choices = {
      esc_choice(16),
      label_choice(keys::f1, 7, left_label, false, from_length_and_width),
      label_choice(keys::f2, 7, right_label, false, from_length_and_diagonal),
      label_choice(keys::f3, 10, left_label, false, from_length_and_area),
      label_choice(keys::f4, 10, right_label, false, from_width_and_diagonal),
      label_choice(keys::f5, 13, left_label, false, from_width_and_area),
      label_choice(keys::f6, 13, right_label, false, from_area_and_diagonal),
  };
  static const FigureMenu menu{rectangle_rows, choices};
  return menu;
}

void rectangle_menu() {
  run_figure_menu(rectangle_menu_table());
}

}  // namespace figures
