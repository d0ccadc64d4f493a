// The triangle's sheet of one solved triangle, as rows: each side, angle, the area and the
// perimeter beside the large picture. And the full solution `solve` gives after either
// triangle sheet, which the screens do not show.
#pragma once

#include <span>
#include <string_view>

#include "calculations/triangle_measures.h"
#include "calculations/triangle_points.h"
#include "catalogue/sheet.h"

namespace catalogue {

const Sheet& one_triangle_sheet();

// One quantity of a triangle's full solution: a number or a word, under its name in `solve`'s
// JSON, with its line in `solve`'s text. The line is `text` filled with the number, or `text`
// followed by the word; a second triangle's value follows in brackets.
struct SolutionRow {
  std::string_view text;  // a template with one field, or the caption before a word
  std::string_view json;
  double calculations::TriangleMeasures::*number = nullptr;
  std::string_view (*word)(const calculations::TriangleMeasures&) = nullptr;
  bool group = false;  // the first of a group: an empty line before it
};

// The rows in the order of the text and the JSON: altitudes, medians, bisectors, the two
// radii, the angles in radians, and the kinds.
std::span<const SolutionRow> full_solution_rows();

// One point of a triangle listed from another measure or from its corners: its line in `solve`'s
// text (a template of two fields, the x and y coordinates) and its name in the JSON, after the
// full solution.
struct PointRow {
  std::string_view text;
  std::string_view json;
  calculations::PlanePoint calculations::TrianglePoints::*point;
};

// The corners A, B and C, then the centroid, incenter, circumcenter and orthocenter.
std::span<const PointRow> point_rows();

}  // namespace catalogue
