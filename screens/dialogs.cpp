#include "screens/dialogs.h"

#include <cmath>
#include <string>
#include <string_view>

#include "calculations/degrees.h"
#include "catalogue/givens.h"
#include "console/console.h"
#include "console/cp437.h"
#include "dialogs/angle_entry.h"
#include "dialogs/dialog_box.h"
#include "dialogs/number_editor.h"
#include "worksheet/worksheet.h"

namespace screens {
namespace {

using worksheet::Worksheet;
using worksheet::ws;
using Quantity = double Worksheet::*;

constexpr int side_dialog_top = 19;
constexpr int angle_dialog_top = 17;

// Blanks `rows` rows of `width` columns from `top_row` down.
void erase_rows(int top_row, int rows, int width) {
  console::move_cursor(top_row, 1);
  for (int i = 0; i < rows; ++i) console::print_line(std::string(width, ' '));
}

void enter_side(std::string_view question) {
  dialogs::open_dialog(side_dialog_top, dialogs::narrow_box, false, question);
  double typed = 0;
  dialogs::edit_decimal(typed, ws.cancel_flag, dialogs::decimal_cancel_rows);
  if (!dialogs::cancelled()) {
    ws.length = typed;
    ws.length = std::fabs(ws.length);
  }
  erase_rows(side_dialog_top, 5, 72);
}

// Where an accepted angle goes.
struct AngleQuantities {
  std::string_view question;
  Quantity degrees, minutes, seconds, decimal;
};

void enter_angle(const AngleQuantities& angle) {
  const dialogs::AngleDialog dialog{angle_dialog_top, false, angle.question,
                                    &catalogue::triangle_angle_rule};
  if (!dialogs::enter_angle(dialog)) return;
  ws.*angle.degrees = ws.entry_deg;
  ws.*angle.minutes = ws.entry_min;
  ws.*angle.seconds = ws.entry_sec;
  ws.*angle.decimal = calculations::triple_degrees(ws.entry_deg, ws.entry_min, ws.entry_sec);
  erase_rows(angle_dialog_top, 7, 65);
}

constexpr AngleQuantities angle_a{"║ Enter Angle A: [degrees/minutes/seconds]",
                                  &Worksheet::angle_a_deg, &Worksheet::angle_a_min,
                                  &Worksheet::angle_a_sec, &Worksheet::angle_a};
constexpr AngleQuantities angle_b{"║ Enter Angle B: [degrees/minutes/seconds]",
                                  &Worksheet::angle_b_deg, &Worksheet::angle_b_min,
                                  &Worksheet::angle_b_sec, &Worksheet::angle_b};
constexpr AngleQuantities angle_c{"║ Enter Angle C: [degrees/minutes/seconds]",
                                  &Worksheet::angle_c_deg, &Worksheet::angle_c_min,
                                  &Worksheet::angle_c_sec, &Worksheet::angle_c};

constexpr std::string_view side_x_question = "║ Enter Length x: ";

}  // namespace

int side_room() {
  // The three questions are as long.
  static const int room =
      dialogs::editor_room(static_cast<int>(console::to_cp437(side_x_question).size()) + 1);
  return room;
}

void enter_side_x() {
  enter_side(side_x_question);
}
void enter_side_y() {
  enter_side("║ Enter Length y: ");
}
void enter_side_z() {
  enter_side("║ Enter Length z: ");
}

void enter_angle_a() {
  enter_angle(angle_a);
}
void enter_angle_b() {
  enter_angle(angle_b);
}
void enter_angle_c() {
  enter_angle(angle_c);
}

}  // namespace screens
