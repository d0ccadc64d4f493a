#include "screens/triangle_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calculations/solution.h"
#include "catalogue/picture.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/print_formatted.h"
#include "dialogs/choices.h"
#include "dialogs/number_editor.h"
#include "screens/dialogs.h"
#include "screens/triangle_sheets.h"
#include "worksheet/worksheet.h"

namespace screens {
namespace {

using catalogue::picture_rows;
using catalogue::with_picture;

using worksheet::Worksheet;
using worksheet::ws;
using W = Worksheet;

void solve(const calculations::Combination& combination) {
  const calculations::Solution solution = solve_combination(combination, ws);
  screens::show_solution(solution, ws);
}

constexpr std::string_view side_field = "######.####";
constexpr std::string_view angle_field = "### deg ## min ##.#### sec";
// Where the number fields begin in the table's rows: the x of "side x" stands in column 17 and
// three blanks follow. A change to the table's text has to be matched here.
constexpr int field_column = 21;

// The table's left part of each row, from column 1 to the picture.
constexpr std::array<std::string_view, picture_rows> table = {
    "■",
    "     ╔═══╗",
    "     ║ x ║ side x   ######.####",
    "     ╠═══╣",
    "     ║ y ║ side y   ######.####",
    "     ╠═══╣",
    "     ║ z ║ side z   ######.####",
    "     ╠═══╣",
    "     ║ A ║ angle A  ### deg ## min ##.#### sec",
    "     ╠═══╣",
    "     ║ B ║ angle B  ### deg ## min ##.#### sec",
    "     ╠═══╣",
    "     ║ C ║ angle C  ### deg ## min ##.#### sec",
    "     ╚═══╝",
    "",
    "",
};

// The rows of the six quantities in the table.
constexpr int x_row = 3, y_row = 5, z_row = 7, a_row = 9, b_row = 11, c_row = 13;

// The template equals the field in the table row, so the new value covers the old one and the
// picture beside it stays untouched.
void print_side(int row, double side) {
  console::move_cursor(row, field_column);
  console::print_formatted(side_field, side);
}

void print_angle(int row, double degrees, double minutes, double seconds) {
  console::move_cursor(row, field_column);
  console::print_formatted(angle_field, degrees, minutes, seconds);
}

void draw_screen() {
  console::clear_screen();
  for (int row = 1; row <= picture_rows; ++row) {
    // Screen rows count from 1 and the array from 0: row 3, side x, is table[2]. The six quantity
    // rows still contain their field templates and go through the formatter; the others are
    // printed as they are.
    const std::string line = with_picture(table[row - 1], row);
    switch (row) {
      case x_row:
        console::print_formatted(line, ws.x);
        break;
      case y_row:
        console::print_formatted(line, ws.y);
        break;
      case z_row:
        console::print_formatted(line, ws.z);
        break;
      case a_row:
        console::print_formatted(line, ws.angle_a_deg, ws.angle_a_min, ws.angle_a_sec);
        break;
      case b_row:
        console::print_formatted(line, ws.angle_b_deg, ws.angle_b_min, ws.angle_b_sec);
        break;
      case c_row:
        console::print_formatted(line, ws.angle_c_deg, ws.angle_c_min, ws.angle_c_sec);
        break;
      default:
        console::print_line(line);
    }
  }
  for (int width : {71, 72, 71}) console::print_line(std::string(width, ' '));
}

void start_over() {
  ws.cancel_flag = worksheet::CancelFlag::stop;
  ws.data_error = worksheet::DataError::no;
  ws.x = ws.y = ws.z = 0;
  ws.angle_a_deg = ws.angle_a_min = ws.angle_a_sec = 0;
  ws.angle_b_deg = ws.angle_b_min = ws.angle_b_sec = 0;
  ws.angle_c_deg = ws.angle_c_min = ws.angle_c_sec = 0;
  ws.angle_a = ws.angle_b = ws.angle_c = 0;
  draw_screen();
}

// Each entry shows what it left in its table row, also after a cancel: a side entry leaves the
// typed side in the transfer slot `length`.
template <void (*enter)(), double Worksheet::*side, int row>
void side_entry() {
  enter();
  // This copy is made after a cancel too, but the loop's next pass then starts over and sets the
  // side back to 0.
  ws.*side = ws.length;
  print_side(row, ws.*side);
}

template <void (*enter)(), double Worksheet::*degrees, double Worksheet::*minutes,
          double Worksheet::*seconds, int row>
void angle_entry() {
  // Nothing is copied here, unlike for a side: the dialog has already written the angle's own
  // fields.
  enter();
  print_angle(row, ws.*degrees, ws.*minutes, ws.*seconds);
}

constexpr dialogs::Action side_x = side_entry<enter_side_x, &W::x, x_row>;
constexpr dialogs::Action side_y = side_entry<enter_side_y, &W::y, y_row>;
constexpr dialogs::Action side_z = side_entry<enter_side_z, &W::z, z_row>;
constexpr dialogs::Action angle_a =
    angle_entry<enter_angle_a, &W::angle_a_deg, &W::angle_a_min, &W::angle_a_sec, a_row>;
constexpr dialogs::Action angle_b =
    angle_entry<enter_angle_b, &W::angle_b_deg, &W::angle_b_min, &W::angle_b_sec, b_row>;
constexpr dialogs::Action angle_c =
    angle_entry<enter_angle_c, &W::angle_c_deg, &W::angle_c_min, &W::angle_c_sec, c_row>;

// The column of the letter inside its frame, after five blanks, the frame and one more blank.
constexpr int label_column = 8;

// Tested after the close box and the combinations; a null action leaves the screen.
const std::array<dialogs::Choice, 14> choices = {
    dialogs::key_choice(console::keys::esc, nullptr, true),
    dialogs::spot_choice(16, 12, 14, nullptr),
    dialogs::Choice{"x", x_row, label_column, label_column, false, side_x},
    dialogs::key_choice("X", side_x),
    dialogs::Choice{"y", y_row, label_column, label_column, false, side_y},
    dialogs::key_choice("Y", side_y),
    dialogs::Choice{"z", z_row, label_column, label_column, false, side_z},
    dialogs::key_choice("Z", side_z),
    dialogs::Choice{"a", a_row, label_column, label_column, false, angle_a},
    dialogs::key_choice("A", angle_a),
    dialogs::Choice{"b", b_row, label_column, label_column, false, angle_b},
    dialogs::key_choice("B", angle_b),
    dialogs::Choice{"c", c_row, label_column, label_column, false, angle_c},
    dialogs::key_choice("C", angle_c),
};

}  // namespace

void triangle_screen() {
  console::mouse_hide();
  start_over();
  for (;;) {
    console::mouse_show();
    if (dialogs::cancelled()) {
      start_over();
      continue;
    }
    // A complete combination acts in this pass whatever the input, so the pass must not wait.
    const calculations::Combination* admissible = calculations::first_admissible(ws);
    dialogs::PollSample sample;
    sample.key = admissible != nullptr ? console::read_pending_key() : console::read_key();
    console::mouse_status(sample.buttons, sample.column, sample.row);
    if (dialogs::left_button_on(sample, 1, 1, 1)) {  // the close box
      console::mouse_hide();
      console::mouse_press_used();
      return;
    }
    if (admissible != nullptr) {
      solve(*admissible);
      start_over();
      continue;
    }
    const dialogs::Choice* choice = dialogs::choice_for(choices, sample);
    if (choice == nullptr) continue;
    dialogs::prepare_action(*choice, sample);
    if (choice->action == nullptr) return;
    choice->action();
  }
}

}  // namespace screens
