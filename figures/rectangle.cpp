#include "figures/rectangle.h"

#include <array>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "core/worksheet.h"
#include "entry/acknowledge.h"
#include "entry/degrees.h"
#include "entry/prompts.h"
#include "figures/result_sheet.h"

namespace figures {
namespace {

using console::print_line;
using core::worksheet;

// The angles the diagonal makes with the length (angle 1) and with the width (angle 2). Angle
// 2's triple lives in the worksheet's x, y, z; the rest stays local to one calculation.
struct DiagonalAngles {
  double angle1 = 0, degrees1 = 0, minutes1 = 0, seconds1 = 0;
  double angle2 = 0;
};

constexpr std::string_view stars =
    "********************************************************************************";

void show_rectangle_sheet(const DiagonalAngles& a) {
  const core::Worksheet& w = worksheet;
  console::clear_screen();
  sheet_title("                             RECTANGLE                ");
  print_line(stars);  // 80 characters: fills its row, the next line starts on the next row
  sheet_line("                      Length = ######.#### ", w.length);
  sheet_line("                       Width = ######.#### ", w.width);
  sheet_line("                        Area = ######.#### ", w.area);
  sheet_line("                    Diagonal = ######.#### ", w.diagonal);
  sheet_line("                   Perimeter = ######.#### ", w.perimeter);
  sheet_line("             Angle 1 = ######.####   (### deg ## min ##.#### sec) ", a.angle1,
             a.degrees1, a.minutes1, a.seconds1);
  print_line("             [Angle formed by length & diagonal]");
  sheet_line("             Angle 2 = ######.####   (### deg ## min ##.#### sec) ", a.angle2, w.x,
             w.y, w.z);
  print_line("             [Angle formed by width & diagonal]");
  print_line("");
  print_line(stars);
  entry::wait_for_acknowledge();
}

double square(double v) {
  return std::pow(v, 2);
}

// Once both sides are known: the perimeter, the diagonal's angles and the sheet.
void finish_rectangle() {
  core::Worksheet& w = worksheet;
  w.perimeter = 2 * w.length + 2 * w.width;
  DiagonalAngles a;
  // A length of 0 (a diagonal equal to the width) lays the diagonal along the width: take the
  // formula's limit rather than divide by zero.
  a.angle1 = w.length == 0 ? 90.0 : std::atan(w.width / w.length) * 180 / w.pi;
  entry::split_degrees(a.angle1, a.degrees1, a.minutes1, a.seconds1);
  a.angle2 = 90 - a.angle1;
  entry::split_degrees(a.angle2, w.x, w.y, w.z);
  show_rectangle_sheet(a);
}

void from_length_and_width() {
  core::Worksheet& w = worksheet;
  if (!entry::answered({entry::prompt_length, entry::prompt_width})) return;
  w.area = w.length * w.width;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  finish_rectangle();
}

void from_length_and_diagonal() {
  core::Worksheet& w = worksheet;
  if (!entry::answered({entry::prompt_length, entry::prompt_diagonal})) return;
  const double rest = square(w.diagonal) - square(w.length);
  if (rest < 0) return entry::show_data_error();
  w.width = std::sqrt(rest);
  w.area = w.width * w.length;
  finish_rectangle();
}

void from_length_and_area() {
  core::Worksheet& w = worksheet;
  if (!entry::answered({entry::prompt_length, entry::prompt_area})) return;
  w.width = w.area / w.length;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  finish_rectangle();
}

void from_width_and_diagonal() {
  core::Worksheet& w = worksheet;
  if (!entry::answered({entry::prompt_width, entry::prompt_diagonal})) return;
  const double rest = square(w.diagonal) - square(w.width);
  if (rest < 0) return entry::show_data_error();
  w.length = std::sqrt(rest);
  w.area = w.width * w.length;
  finish_rectangle();
}

void from_width_and_area() {
  core::Worksheet& w = worksheet;
  if (!entry::answered({entry::prompt_width, entry::prompt_area})) return;
  w.length = w.area / w.width;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  finish_rectangle();
}

// The sides are the roots of t^2 - D^2 t + A^2 = 0 in t = side^2; the longer one is the length.
void from_area_and_diagonal() {
  core::Worksheet& w = worksheet;
  if (!entry::answered({entry::prompt_diagonal, entry::prompt_area})) return;
  const double d2 = square(w.diagonal);
  const double discriminant = std::pow(w.diagonal, 4) - 4 * w.area * w.area;
  if (discriminant / 2 < 0) return entry::show_data_error();
  const double q = std::sqrt(discriminant);
  // Rounding can leave q a hair above D^2 when the area is tiny.
  if ((d2 - q) / 2 < 0) return entry::show_data_error();
  const double a = std::sqrt((d2 + q) / 2);
  const double b = std::sqrt((d2 - q) / 2);
  if (a > b) {
    w.length = a;
    w.width = b;
  } else {
    w.length = b;
    w.width = a;
  }
  w.area = w.length * w.width;
  w.diagonal = std::sqrt(square(w.length) + square(w.width));
  finish_rectangle();
}

}  // namespace

const FigureMenu& rectangle_menu_table() {
  static const std::vector<std::string_view> rectangle_rows =
      menu_rows("      ║                    Rectangle Menu                         ║",
                {{"      ║  ║ F1 ║ Length & Width        ║ F2 ║ Length & Diagonal    ║"},
                 {"      ║  ║ F3 ║ Length & Area         ║ F4 ║ Width & Diagonal     ║"},
                 {"      ║  ║ F5 ║ Width & Area          ║ F6 ║ Area & Diagonal      ║"}});
  using namespace console;
  // No key choice hides the pointer here; a click always does.
  static const std::array<MenuChoice, 7> choices = {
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
