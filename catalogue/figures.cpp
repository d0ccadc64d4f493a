/*
 * Builds the table of figures that `solve` and the menus choose from, and looks entries up in it.
 * Each figure's menu choices tie a slot and an ordered list of givens to a calculation and a
 * result sheet; the derived choices are then appended to the same lists. The lookups hand out
 * pointers and references into that one table, which is filled on first use and constant
 * afterwards.
 */
#include "catalogue/figures.h"

#include "figure_sheets.h"
#include "geometry/formulas.h"

namespace catalogue {

// Declared outside the unnamed namespace so that it links to the definition in
// derived_choices.cpp.
void add_derived_choices(std::vector<Figure>& figures);

namespace {

namespace g = geometry;

std::vector<Figure> table() {
  std::vector<Figure> all;
  all.push_back({"circle",
                 "one of diameter, radius, area, circumference",
                 {{1, {&diameter}, g::compute_circle_from_diameter, &circle_sheet()},
                  {2, {&radius}, g::compute_circle_from_radius, &circle_sheet()},
                  {3, {&area}, g::compute_circle_from_area, &circle_sheet()},
                  {4, {&circumference}, g::compute_circle_from_circumference, &circle_sheet()}}});
  all.push_back({"sector",
                 "radius and angle",
                 {{5, {&radius, &sector_angle}, g::compute_sector, &sector_sheet()}}});
  // The givens are entered and checked in the order listed: radius2 comes after radius1 because
  // its follow-up step, order_radii, needs both.
  all.push_back(
      {"annulus",
       "radius1, radius2 and angle",
       {{6, {&radius1, &radius2, &annulus_angle}, g::compute_annulus_sector, &annulus_sheet()}},
       true});
  const Sheet* rectangle = &rectangle_sheet();
  all.push_back(
      {"rectangle",
       "two of length, width, area, diagonal",
       {{1, {&length, &width}, g::compute_rectangle_from_length_and_width, rectangle},
        {2, {&length, &diagonal}, g::compute_rectangle_from_length_and_diagonal, rectangle},
        {3, {&length, &area}, g::compute_rectangle_from_length_and_area, rectangle},
        {4, {&width, &diagonal}, g::compute_rectangle_from_width_and_diagonal, rectangle},
        {5, {&width, &area}, g::compute_rectangle_from_width_and_area, rectangle},
        {6, {&diagonal, &area}, g::compute_rectangle_from_area_and_diagonal, rectangle}}});
  // Slot 0 serves figures with a single menu choice, such as this one. Derived choices refer to a
  // menu choice by its slot, so renumbering one means changing derived_choices.cpp as well.
  all.push_back({"trapezoid",
                 "side1, side2 and height",
                 {{0,
                   {&parallel_side1, &parallel_side2, &height},
                   g::compute_trapezoid,
                   &trapezoid_sheet()}}});
  all.push_back({"ellipse",
                 "long and short (the diameters)",
                 {{0, {&long_diameter, &short_diameter}, g::compute_ellipse, &ellipse_sheet()}}});
  all.push_back({"cube",
                 "one of side, volume, diagonal",
                 {{1, {&cube_side}, g::compute_cube_from_side, &cube_sheet()},
                  {2, {&volume}, g::compute_cube_from_volume, &cube_sheet()},
                  {3, {&diagonal}, g::compute_cube_from_diagonal, &cube_sheet()}}});
  all.push_back({"box",
                 "length, width and height",
                 {{0, {&length, &width, &height}, g::compute_rectangular_box, &box_sheet()}}});
  // halved_diameter carries a step that halves the diameter once it is accepted; the sphere takes
  // the plain diameter instead.
  all.push_back(
      {"cylinder",
       "radius or diameter, and height",
       {{1, {&radius, &height}, g::compute_cylinder_from_radius, &cylinder_sheet()},
        {2, {&halved_diameter, &height}, g::compute_cylinder_from_diameter, &cylinder_sheet()}}});
  all.push_back({"cone",
                 "radius or diameter, and height",
                 {{1, {&radius, &height}, g::compute_cone_from_radius, &cone_sheet()},
                  {2, {&halved_diameter, &height}, g::compute_cone_from_diameter, &cone_sheet()}}});
  all.push_back({"sphere",
                 "one of radius, diameter, volume",
                 {{1, {&radius}, g::compute_sphere_from_radius, &sphere_sheet()},
                  {2, {&diameter}, g::compute_sphere_from_diameter, &sphere_sheet()},
                  {3, {&volume}, g::compute_sphere_from_volume, &sphere_sheet()}}});
  all.push_back(
      {"polygon",
       "sides (a whole number) and side",
       {{0, {&side_count, &polygon_side}, g::compute_regular_polygon, &polygon_sheet()}}});
  // Must come last: it finds figures by name and copies the calculation and sheet of menu choices
  // already in the table.
  add_derived_choices(all);
  return all;
}

}  // namespace

std::span<const Figure> figure_table() {
  static const std::vector<Figure> all = table();
  return all;
}

const Figure* find_figure(std::string_view name) {
  for (const Figure& figure : figure_table()) {
    if (figure.name == name) return &figure;
  }
  return nullptr;
}

// Derived choices are stored with slot 0 too, so they are skipped: slot 0 of the cylinder gives
// null, not its first derived choice.
const Choice* menu_choice(const Figure& figure, int slot) {
  for (const Choice& choice : figure.choices) {
    if (!choice.derived() && choice.slot == slot) return &choice;
  }
  return nullptr;
}

// Both the name and the slot must exist, since neither lookup is checked for null. For example,
// "circle" with slot 3 gives the choice from the area.
const Choice& choice_of(std::string_view name, int slot) {
  return *menu_choice(*find_figure(name), slot);  // every menu names a choice of the table
}

// A cylinder given by volume and height has via 1, so this returns the radius and height choice,
// whose checks the derived radius must then pass.
const Choice& menu_choice_for(const Figure& figure, const Choice& derived) {
  return *menu_choice(figure, derived.via);  // the table's derived choices all name one
}

}  // namespace catalogue
