/*
 * Describes how a solved triangle is laid out, without computing any of its numbers. Each row
 * pairs a text pattern with a name for JSON and a pointer to the member holding the value, so
 * whoever prints a row needs only the worksheet, measures or points to read from. The main sheet
 * is built once at run time because its rows are joined with a picture; the full solution and the
 * points are constant tables. All three are handed out as views or references to static storage.
 */
#include "catalogue/triangle_sheets.h"

#include <array>
#include <string>

#include "catalogue/picture.h"

namespace catalogue {
namespace {

using W = worksheet::Worksheet;

// The row number given to each helper selects both the picture's line and the slot in `texts`, so
// a number may be used only once: a second use would overwrite the text an earlier row still
// views.
Sheet one_triangle() {
  // The rows' texts, each with the picture's row beside it; they live as long as the sheet.
  static std::array<std::string, picture_rows> texts;
  const auto beside = [](int row, std::string_view left) -> std::string_view {
    // Rows count from 1 and slots from 0, so row 16, the last one used here, needs picture_rows to
    // be at least 16.
    texts[row - 1] = with_picture(left, row);
    return texts[row - 1];
  };
  const auto text = [&](int row) { return Row{RowKind::text, beside(row, "")}; };
  const auto side = [&](int row, std::string_view left, std::string_view json, double W::*field) {
    return Row{RowKind::value, beside(row, left), {{json, field}}, true};
  };
  // An angle carries four fields: its decimal value first, then the degrees, minutes and seconds
  // that the three number patterns stand for.
  const auto angle = [&](int row, std::string_view left, std::string_view json, double W::*value,
                         double W::*degrees, double W::*minutes, double W::*seconds) {
    return Row{RowKind::value, beside(row, left), {{json, value, degrees, minutes, seconds}}, true};
  };
  // The caption fills 20 columns and the number 11, so 40 blanks make the row 71 wide. Static,
  // like the blanks below, because the rows refer to it after this function returns.
  static const std::string perimeter = "      perimeter     ######.####" + std::string(40, ' ');
  static const std::string blank72(72, ' '), blank71(71, ' ');
  // Listed from top to bottom. Values sit on the odd rows 3 to 15, and the text rows between them
  // carry only their line of the picture.
  return {{
      text(1),
      text(2),
      side(3, "           side x   ######.####", "x", &W::x),
      text(4),
      side(5, "           side y   ######.####", "y", &W::y),
      text(6),
      side(7, "           side z   ######.####", "z", &W::z),
      text(8),
      angle(9, "           angle A  ### deg ## min ##.#### sec", "A", &W::angle_a, &W::angle_a_deg,
            &W::angle_a_min, &W::angle_a_sec),
      text(10),
      angle(11, "           angle B  ### deg ## min ##.#### sec", "B", &W::angle_b, &W::angle_b_deg,
            &W::angle_b_min, &W::angle_b_sec),
      text(12),
      angle(13, "           angle C  ### deg ## min ##.#### sec", "C", &W::angle_c, &W::angle_c_deg,
            &W::angle_c_min, &W::angle_c_sec),
      text(14),
      side(15, "           area     ######.####", "area", &W::area),
      text(16),
      {RowKind::value, perimeter, {{"perimeter", &W::triangle_perimeter}}, true},
      {RowKind::text, blank72},
      {RowKind::text, blank71},
  }};
}

}  // namespace

// The static is initialised on the first call only, so one_triangle runs once and its shared texts
// are never rewritten under a sheet in use.
const Sheet& one_triangle_sheet() {
  static const Sheet sheet = one_triangle();
  return sheet;
}

namespace {

using M = calculations::TriangleMeasures;

// Captions from column 7, as the sheet's perimeter; each value from column 21.
constexpr SolutionRow number(std::string_view text, std::string_view json, double M::*value,
                             bool group = false) {
  // The null is the place of the word function: a row has either a value member or a function
  // giving a word, as the last two rows of full_solution show.
  return {text, json, value, nullptr, group};
}

// A plain function, so that its address can stand in the constexpr table below.
std::string_view kind_word(const M& m) {
  return calculations::angle_kind_name(m.kind);
}
std::string_view sides_kind_word(const M& m) {
  return calculations::sides_kind_name(m.sides_kind);
}

// `group` is true on the first row of each family, such as altitude x, median x and bisector A.
// The JSON names also appear as rule names in triangle_step_rules, so renaming one means changing
// both.
constexpr SolutionRow full_solution[] = {
    number("      altitude x    ######.####", "altitude_x", &M::altitude_x, true),
    number("      altitude y    ######.####", "altitude_y", &M::altitude_y),
    number("      altitude z    ######.####", "altitude_z", &M::altitude_z),
    number("      median x      ######.####", "median_x", &M::median_x, true),
    number("      median y      ######.####", "median_y", &M::median_y),
    number("      median z      ######.####", "median_z", &M::median_z),
    number("      bisector A    ######.####", "bisector_A", &M::bisector_a, true),
    number("      bisector B    ######.####", "bisector_B", &M::bisector_b),
    number("      bisector C    ######.####", "bisector_C", &M::bisector_c),
    number("      inradius      ######.####", "inradius", &M::inradius, true),
    number("      circumradius  ######.####", "circumradius", &M::circumradius),
    number("      A in radians  ######.####", "A_rad", &M::a_radians, true),
    number("      B in radians  ######.####", "B_rad", &M::b_radians),
    number("      C in radians  ######.####", "C_rad", &M::c_radians),
    {"      kind          ", "kind", nullptr, kind_word, true},
    {"      sides         ", "sides_kind", nullptr, sides_kind_word},
};

}  // namespace

std::span<const SolutionRow> full_solution_rows() {
  return full_solution;
}

namespace {

using P = calculations::TrianglePoints;

// One member serves both numbers of a row, the point's x and y. Corners come first, then the
// centres, and these names too are repeated in the step rules.
constexpr PointRow points[] = {
    {"      corner A      (######.####, ######.####)", "A_xy", &P::a},
    {"      corner B      (######.####, ######.####)", "B_xy", &P::b},
    {"      corner C      (######.####, ######.####)", "C_xy", &P::c},
    {"      centroid      (######.####, ######.####)", "centroid", &P::centroid},
    {"      incenter      (######.####, ######.####)", "incenter", &P::incenter},
    {"      circumcenter  (######.####, ######.####)", "circumcenter", &P::circumcenter},
    {"      orthocenter   (######.####, ######.####)", "orthocenter", &P::orthocenter},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and callers may keep it.
std::span<const PointRow> point_rows() {
  return points;
}

}  // namespace catalogue
