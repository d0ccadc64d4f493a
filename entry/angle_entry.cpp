#include "entry/angle_entry.h"

#include <charconv>
#include <cmath>
#include <string>

#include "console/console.h"
#include "entry/acknowledge.h"
#include "entry/dialog_box.h"
#include "entry/number_editor.h"
#include "geometry/degrees.h"
#include "worksheet/worksheet.h"

namespace entry {
namespace {

using worksheet::ws;

constexpr std::string_view central_question = "║ Enter Central Angle: [degrees/minutes/seconds]";

// The shown seconds of a split: four decimals at most, as the sheets show them, without
// trailing zeros ("0", "12", "44.16").
std::string seconds_text(double seconds) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 4).ptr;
  std::string shown(text, end);
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  return shown;
}

// Decimal degrees typed where the whole degrees go: the minutes and seconds come of the split
// and are shown where they would have been typed, and the cursor ends where a typed triple
// leaves it.
void take_decimal_degrees(int row, double degrees) {
  geometry::split_degrees(degrees, ws.entry_deg, ws.entry_min, ws.entry_sec);
  console::move_cursor(row, 13);
  console::print_text("Min:    ");
  console::move_cursor(row, triple_columns[1]);
  console::print_text(std::to_string(static_cast<int>(ws.entry_min)));
  console::move_cursor(row, 23);
  console::print_text("Sec:    ");
  console::move_cursor(row, triple_columns[2]);
  console::print_text(seconds_text(ws.entry_sec));
  console::print_text(" ");
  console::print_line("");
}

}  // namespace

void enter_central_angle(const catalogue::Given& given) {
  if (enter_angle({dialog_top_row, true, central_question, given.angle})) {
    ws.*given.field = geometry::triple_degrees(ws.entry_deg, ws.entry_min, ws.entry_sec);
  }
}

void enter_sector_angle() {
  enter_central_angle(catalogue::sector_angle);
}

void enter_annulus_angle() {
  enter_central_angle(catalogue::annulus_angle);
}

bool enter_angle(const AngleDialog& dialog) {
  for (;;) {
    if (dialog.clear_first) console::clear_screen();
    draw_angle_box(dialog.top_row);
    console::move_cursor(dialog.top_row + 1, 1);
    console::print_line(dialog.question);
    const TripleTyping typing = type_angle_triple(dialog.top_row + 2);
    if (typing == TripleTyping::cancelled) return false;
    if (typing == TripleTyping::restart) continue;
    if (accept_angle_triple(*dialog.rule)) return true;
  }
}

TripleTyping type_angle_triple(int row) {
  double typed = 0;

  console::move_cursor(row, 1);
  console::print_text("║ Deg:    ");
  console::move_cursor(row, triple_columns[0]);
  edit_degrees(typed, ws.cancel_flag, integer_cancel_rows);
  if (cancelled()) return TripleTyping::cancelled;
  // Degrees with a fraction are the whole angle; whole ones ask for the minutes and seconds.
  if (typed != std::floor(typed)) {
    take_decimal_degrees(row, typed);
    return TripleTyping::typed;
  }
  ws.entry_deg = typed;

  console::move_cursor(row, 13);
  console::print_text("Min:    ");
  console::move_cursor(row, triple_columns[1]);
  edit_integer(typed, ws.cancel_flag, integer_cancel_rows);
  if (cancelled()) return TripleTyping::restart;
  ws.entry_min = typed;

  console::move_cursor(row, 23);
  console::print_text("Sec:    ");
  console::move_cursor(row, triple_columns[2]);
  edit_decimal(typed, ws.cancel_flag, decimal_cancel_rows);
  if (cancelled()) return TripleTyping::restart;
  ws.entry_sec = typed;
  return TripleTyping::typed;
}

std::string framed_angle_refusal(std::string_view message) {
  return "║ " + std::string(message) + " <hit any key to continue>";
}

bool accept_angle_triple(const catalogue::AngleRule& rule) {
  const worksheet::Refusal refused =
      catalogue::angle_refusal(rule, ws.entry_deg, ws.entry_min, ws.entry_sec);
  // Past the zero and degrees checks the parts hold their magnitudes, also when the minutes or
  // seconds are refused after them.
  const bool zero = ws.entry_deg == 0 && ws.entry_min == 0 && ws.entry_sec == 0;
  if (!zero && !rule.degrees_refused(ws.entry_deg)) {
    ws.entry_deg = std::fabs(ws.entry_deg);
    ws.entry_min = std::fabs(ws.entry_min);
    ws.entry_sec = std::fabs(ws.entry_sec);
  }
  if (!refused.refused()) return true;
  // The refusal is held at the cursor until the user answers.
  console::print_line(framed_angle_refusal(refused.message));
  wait_for_acknowledge();
  return false;
}

}  // namespace entry
