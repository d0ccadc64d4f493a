/*
 * Keeps a table of the figures and carries out their choices. A choice joins the givens to ask
 * for, the calculation and the sheet to print; table() lists the menus' own choices and then lets
 * add_derived_choices append more. figure_table() builds the table once, the lookups return
 * pointers and references into it, and run_choice takes a choice through asking, computing and
 * presenting. These steps pass values through the shared worksheet::ws, so the givens must be
 * entered before the calculation runs.
 */
#include "screens/catalogue.h"

#include <cstdlib>

#include "console/keys.h"
#include "entry/number_editor.h"
#include "entry/result_sheet.h"
#include "geometry/formulas.h"
#include "screens/box_polygon.h"
#include "screens/circle.h"
#include "screens/cone_cylinder.h"
#include "screens/ellipse_trapezoid.h"
#include "screens/rectangle.h"
#include "screens/sphere_cube.h"

namespace screens {
namespace {

namespace keys = console::keys;

Given radius() {
  return asked("radius", entry::radius_prompt);
}
Given diameter() {
  return asked("diameter", entry::diameter_prompt);
}
Given area() {
  return asked("area", entry::area_prompt);
}
Given length() {
  return asked("length", entry::length_prompt);
}
Given width() {
  return asked("width", entry::width_prompt);
}
Given height() {
  return asked("height", entry::height_prompt);
}
Given diagonal() {
  return asked("diagonal", entry::diagonal_prompt);
}
Given volume() {
  return asked("volume", entry::volume_prompt);
}
// The cone's and the cylinder's diameter is halved into the radius at once.
Given diameter_halved() {
  // The halving runs in ask, after the entry and not when it is cancelled, so it is done before
  // the height is asked.
  return asked("diameter", entry::diameter_prompt, geometry::halve_diameter);
}

// A choice lists its menu key, its givens in the order they are asked, the calculation and the
// sheet. Its derive is left null, which is how menu_choice tells it from a derived one. Keys are
// unique only within a figure: F1 belongs to the circle, the rectangle and others.
std::vector<Figure> table() {
  std::vector<Figure> all;
  all.push_back(
      {"circle",
       "one of diameter, radius, area, circumference",
       {{keys::f1, {diameter()}, geometry::compute_circle_from_diameter, print_circle_sheet},
        {keys::f2, {radius()}, geometry::compute_circle_from_radius, print_circle_sheet},
        {keys::f3, {area()}, geometry::compute_circle_from_area, print_circle_sheet},
        {keys::f4,
         {asked("circumference", entry::circumference_prompt)},
         geometry::compute_circle_from_circumference,
         print_circle_sheet}}});
  // The sector and the annulus are figures of their own but share the circle's menu, where F1 to
  // F4 are taken; hence F5 here and F6 below.
  all.push_back({"sector",
                 "radius and angle",
                 {{keys::f5,
                   {radius(), central_angle(entry::sector_angle)},
                   geometry::compute_sector,
                   print_sector_sheet}}});
  // order_radii hangs on the second radius, so it runs when both have been entered and before the
  // angle is asked.
  all.push_back({"annulus",
                 "radius1, radius2 and angle",
                 {{keys::f6,
                   {asked("radius1", entry::radius1_prompt),
                    asked("radius2", entry::radius2_prompt, geometry::order_radii),
                    central_angle(entry::annulus_angle)},
                   geometry::compute_annulus_sector,
                   print_annulus_sheet}}});
  // Four quantities make six pairs, and each pair has its key.
  all.push_back({"rectangle",
                 "two of length, width, area, diagonal",
                 {{keys::f1,
                   {length(), width()},
                   geometry::compute_rectangle_from_length_and_width,
                   print_rectangle_sheet},
                  {keys::f2,
                   {length(), diagonal()},
                   geometry::compute_rectangle_from_length_and_diagonal,
                   print_rectangle_sheet},
                  {keys::f3,
                   {length(), area()},
                   geometry::compute_rectangle_from_length_and_area,
                   print_rectangle_sheet},
                  {keys::f4,
                   {width(), diagonal()},
                   geometry::compute_rectangle_from_width_and_diagonal,
                   print_rectangle_sheet},
                  {keys::f5,
                   {width(), area()},
                   geometry::compute_rectangle_from_width_and_area,
                   print_rectangle_sheet},
                  {keys::f6,
                   {diagonal(), area()},
                   geometry::compute_rectangle_from_area_and_diagonal,
                   print_rectangle_sheet}}});
  // An empty key stands for the one menu choice of a figure that needs no key to pick it.
  all.push_back({"trapezoid",
                 "side1, side2 and height",
                 {{"",
                   {asked("side1", entry::parallel_side1_prompt),
                    asked("side2", entry::parallel_side2_prompt), height()},
                   geometry::compute_trapezoid,
                   print_trapezoid_sheet}}});
  all.push_back(
      {"ellipse",
       "long and short (the diameters)",
       {{"",
         {asked("long", entry::long_diameter_prompt), asked("short", entry::short_diameter_prompt)},
         geometry::compute_ellipse,
         print_ellipse_sheet}}});
  all.push_back(
      {"cube",
       "one of side, volume, diagonal",
       {{keys::f1,
         {asked("side", entry::side_prompt)},
         geometry::compute_cube_from_side,
         print_cube_sheet},
        {keys::f2, {volume()}, geometry::compute_cube_from_volume, print_cube_sheet},
        {keys::f3, {diagonal()}, geometry::compute_cube_from_diagonal, print_cube_sheet}}});
  all.push_back(
      {"box",
       "length, width and height",
       {{"", {length(), width(), height()}, geometry::compute_rectangular_box, print_box_sheet}}});
  all.push_back({"cylinder",
                 "radius or diameter, and height",
                 {{keys::f1,
                   {radius(), height()},
                   geometry::compute_cylinder_from_radius,
                   print_cylinder_sheet},
                  {keys::f2,
                   {diameter_halved(), height()},
                   geometry::compute_cylinder_from_diameter,
                   print_cylinder_sheet}}});
  all.push_back(
      {"cone",
       "radius or diameter, and height",
       {{keys::f1, {radius(), height()}, geometry::compute_cone_from_radius, print_cone_sheet},
        {keys::f2,
         {diameter_halved(), height()},
         geometry::compute_cone_from_diameter,
         print_cone_sheet}}});
  all.push_back(
      {"sphere",
       "one of radius, diameter, volume",
       {{keys::f1, {radius()}, geometry::compute_sphere_from_radius, print_sphere_sheet},
        {keys::f2, {diameter()}, geometry::compute_sphere_from_diameter, print_sphere_sheet},
        {keys::f3, {volume()}, geometry::compute_sphere_from_volume, print_sphere_sheet}}});
  // The polygon's side is typed at the length's prompt.
  all.push_back({"polygon",
                 "sides (a whole number) and side",
                 {{"",
                   {asked("sides", entry::side_count_prompt), asked("side", entry::length_prompt)},
                   geometry::compute_regular_polygon,
                   print_polygon_sheet}}});
  // This comes last because it looks figures up by name and copies the calculation and sheet of
  // their menu choices; it aborts if either is not there yet.
  add_derived_choices(all);
  return all;
}

// Asks for one given; false when the user cancelled.
bool ask(const Given& given) {
  // The angle is used without a test, so a given that has no prompt must carry one when it comes
  // here.
  if (given.prompt != nullptr) {
    entry::run_prompt(*given.prompt);
  } else {
    given.angle->enter();
  }
  // Cancelling leaves before the follow-up step, which would otherwise work on a value that was
  // not entered.
  if (entry::cancelled()) return false;
  if (given.then != nullptr) given.then(worksheet::ws);
  return true;
}

}  // namespace

// The local static is filled on the first call and const afterwards, so pointers into it stay
// valid while the program runs.
std::span<const Figure> figure_table() {
  static const std::vector<Figure> all = table();
  return all;
}

// The name must match exactly; an unknown one gives null.
const Figure* find_figure(std::string_view name) {
  for (const Figure& figure : figure_table()) {
    if (figure.name == name) return &figure;
  }
  return nullptr;
}

// Takes the figure and not its name because add calls it while the table is still being built,
// when going through figure_table would enter the static's initialisation again.
const FigureChoice* menu_choice(const Figure& figure, std::string_view menu_key) {
  for (const FigureChoice& choice : figure.choices) {
    // Derived choices have an empty menu key too. Without the test of derive, asking the cylinder
    // for "" would return a derived choice, where null is right: its menu has just F1 and F2.
    if (choice.derive == nullptr && choice.menu_key == menu_key) return &choice;
  }
  return nullptr;
}

// The name must be one of the table's; a key that the figure's menu lacks ends the program.
const FigureChoice& choice_of(std::string_view name, std::string_view menu_key) {
  const FigureChoice* choice = menu_choice(*find_figure(name), menu_key);
  if (choice == nullptr) std::abort();  // every menu names a choice of the table
  return *choice;
}

// Follows via back to the menu choice a derived one is reduced to: the cylinder's volume and
// height lead to F1, radius and height. The choice must belong to the figure passed.
const FigureChoice& menu_choice_for(const Figure& figure, const FigureChoice& derived) {
  return *menu_choice(figure, derived.via);  // the table's derived choices all name one
}

// Serves menu choices: derive is not called here, so a derived choice would reach its calculation
// with the derived value unset.
void run_choice(const FigureChoice& choice) {
  for (const Given& given : choice.givens) {
    if (!ask(given)) return;
  }
  // The calculation has finished before present_outcome is entered; printing is handed over as a
  // function, to be called from there.
  entry::present_outcome(choice.compute(worksheet::ws), [&] { choice.print_sheet(worksheet::ws); });
}

}  // namespace screens
