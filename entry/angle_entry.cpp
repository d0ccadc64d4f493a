#include "entry/angle_entry.h"

#include <cmath>

#include "console/console.h"
#include "core/worksheet.h"
#include "entry/acknowledge.h"
#include "entry/dialog_box.h"
#include "entry/number_editor.h"

namespace entry {
namespace {

constexpr int question_row = dialog_top_row + 1;
constexpr int entry_row = dialog_top_row + 2;

constexpr std::string_view question = "║ Enter Central Angle: [degrees/minutes/seconds]";
constexpr std::string_view zero_message = "║ Angle cannot be zero! <hit any key to continue>";
constexpr std::string_view range_message = "║ Angle angle error! <hit any key to continue>";

// Prints a refusal at the cursor and holds it until the user answers.
void refuse(std::string_view message) {
  console::print_line(message);
  wait_for_acknowledge();
}

void enter_central_angle(bool (*degrees_refused)(double)) {
  for (;;) {
    console::clear_screen();
    draw_angle_box(dialog_top_row);
    console::move_cursor(question_row, 1);
    console::print_line(question);
    const TripleTyping typing = type_angle_triple(entry_row);
    if (typing == TripleTyping::cancelled) return;
    if (typing == TripleTyping::restart) continue;
    if (!accept_angle_triple(degrees_refused, range_message)) continue;
    core::Worksheet& sheet = core::worksheet;
    sheet.central_angle = triple_degrees(sheet.entry_deg, sheet.entry_min, sheet.entry_sec);
    return;
  }
}

}  // namespace

void enter_sector_angle() {
  enter_central_angle([](double degrees) { return degrees >= 180; });
}

void enter_annulus_angle() {
  // Only the degrees are bounded: 360 degrees with minutes and seconds added pass.
  enter_central_angle([](double degrees) { return degrees > 360; });
}

TripleTyping type_angle_triple(int row) {
  core::Worksheet& sheet = core::worksheet;
  double typed = 0;

  console::move_cursor(row, 1);
  console::print_text("║ Deg:    ");
  console::move_cursor(row, 8);
  edit_integer(typed, sheet.cancel_flag);
  if (cancelled()) return TripleTyping::cancelled;
  sheet.entry_deg = typed;

  console::move_cursor(row, 13);
  console::print_text("Min:    ");
  console::move_cursor(row, 18);
  edit_integer(typed, sheet.cancel_flag);
  if (cancelled()) return TripleTyping::restart;
  sheet.entry_min = typed;

  console::move_cursor(row, 23);
  console::print_text("Sec:    ");
  console::move_cursor(row, 28);
  edit_decimal(typed, sheet.cancel_flag);
  if (cancelled()) return TripleTyping::restart;
  sheet.entry_sec = typed;
  return TripleTyping::typed;
}

bool accept_angle_triple(bool (*degrees_refused)(double), std::string_view message) {
  core::Worksheet& sheet = core::worksheet;
  if (sheet.entry_deg == 0 && sheet.entry_min == 0 && sheet.entry_sec == 0) {
    refuse(zero_message);
    return false;
  }
  if (degrees_refused(sheet.entry_deg)) {
    refuse(message);
    return false;
  }
  sheet.entry_deg = std::fabs(sheet.entry_deg);
  sheet.entry_min = std::fabs(sheet.entry_min);
  sheet.entry_sec = std::fabs(sheet.entry_sec);
  if (sheet.entry_min >= 60 || sheet.entry_sec >= 60) {
    refuse(message);
    return false;
  }
  return true;
}

double triple_degrees(double degrees, double minutes, double seconds) {
  return minutes / 60 + degrees + seconds / 3600;
}

}  // namespace entry
