#include "dialogs/angle_entry.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "calculations/degrees.h"
#include "console/console.h"
#include "dialogs/acknowledge.h"
#include "dialogs/dialog_box.h"
#include "dialogs/number_editor.h"
#include "worksheet/worksheet.h"

namespace dialogs {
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

// The columns of the degrees' field, between "Deg:" and "Min:".
constexpr int degrees_field = 13 - triple_columns[0];

// Decimal degrees as their row shows them once split: their shortest decimal where it fits the
// degrees' field, else the split's whole degrees (after its carry), cut to the field as typed
// whole degrees are. Cut, a longer decimal would read as another angle: 179.9999999 carries to
// 180 0 0, and its first five characters, 179.9, would stand over the refusal of 180.
std::string shown_degrees(double degrees, double whole) {
  char text[degrees_field];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed);
  if (error == std::errc{}) return std::string(text, end);
  char whole_text[400];  // the largest double in fixed notation fits
  const auto whole_end =
      std::to_chars(whole_text, whole_text + sizeof whole_text, whole, std::chars_format::fixed, 0)
          .ptr;
  return std::string(whole_text, whole_end).substr(0, degrees_field);
}

// Decimal degrees typed where the whole degrees go: the minutes and seconds come of the split
// and are shown where they would have been typed, and the cursor ends where a typed triple
// leaves it. The typed text may run past the degrees' field, and even past the box, so the row
// is drawn afresh to its end.
void take_decimal_degrees(int row, double degrees) {
  calculations::split_degrees(degrees, ws.entry_deg, ws.entry_min, ws.entry_sec);
  console::move_cursor(row, 1);
  console::print_text(box_inner_line(narrow_box) +
                      std::string(console::screen_columns - narrow_box, ' '));
  console::move_cursor(row, 1);
  console::print_text("║ Deg: ");
  console::move_cursor(row, triple_columns[0]);
  console::print_text(shown_degrees(degrees, ws.entry_deg));
  console::move_cursor(row, 13);
  console::print_text("Min: ");
  console::move_cursor(row, triple_columns[1]);
  console::print_text(std::to_string(static_cast<int>(ws.entry_min)));
  console::move_cursor(row, 23);
  console::print_text("Sec: ");
  console::move_cursor(row, triple_columns[2]);
  console::print_text(seconds_text(ws.entry_sec));
  console::move_cursor(row + 1, 1);
}

}  // namespace

void enter_central_angle(const catalogue::Given& given) {
  if (enter_angle({dialog_top_row, true, central_question, given.angle})) {
    ws.*given.field = calculations::triple_degrees(ws.entry_deg, ws.entry_min, ws.entry_sec);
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

}  // namespace dialogs
