/*
 * Draws the converter's menu, ties its keys and labels to the three conversions, and runs the
 * program from start to end. start_up prepares the worksheet and the console, then hands control
 * to converter_menu, which loops over the rows and choices held in one ChoiceScreen.
 */
#include "angvert/converter_menu.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "conversions.h"
#include "dialogs/function_key_menu.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace angvert {
namespace {

// The rows are built once, on the first call. A key added here also needs a label_choice in
// choices with its screen row: F1 to F3 stand at 7, 10 and 13, three apart.
const std::vector<std::string_view>& converter_rows() {
  static const std::vector<std::string_view> rows = dialogs::menu_rows(
      "      ║                   Degree Converter Menu                   ║",
      {{"      ║  ║ F1 ║ Decimal Degrees to Deg, Min, Sec and Radians      ║", true},
       {"      ║  ║ F2 ║ Deg, Min, Sec to Decimal Degrees and Radians      ║", true},
       {"      ║  ║ F3 ║ Radians to Decimal Degrees and Deg, Min, Sec      ║", true}},
      "      ║  ║ Esc ║ Quit                                             ║");
  return rows;
}

using dialogs::Choice;

// Every choice hides the pointer, chosen by key or by click; Esc leaves the menu.
const std::array<Choice, 4> choices = {
    dialogs::esc_choice(16),
    dialogs::label_choice(console::keys::f1, 7, dialogs::left_label, true, convert_decimal_degrees),
    dialogs::label_choice(console::keys::f2, 10, dialogs::left_label, true, convert_triple),
    dialogs::label_choice(console::keys::f3, 13, dialogs::left_label, true, convert_radians),
};

}  // namespace

const dialogs::ChoiceScreen& converter_menu_screen() {
  static const dialogs::ChoiceScreen screen{converter_rows(), choices};
  return screen;
}

void converter_menu() {
  dialogs::run_choice_screen(converter_menu_screen());
}

void start_up() {
  // Comes before the menu because every conversion passes ws.pi on.
  worksheet::ws.pi = worksheet::circle_constant();
  console::clear_screen();
  console::set_colours(14, 9, 3);  // yellow on blue, cyan border, as the calculator
  console::mouse_reset();
  converter_menu();
  console::clear_screen();
  console::end_program();
}

}  // namespace angvert
