/*
 * Turns a question that fixes a triangle indirectly into the list of triangles fitting it. Corners
 * give three side lengths directly, while a measure with two parts gives candidate values for a
 * third part. Either way a worksheet is filled, passed through the same solving step, and appended
 * to answer.listed with its measures and points. The entry point then sorts the list, drops
 * repeats and decides the kinds, so the two branches need not care about order or duplicates.
 */
#include "triangle_listing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "calculations/solution.h"
#include "calculations/three_sides.h"
#include "calculations/triangle_from_measure.h"
#include "calculations/triangle_points.h"
#include "catalogue/triangle_kinds.h"
#include "format/number_format.h"
#include "worksheet/arithmetic.h"
#include "worksheet/reason_text.h"

namespace catalogue {
namespace {

using calculations::TriangleMeasure;
using calculations::TrianglePart;
using worksheet::Worksheet;

// Indexed by the same 0 to 2 as TrianglePart::index, so the order x, y, z must match the letter
// arithmetic in typed_part.
constexpr std::array<double Worksheet::*, 3> side_fields = {&Worksheet::x, &Worksheet::y,
                                                            &Worksheet::z};
// In the order A, B, C for the same reason: an angle's index picks its slots here.
constexpr std::array<const calculations::AngleSlots*, 3> angle_slots = {
    &calculations::angle_a_slots, &calculations::angle_b_slots, &calculations::angle_c_slots};

// A typed side or angle as the measure's solver takes it, from the worksheet it was entered in.
TrianglePart typed_part(const QuestionGiven& g, const Worksheet& w) {
  // Needs enter_triangle_parts to have filled `w` first, since the value is read from the
  // worksheet and not from the given.
  const bool angle = g.kind == ValueKind::angle;
  // The distance from the first letter of its family: "B" gives 1 and "z" gives 2. Any other name
  // would index outside the tables.
  const int index = g.name[0] - (angle ? 'A' : 'x');
  const std::size_t i = static_cast<std::size_t>(index);
  return {angle, index,
          angle ? calculations::typed_degrees(*angle_slots[i], w)
                : calculations::Degrees(w.*side_fields[i])};
}

// The measure as the triangle's full solution gives it.
double solved_measure(TriangleMeasure m, const Worksheet& w,
                      const calculations::TriangleMeasures& t) {
  using calculations::MeasureKind;
  // Altitudes and medians are chosen by side and bisectors by angle, with m.of as the position 0
  // to 2 in either case.
  switch (m.kind) {
    case MeasureKind::area:
      return w.area;
    case MeasureKind::perimeter:
      return w.triangle_perimeter;
    case MeasureKind::altitude:
      return std::array{t.altitude_x, t.altitude_y, t.altitude_z}[static_cast<std::size_t>(m.of)];
    case MeasureKind::median:
      return std::array{t.median_x, t.median_y, t.median_z}[static_cast<std::size_t>(m.of)];
    case MeasureKind::bisector:
      return std::array{t.bisector_a, t.bisector_b, t.bisector_c}[static_cast<std::size_t>(m.of)];
    case MeasureKind::inradius:
      return t.inradius;
    case MeasureKind::circumradius:
      return t.circumradius;
  }
  // Reached only by a kind outside the cases; 0 then fails answer_measure's agreement test for any
  // positive value.
  return 0;
}

// The typed angles given as decimal degrees, carried as their sheet will show them.
void carry_typed_angles(const Question& question, Worksheet& w) {
  // Each given must have its triangle_given set, as it is dereferenced unchecked.
  for (const QuestionGiven& g : question.givens) {
    const TriangleGiven& given = *g.triangle_given;
    if (given.kind != ValueKind::angle || !g.typed.decimal_degrees) continue;
    format::carry_as_shown(w.*given.degrees, w.*given.minutes, w.*given.seconds);
  }
}

// A worksheet holding the three sides or angles of a one-triangle combination, solved as the
// screen solves it; nothing when the data fit no triangle.
std::optional<ListedTriangle> solved(const Worksheet& w_in) {
  // Solving writes into this copy, so the caller's worksheet keeps just what was entered.
  ListedTriangle t{w_in, {}, {}};
  const calculations::Combination* combination = calculations::first_admissible(t.w);
  if (combination == nullptr) return std::nullopt;
  calculations::Solution solution = calculations::solve_combination(*combination, t.w);
  if (solution.outcome.refusal().refused()) return std::nullopt;
  calculations::measure_solution(*combination, t.w, solution);
  // Only the first solution is taken, so a caller must supply data with a single triangle, such as
  // three sides.
  t.measures = solution.measures[0];
  return t;
}

std::array<double, 3> sides_of(const Worksheet& w) {
  return {w.x, w.y, w.z};
}

std::array<double, 3> angles_of(const Worksheet& w) {
  return {w.angle_a, w.angle_b, w.angle_c};
}

// Whether two listed triangles are one: their sides agree to rounding.
bool same_triangle(const ListedTriangle& a, const ListedTriangle& b) {
  // Relative to the longer of the two sides: for sides near 5 a difference up to 5e-12 still
  // counts as equal.
  constexpr double close = 1e-12;
  for (double Worksheet::*side : side_fields) {
    if (std::fabs(a.w.*side - b.w.*side) > close * std::max(a.w.*side, b.w.*side)) return false;
  }
  return true;
}

// Splits the givens into the measure and two parts, asks for every third part that could complete
// them, and keeps those whose solved triangle really has the measure. Finding none is not refused
// here; the empty list is left to answer_listed.
worksheet::Refusal answer_measure(const Question& question, Answer& answer) {
  Worksheet base = answer.w;
  if (const worksheet::Refusal refused = enter_triangle_parts(question, base); refused.refused()) {
    return refused;
  }
  std::vector<TrianglePart> parts;
  TriangleMeasure measure;
  double value = 0;
  for (const QuestionGiven& g : question.givens) {
    if (g.triangle_given->role == TriangleRole::measure) {
      measure = g.triangle_given->measure;
      // The magnitude, as for sides: an area typed as -12 is taken as 12.
      value = std::fabs(g.typed.value);
    } else {
      // There must be exactly two givens besides the measure, because parts[0] and parts[1] are
      // read below without a check.
      parts.push_back(typed_part(g, base));
    }
  }
  for (const TrianglePart& part :
       calculations::complete_from_measure(measure, value, parts[0], parts[1])) {
    // A fresh copy for each candidate, so that nothing from the previous triangle stays in the
    // worksheet.
    Worksheet w = base;
    const std::size_t i = static_cast<std::size_t>(part.index);
    if (part.angle) {
      calculations::write_angle(*angle_slots[i], part.value.high, w);
    } else {
      w.*side_fields[i] = part.value.high;
    }
    std::optional<ListedTriangle> t = solved(w);
    if (!t) continue;
    // A root the search took where the measure only jumps across the value is no solution.
    constexpr double agreement = 1e-9;
    // For a measure of 12 the solved one may differ by 1.2e-8. Written as a negated <= so that a
    // NaN is rejected too.
    if (!(std::fabs(solved_measure(measure, t->w, t->measures) - value) <= agreement * value)) {
      continue;
    }
    // Done after solving and the agreement test, so that both work from the angle as it was
    // entered.
    carry_typed_angles(question, t->w);
    t->points = calculations::standard_points(sides_of(t->w), angles_of(t->w), t->measures);
    answer.listed.push_back(std::move(*t));
  }
  return worksheet::taken;
}

// The corners as a reason names them: "A (1, 2), B (5, 2) and C (3, 2)".
std::string corners_text(const std::array<calculations::PlanePoint, 3>& corner) {
  constexpr std::string_view names[3] = {"A", "B", "C"};
  std::string text;
  for (std::size_t i = 0; i < 3; ++i) {
    text += (i == 0   ? ""
             : i == 1 ? ", "
                      : " and ") +
            std::string(names[i]) + " (" + worksheet::reason_number(corner[i].x) + ", " +
            worksheet::reason_number(corner[i].y) + ")";
  }
  return text;
}

// Why a measure and two parts fit no triangle: the three as given.
std::string no_listed_reason(const Question& question) {
  // With three givens this reads like "no triangle has x = 3, y = 4 and area = 50", magnitudes
  // being shown because those were solved with.
  std::string text = "no triangle has ";
  for (std::size_t i = 0; i < question.givens.size(); ++i) {
    const QuestionGiven& g = question.givens[i];
    text += (i == 0                            ? ""
             : i + 1 == question.givens.size() ? " and "
                                               : ", ") +
            std::string(g.name) + " = " + worksheet::reason_number(std::fabs(g.typed.value)) +
            (g.kind == ValueKind::angle ? "°" : "");
  }
  return text;
}

worksheet::Refusal answer_corners(const Question& question, Answer& answer) {
  std::array<calculations::PlanePoint, 3> corner{};
  for (const QuestionGiven& g : question.givens) {
    // A given's first number is the corner's x coordinate and its second the y; the corner's own
    // position, not the order of typing, picks the slot.
    corner[static_cast<std::size_t>(g.triangle_given->corner)] = {g.typed.value, g.second.value};
  }
  const auto& [a, b, c] = corner;
  if (calculations::corners_collinear(a, b, c)) {
    return worksheet::no_figure_because("no triangle: the corners " + corners_text(corner) +
                                        " lie on one line");
  }
  Worksheet w = answer.w;
  // Side x joins A and B, y joins A and C, z joins B and C. Corners (0, 0), (4, 0) and (0, 3) give
  // x = 4, y = 3 and z = 5.
  w.x = std::hypot(a.x - b.x, a.y - b.y);
  w.y = std::hypot(a.x - c.x, a.y - c.y);
  w.z = std::hypot(b.x - c.x, b.y - c.y);
  std::optional<ListedTriangle> t = solved(w);
  // Corners that pass the collinear test can still be so nearly in line that the area comes out as
  // 0; the negated comparison also turns away a NaN.
  if (!t || !(t->w.area > 0)) {
    return worksheet::no_figure_because("no triangle: the corners " + corners_text(corner) +
                                        " enclose no area");
  }
  // Takes the corners as given, where answer_measure has only sides and angles and must use a
  // standard placing.
  t->points = calculations::corner_points(a, b, c);
  answer.listed.push_back(std::move(*t));
  return worksheet::taken;
}

}  // namespace

worksheet::Refusal answer_listed(const Question& question, Answer& answer) {
  const worksheet::Refusal refused = question.triangle_form == TriangleForm::corners
                                         ? answer_corners(question, answer)
                                         : answer_measure(question, answer);
  if (refused.refused()) return refused;
  std::vector<ListedTriangle>& listed = answer.listed;
  // Ordering by x, then y, then z brings repeats next to each other, which std::unique below
  // relies on, and lists the triangles in a steady order.
  std::sort(listed.begin(), listed.end(), [](const ListedTriangle& p, const ListedTriangle& q) {
    return p.w.x != q.w.x ? p.w.x < q.w.x : p.w.y != q.w.y ? p.w.y < q.w.y : p.w.z < q.w.z;
  });
  listed.erase(std::unique(listed.begin(), listed.end(), same_triangle), listed.end());
  // Only the measure branch can get here with nothing listed, since answer_corners either refuses
  // or adds a triangle.
  if (listed.empty()) return worksheet::no_figure_because(no_listed_reason(question));
  // Left until repeats are gone, so kinds are decided once for each triangle kept.
  for (ListedTriangle& t : listed) decide_listed_kinds(question, t);
  return worksheet::taken;
}

}  // namespace catalogue
