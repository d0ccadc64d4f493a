#include "angvert/converter_menu.h"

#include <array>
#include <cmath>
#include <string_view>

#include "angvert/conversions.h"
#include "console/console.h"
#include "console/keys.h"
#include "worksheet/worksheet.h"

namespace angvert {
namespace {

constexpr std::array<std::string_view, 19> menu_rows = {
    "      ╔═══════════════════════════════════════════════════════════╗",
    "      ║                   Degree Converter Menu                   ║",
    "      ╠═══════════════════════════════════════════════════════════╣",
    "      ║  Given:                                                   ║",
    "      ║                                                           ║",
    "      ║  ╔════╗                                                   ║",
    "      ║  ║ F1 ║ Decimal Degrees to Deg, Min, Sec and Radians      ║",
    "      ║  ╚════╝                                                   ║",
    "      ║  ╔════╗                                                   ║",
    "      ║  ║ F2 ║ Deg, Min, Sec to Decimal Degrees and Radians      ║",
    "      ║  ╚════╝                                                   ║",
    "      ║  ╔════╗                                                   ║",
    "      ║  ║ F3 ║ Radians to Decimal Degrees and Deg, Min, Sec      ║",
    "      ║  ╚════╝                                                   ║",
    "      ║  ╔═════╗                                                  ║",
    "      ║  ║ Esc ║ Quit                                             ║",
    "      ║  ╚═════╝                                                  ║",
    "      ║                                                           ║",
    "      ╚═══════════════════════════════════════════════════════════╝",
};

using entry::Choice;

// A key label's cells start at column 12: "F1" takes two, "Esc" three. Every choice hides the
// pointer, chosen by key or by click; Esc has no action, so it leaves the menu.
Choice label(const std::string& key, int row, int width, entry::Action action) {
  return Choice{key, row, 12, 12 + width - 1, true, action};
}

const std::array<Choice, 4> choices = {
    label(console::keys::esc, 16, 3, nullptr),
    label(console::keys::f1, 7, 2, convert_decimal_degrees),
    label(console::keys::f2, 10, 2, convert_triple),
    label(console::keys::f3, 13, 2, convert_radians),
};

}  // namespace

const entry::ChoiceScreen& converter_menu_screen() {
  static const entry::ChoiceScreen screen{menu_rows, choices};
  return screen;
}

void converter_menu() {
  entry::run_choice_screen(converter_menu_screen());
}

void start_up() {
  worksheet::ws.pi = std::atan(1.0) * 4.0;
  console::clear_screen();
  console::set_colours(14, 9, 3);  // yellow on blue, cyan border, as the calculator
  console::mouse_reset();
  converter_menu();
  console::clear_screen();
  console::end_program();
}

}  // namespace angvert
