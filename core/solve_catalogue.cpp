/*
 * Builds the table that describes each figure to the rest of `solve`: the name and wording, the
 * screen procedure, the prompts by which its questions are recognised, and the menu choices with
 * the givens they take. The table is built once, on the first call of figures(), and then handed
 * out by reference. Within a figure the position in the list of givens is the bit number used in
 * the choices' masks, so the two must be changed together.
 */
#include "core/solve_catalogue.h"

#include "console/cp437.h"
#include "console/keys.h"
#include "core/sheet_values.h"
#include "entry/dialog_box.h"
#include "figures/box_polygon.h"
#include "figures/circle.h"
#include "figures/cone_cylinder.h"
#include "figures/ellipse_trapezoid.h"
#include "figures/rectangle.h"
#include "figures/sphere_cube.h"
#include "triangle/triangle_screen.h"

namespace core {
namespace {

using worksheet::Worksheet;
using enum ValueKind;
namespace keys = console::keys;

// The full-screen prompts and the central angle ask on the row under their box's top line.
constexpr int prompt_row = entry::dialog_top_row + 1;

// The cue is stored in code page 437 because it is compared with raw screen cells. A prompt
// belongs to one quantity, so nothing is typed before the value, and the member pointer stays null
// as only the triangle's dispatch reads it.
Given prompted(std::string_view name, ValueKind kind, std::string_view question) {
  return Given{name, kind, Cue{prompt_row, console::to_cp437(question)}, "", nullptr};
}

// The triangle screen takes every quantity on its table, the letter opening its dialog.
Given on_triangle_table(std::string_view name, ValueKind kind, std::string_view letter,
                        double Worksheet::*quantity) {
  // The cue is the same for all six quantities, as it recognises the table and not a dialog; which
  // quantity is answered depends on `letter` alone.
  return Given{name, kind, Cue{3, console::to_cp437("     ║ x ║ side x")}, letter, quantity};
}

Given radius() {
  return prompted("radius", decimal, "║ Enter Radius: ");
}
Given diameter() {
  return prompted("diameter", decimal, "║ Enter Diameter: ");
}
Given area() {
  return prompted("area", decimal, "║ Enter Area: ");
}
Given diagonal() {
  return prompted("diagonal", decimal, "║ Enter Diagonal: ");
}
Given length() {
  return prompted("length", decimal, "║ Enter Length: ");
}
Given width() {
  return prompted("width", decimal, "║ Enter Width: ");
}
Given height() {
  return prompted("height", decimal, "║ Enter Height: ");
}
Given volume() {
  return prompted("volume", decimal, "║ Enter Volume: ");
}
// An angle, so it is typed and reported as degrees, minutes and seconds; the sector and the
// annulus share it.
Given central_angle() {
  return prompted("angle", angle, "║ Enter Central Angle: ");
}

// The choices of a menu whose every key takes one given, in the order of the keys.
std::vector<MenuChoice> one_given_each(std::initializer_list<std::string_view> menu_keys,
                                       void (*read_result)(const Question&, Json&)) {
  std::vector<MenuChoice> choices;
  // The first key takes given 0 (bit 1), the second given 1 (bit 2), the third given 2 (bit 4), so
  // the keys must be listed in the same order as the figure's givens.
  unsigned bit = 1;
  for (std::string_view key : menu_keys) {
    choices.push_back({key, bit, read_result});
    bit <<= 1;
  }
  return choices;
}

// When adding a figure, list its givens first and derive the masks from their positions. A mask
// must name all the givens that its choice asks for, since a question matches only when its bits
// equal the mask. Where two choices could explain a mistake, the earlier one is named in the
// error.
std::vector<Figure> catalogue() {
  std::vector<Figure> all;
  // Diameter comes before radius here, while the sphere has them the other way round: F1 takes the
  // first given of each list.
  all.push_back({"circle",
                 "one of diameter, radius, area, circumference",
                 figures::circle_menu,
                 {diameter(), radius(), area(),
                  prompted("circumference", decimal, "║ Enter Circumference: ")},
                 one_given_each({keys::f1, keys::f2, keys::f3, keys::f4}, circle_result)});
  // Shares the circle's menu but is a figure of its own, so "circle radius=2 angle=90" is refused
  // for the angle and not taken as a sector.
  all.push_back({"sector",
                 "radius and angle",
                 figures::circle_menu,
                 {radius(), central_angle()},
                 {{keys::f5, 0b11, sector_result}}});
  // The two radii have separate names and prompts, so each value reaches its own question
  // whichever way round they were written.
  all.push_back({"annulus",
                 "radius1, radius2 and angle",
                 figures::circle_menu,
                 {prompted("radius1", decimal, "║ Enter 1st Radius: "),
                  prompted("radius2", decimal, "║ Enter 2nd Radius: "), central_angle()},
                 {{keys::f6, 0b111, annulus_result}}});
  // Bits: length 1, width 2, area 4, diagonal 8.
  all.push_back({"rectangle",
                 "two of length, width, area, diagonal",
                 figures::rectangle_menu,
                 {length(), width(), area(), diagonal()},
                 {{keys::f1, 0b0011, rectangle_result},
                  {keys::f2, 0b1001, rectangle_result},
                  {keys::f3, 0b0101, rectangle_result},
                  {keys::f4, 0b1010, rectangle_result},
                  {keys::f5, 0b0110, rectangle_result},
                  {keys::f6, 0b1100, rectangle_result}}});
  // The empty key goes with a procedure that asks its questions at once, with no menu to choose
  // from first.
  all.push_back({"trapezoid",
                 "side1, side2 and height",
                 figures::solve_trapezoid,
                 {prompted("side1", decimal, "║ Enter Parallel Side 1: "),
                  prompted("side2", decimal, "║ Enter Parallel Side 2: "), height()},
                 {{"", 0b111, trapezoid_result}}});
  all.push_back({"ellipse",
                 "long and short (the diameters)",
                 figures::solve_ellipse,
                 {prompted("long", decimal, "║ Enter Long Diameter: "),
                  prompted("short", decimal, "║ Enter Short Diameter: ")},
                 {{"", 0b11, ellipse_result}}});
  all.push_back({"cube",
                 "one of side, volume, diagonal",
                 figures::cube_menu,
                 {prompted("side", decimal, "║ Enter Side: "), volume(), diagonal()},
                 one_given_each({keys::f1, keys::f2, keys::f3}, cube_result)});
  all.push_back({"box",
                 "length, width and height",
                 figures::solve_rectangular_box,
                 {length(), width(), height()},
                 {{"", 0b111, box_result}}});
  // Bits: radius 1, diameter 2, height 4.
  const auto round_solid = [](std::string_view name, void (*menu)(),
                              void (*result)(const Question&, Json&)) {
    // Radius with height is 1 + 4 = 0b101, diameter with height 2 + 4 = 0b110. Radius with
    // diameter matches neither choice.
    return Figure{name,
                  "radius or diameter, and height",
                  menu,
                  {radius(), diameter(), height()},
                  {{keys::f1, 0b101, result}, {keys::f2, 0b110, result}}};
  };
  // The two solids differ only in name, menu and result reader, so a change to round_solid reaches
  // both.
  all.push_back(round_solid("cylinder", figures::cylinder_menu, cylinder_result));
  all.push_back(round_solid("cone", figures::cone_menu, cone_result));
  all.push_back({"sphere",
                 "one of radius, diameter, volume",
                 figures::sphere_menu,
                 {radius(), diameter(), volume()},
                 one_given_each({keys::f1, keys::f2, keys::f3}, sphere_result)});
  // The polygon's side is typed at the length's prompt.
  all.push_back({"polygon",
                 "sides (a whole number) and side",
                 figures::solve_regular_polygon,
                 {prompted("sides", whole, "║ Enter Number of Sides: "), length()},
                 {{"", 0b11, polygon_result}}});
  // Only the name changes; the cue still waits for "Enter Length". It has to stand right after the
  // polygon's push_back, as back() would otherwise rename another figure's given.
  all.back().givens[1].name = "side";
  // The single choice has mask 0 because it is never looked up by mask: the final `true` sends the
  // givens to the triangle's own dispatch, which goes by the member pointers listed here.
  all.push_back({"triangle",
                 "three of x, y, z (sides) and A, B, C (angles), a side among them",
                 triangle::triangle_screen,
                 {on_triangle_table("x", decimal, "x", &Worksheet::x),
                  on_triangle_table("y", decimal, "y", &Worksheet::y),
                  on_triangle_table("z", decimal, "z", &Worksheet::z),
                  on_triangle_table("A", angle, "a", &Worksheet::angle_a),
                  on_triangle_table("B", angle, "b", &Worksheet::angle_b),
                  on_triangle_table("C", angle, "c", &Worksheet::angle_c)},
                 {{"", 0, triangle_result}},
                 true});
  return all;
}

}  // namespace

std::span<const Figure> figures() {
  // Never changed after it is built, so pointers to its figures, choices, givens and cues stay
  // valid; a Question keeps such pointers from one step to the next.
  static const std::vector<Figure> all = catalogue();
  return all;
}

// Exact and case-sensitive; nullptr when no figure has the name, which callers must test for.
const Figure* find_figure(std::string_view name) {
  for (const Figure& figure : figures()) {
    if (figure.name == name) return &figure;
  }
  return nullptr;
}

}  // namespace core
