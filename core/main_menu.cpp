/*
 * Shows a framed menu and turns a sample of keyboard and mouse into a function to run. A fixed
 * table pairs keys and screen cells with actions, and the first entry that matches the sample
 * wins, so the table's order decides when a key and a held button come together. The loop draws
 * the frame, polls until something matches, runs the action until it returns and starts over.
 * menu_choice puts a given sample through the same table without polling or running anything.
 */
#include "core/main_menu.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "core/worksheet.h"
#include "entry/menu_poll.h"
#include "figures/box_polygon.h"
#include "figures/circle.h"
#include "figures/cone_cylinder.h"
#include "figures/ellipse_trapezoid.h"
#include "figures/rectangle.h"
#include "figures/sphere_cube.h"
#include "triangle/triangle_screen.h"

namespace core {
namespace {

// The click positions in `tests` are counted on this drawing, from 1: the digit 1 stands in the
// sixth string at column 7, hence click(7, 6). Moving a box here means changing its test too.
constexpr std::array<std::string_view, 23> menu_rows = {
    " ╔══════════╤════════════════════════════════════════════════════╤══════════╗",
    " ╠══════════╡            Figurometer Calculations                ╞══════════╣",
    " ╠══════════╡ Version 1.0 Press a key or click a box; Esc quits  ╞══════════╣",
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

// One test of a poll pass: a key (when `key` is set) or the left button alone on `row`,
// columns `first_column` to `last_column`.
struct Test {
  // Empty marks a mouse test; when it is set, the row and columns are ignored.
  std::string_view key;
  int row = 0;
  int first_column = 0;
  int last_column = 0;
  // Every entry of `tests` sets this, which is why main_menu can call the chosen action without a
  // null check.
  MenuAction action = nullptr;
};

constexpr Test key(std::string_view k, MenuAction action) {
  return Test{k, 0, 0, 0, action};
}
// Takes the column before the row, the reverse of the order in Test, and covers a single cell:
// click(44, 14, ...) is the letter D in its box, not the frame or the text beside it.
constexpr Test click(int column, int row, MenuAction action) {
  return Test{{}, row, column, column, action};
}

// The tests in the order a pass makes them: the first that holds is taken. "2" comes after the
// hot spots, so a held button on another box wins over it, and Esc comes last of all.
const std::array<Test, 28> tests = {
    key("3", figures::rectangle_menu),
    key("4", figures::solve_trapezoid),
    key("5", figures::solve_ellipse),
    key("6", figures::cube_menu),
    key("7", figures::solve_rectangular_box),
    key("D", start_converter),
    key("d", start_converter),
    key("R", figures::solve_regular_polygon),
    key("r", figures::solve_regular_polygon),
    key("1", triangle::triangle_screen),
    key("8", figures::cylinder_menu),
    key("9", figures::cone_menu),
    key("0", figures::sphere_menu),
    click(7, 6, triangle::triangle_screen),
    click(44, 6, figures::cylinder_menu),
    click(44, 8, figures::cone_menu),
    click(44, 10, figures::sphere_menu),
    click(44, 14, start_converter),
    click(44, 17, figures::solve_regular_polygon),
    click(7, 10, figures::rectangle_menu),
    click(7, 12, figures::solve_trapezoid),
    click(7, 14, figures::solve_ellipse),
    click(7, 16, figures::cube_menu),
    click(7, 18, figures::solve_rectangular_box),
    key("2", figures::circle_menu),
    click(7, 8, figures::circle_menu),
    key(console::keys::esc, exit_sequence),
    Test{{}, 22, 4, 16, exit_sequence},  // the label "Esc - to quit"
};

// A key test does not look at the mouse, nor a mouse test at the key, so both kinds can hold for
// one sample: with "1" typed while the button is held on box 3, the key's entry stands earlier and
// the triangle is chosen.
bool holds(const Test& test, const entry::PollSample& sample) {
  if (!test.key.empty()) return sample.key == test.key;
  return entry::left_button_on(sample, test.row, test.first_column, test.last_column);
}

const Test* first_test_that_holds(const entry::PollSample& sample) {
  for (const Test& test : tests) {
    if (holds(test, sample)) return &test;
  }
  return nullptr;
}

// Polls until a test holds and returns its action; the pointer is hidden before a choice
// made with the mouse.
MenuAction poll_for_choice() {
  // Each turn takes one new sample and puts the whole table to it, so the key and the mouse are
  // judged together.
  for (;;) {
    if (const Test* test = first_test_that_holds(entry::poll_sample())) {
      if (test->key.empty()) console::mouse_hide();
      return test->action;
    }
  }
}

}  // namespace

void start_converter() {
  console::run_command("angvert.exe");
}

void exit_sequence() {
  console::clear_screen();
  console::end_program();
}

// The action is handed back, not called. A key that is not in the table, with no button on a hot
// spot, gives nullptr, so the caller must check before calling.
MenuAction menu_choice(const std::string& k, int buttons, int column, int row) {
  const Test* test = first_test_that_holds(entry::PollSample{k, buttons, column, row});
  return test == nullptr ? nullptr : test->action;
}

void main_menu() {
  for (;;) {
    // Set again on every turn, so a value left by the last figure does not carry over into the
    // next.
    worksheet.data_error = "no";
    entry::draw_rows(menu_rows);
    // The first call waits for the choice and the second runs it; when the action returns, the
    // next turn draws the menu afresh.
    poll_for_choice()();
  }
}

}  // namespace core
