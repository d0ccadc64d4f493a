/*
 * Shows the list of figures and sends each key or click to the screen that handles it. main_menu
 * gives run_choice_screen the fixed rows, the ordered table of choices and reset_data_error. A
 * chosen action runs and comes back to the loop, except exit_sequence, which ends the program. The
 * degree converter is run as a command of its own, and a failure to run it is shown as a notice.
 */
#include "app/main_menu.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "dialogs/acknowledge.h"
#include "dialogs/choices.h"
#include "screens/box_polygon.h"
#include "screens/circle.h"
#include "screens/cone_cylinder.h"
#include "screens/ellipse_trapezoid.h"
#include "screens/rectangle.h"
#include "screens/sphere_cube.h"
#include "screens/triangle_screen.h"
#include "worksheet/worksheet.h"

namespace app {
namespace {

// The hot spots in choices are cells of this drawing, so moving a box means changing its click
// entry too. Rows and columns count from 1, and columns count characters, not bytes: the 8 is in
// row 6, column 44, hence click(44, 6). The array's size is fixed at 23: one row more does not
// compile, but one row fewer leaves an empty row at the end.
constexpr std::array<std::string_view, 23> menu_rows = {
    " ╔══════════╤════════════════════════════════════════════════════╤══════════╗",
    " ╠══════════╡            Figurometer Calculations                ╞══════════╣",
    " ╠══════════╡ Version 1.0  Press or click a box's number/letter  ╞══════════╣",
    " ╠══════════╧═══════════════════════╤════════════════════════════╧══════════╣",
    " ║  ╔═══╗                           │    ╔═══╗                              ║",
    " ║  ║ 1 ║ Triangle                  │    ║ 8 ║ Cylinder                     ║",
    " ║  ╠═══╣                           │    ╠═══╣                              ║",
    " ║  ║ 2 ║ Circle                    │    ║ 9 ║ Cone                         ║",
    " ║  ╠═══╣                           │    ╠═══╣                              ║",
    " ║  ║ 3 ║ Rectangle                 │    ║ 0 ║ Sphere                       ║",
    " ║  ╠═══╣                           │    ╚═══╝                              ║",
    " ║  ║ 4 ║ Trapezoid                 │                                       ║",
    " ║  ╠═══╣                           │    ╔═══╗                              ║",
    " ║  ║ 5 ║ Ellipse                   │    ║ D ║ Decimal Degree / Deg,Min,Sec ║",
    " ║  ╠═══╣                           │    ╚═══╝                              ║",
    " ║  ║ 6 ║ Cube                      │    ╔═══╗                              ║",
    " ║  ╠═══╣                           │    ║ R ║ Regular Polygon              ║",
    " ║  ║ 7 ║ Rectangular Box           │    ╚═══╝                              ║",
    " ║  ╚═══╝                           │                                       ║",
    " ║                                  │                                       ║",
    " ╠══════════════════════════════════╧═══════════════════════════════════════╣",
    " ║ Esc - to quit                                                            ║",
    " ╚══════════════════════════════════════════════════════════════════════════╝",
};

using dialogs::key_choice;
using dialogs::spot_choice;

// Makes a hot spot one cell wide, on the number or letter inside its box, by giving the same
// column as first and last. The arguments change order on the way: click(44, 6) becomes
// spot_choice(6, 44, 44).
Choice click(int column, int row, Action action) {
  return spot_choice(row, column, column, action);
}

// The tests in the order a pass makes them: the first that holds is taken. "2" comes after the
// hot spots, so a held button on another box wins over it, and Esc comes last of all.
const std::array<Choice, 28> choices = {
    key_choice("3", screens::rectangle_menu),
    key_choice("4", screens::solve_trapezoid),
    key_choice("5", screens::solve_ellipse),
    key_choice("6", screens::cube_menu),
    key_choice("7", screens::solve_rectangular_box),
    key_choice("D", start_converter),
    key_choice("d", start_converter),
    key_choice("R", screens::solve_regular_polygon),
    key_choice("r", screens::solve_regular_polygon),
    key_choice("1", screens::triangle_screen),
    key_choice("8", screens::cylinder_menu),
    key_choice("9", screens::cone_menu),
    key_choice("0", screens::sphere_menu),
    click(7, 6, screens::triangle_screen),
    click(44, 6, screens::cylinder_menu),
    click(44, 8, screens::cone_menu),
    click(44, 10, screens::sphere_menu),
    click(44, 14, start_converter),
    click(44, 17, screens::solve_regular_polygon),
    click(7, 10, screens::rectangle_menu),
    click(7, 12, screens::solve_trapezoid),
    click(7, 14, screens::solve_ellipse),
    click(7, 16, screens::cube_menu),
    click(7, 18, screens::solve_rectangular_box),
    key_choice("2", screens::circle_menu),
    click(7, 8, screens::circle_menu),
    key_choice(console::keys::esc, exit_sequence),
    spot_choice(22, 4, 16, exit_sequence),  // the label "Esc - to quit"
};

}  // namespace

// Passed to run_choice_screen as a step of its loop, so that an error left by one figure is not
// still set when the next begins.
void reset_data_error() {
  worksheet::ws.data_error = worksheet::DataError::no;
}

void start_converter() {
  // An empty description means there is nothing to report, and the menu comes back without a
  // notice.
  const std::string problem = console::describe_failure(console::run_command("angvert.exe"));
  // What the converter printed is gone with the redraw: the notice says what went wrong.
  if (!problem.empty()) dialogs::show_notice(problem);
}

// The clearing has to come first, since nothing after end_program is run.
void exit_sequence() {
  console::clear_screen();
  console::end_program();
}

// The screen is built on the first call and the same object is returned from then on, so the
// reference stays valid for the rest of the run.
const dialogs::ChoiceScreen& main_menu_screen() {
  static const dialogs::ChoiceScreen screen{menu_rows, choices};
  return screen;
}

// Declared [[noreturn]], so it must not fall off its end, which would be undefined behaviour; the
// abort makes sure of that should the loop ever return.
void main_menu() {
  dialogs::run_choice_screen(main_menu_screen(), reset_data_error);
  // No choice leaves the main menu: the exit sequence ends the program.
  std::abort();
}

}  // namespace app
