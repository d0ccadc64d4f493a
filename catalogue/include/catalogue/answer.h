// Answering one question: its givens into a worksheet of its own as the screens would enter them
// from their prompts, the first refusal the user would see, the figure's calculation or the
// triangle's, and what the answer shows, solution by solution, by the names of solve's JSON.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/solution.h"
#include "calculations/triangle_points.h"
#include "catalogue/question.h"
#include "catalogue/sheet.h"
#include "catalogue/triangle_sheets.h"
#include "worksheet/worksheet.h"

namespace catalogue {

// One triangle of a question of another measure or of corners: its one-triangle sheet's
// worksheet, its full solution and its points.
struct ListedTriangle {
  worksheet::Worksheet w;
  calculations::TriangleMeasures measures;
  calculations::TrianglePoints points;
};

// What a question came to.
struct Answer {
  worksheet::Worksheet w;
  calculations::Solution solution;  // the triangle's
  // Every triangle a question of another measure or of corners fixes, by x and then y.
  std::vector<ListedTriangle> listed;
  // The corners and centres of each solution of a triangle of sides and angles.
  std::array<calculations::TrianglePoints, 2> points{};
  // Why no sheet follows, in one line: the refusal's own message ("Radius cannot be zero!"),
  // "Error in Data", ...; "" when solved.
  std::string error;
  // Which condition refused it, with the numbers ("no triangle: z = 8 is longer than x + y =
  // 7"); "" when solved.
  std::string reason;
};

// Why a solved question is refused when a value it would show overflows (is not finite).
inline constexpr std::string_view overflow_error = "Overflow: a result is too large to compute";

// Fills `answer` from a fresh worksheet, as the screens would from their prompts.
void answer_question(const Question& question, Answer& answer);

// How many solutions a solved answer shows: one, or two for a triangle of two sides and an angle
// that fit two triangles, or each triangle another measure fixes.
int solution_count(const Question& question, const Answer& answer);

// Every quantity the sheet of solution `index` of a solved answer shows, in the order of the
// sheet and by the names of solve's JSON: `out.value(name, value)` for a number,
// `out.angle(name, degrees, triple)` for an angle with the degrees, minutes and seconds the
// sheet shows. A template, so the batch's JSON writer calls straight into its own code.
template <class Out>
void each_sheet_quantity(const Question& question, const Answer& answer, int index, Out& out);

// Every quantity of solution `index`: the sheet's, then for a triangle its full solution
// (full_solution_rows), a word among them as `out.text(name, word)`.
template <class Out>
void each_quantity(const Question& question, const Answer& answer, int index, Out& out);

// The points of solution `index` of a listed triangle (point_rows), as
// `out.point(name, point)`; none for any other answer.
template <class Out>
void each_point(const Question& question, const Answer& answer, int index, Out& out);

// ---------------------------------------------------------------------------------------------

namespace answer_detail {

template <class Out>
void rows_quantities(const Sheet& sheet, const worksheet::Worksheet& w, Out& out) {
  for (const Row& row : sheet.rows) {
    for (const Quantity& q : row.quantities) {
      if (q.is_angle()) {
        out.angle(q.json, w.*q.value,
                  std::array<double, 3>{w.*q.degrees, w.*q.minutes, w.*q.seconds});
      } else {
        out.value(q.json, w.*q.value);
      }
    }
  }
}

template <class Out>
void triangle_quantities(const calculations::TriangleValues& values, Out& out) {
  constexpr std::string_view sides[] = {"x", "y", "z"};
  constexpr std::string_view angles[] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) out.value(sides[i], values.sides[i]);
  for (std::size_t i = 0; i < 3; ++i) {
    const calculations::ShownAngle& a = values.angles[i];
    out.angle(angles[i], a.degrees, std::array<double, 3>{a.whole_degrees, a.minutes, a.seconds});
  }
  out.value("area", values.area);
  out.value("perimeter", values.perimeter);
}

template <class Out>
void full_solution_quantities(const calculations::TriangleMeasures& m, Out& out) {
  for (const SolutionRow& row : full_solution_rows()) {
    if (row.number != nullptr) {
      out.value(row.json, m.*row.number);
    } else {
      out.text(row.json, row.word(m));
    }
  }
}

}  // namespace answer_detail

inline int solution_count(const Question& question, const Answer& answer) {
  if (question.figure == nullptr && question.triangle_form != TriangleForm::parts) {
    return static_cast<int>(answer.listed.size());
  }
  if (question.figure != nullptr || answer.solution.arrangement == 0) return 1;
  return answer.solution.two.second_triangle ? 2 : 1;
}

template <class Out>
void each_sheet_quantity(const Question& question, const Answer& answer, int index, Out& out) {
  if (question.figure != nullptr) {
    // The annulus's sheet shows its radii ordered, inner first; the typed ones come first.
    if (question.figure->orders_radii) {
      for (std::string_view name : {"radius1", "radius2"}) {
        for (const QuestionGiven& g : question.givens) {
          if (g.name == name) out.value(name, g.typed.value);
        }
      }
    }
    answer_detail::rows_quantities(*question.choice->sheet, answer.w, out);
  } else if (question.triangle_form != TriangleForm::parts) {
    answer_detail::rows_quantities(one_triangle_sheet(),
                                   answer.listed[static_cast<std::size_t>(index)].w, out);
  } else if (answer.solution.arrangement == 0) {
    answer_detail::rows_quantities(one_triangle_sheet(), answer.w, out);
  } else {
    answer_detail::triangle_quantities(answer.solution.two.triangles[index], out);
  }
}

// The full solution of solution `index` of a solved triangle.
inline const calculations::TriangleMeasures& measures_of(const Question& question,
                                                         const Answer& answer, int index) {
  const auto i = static_cast<std::size_t>(index);
  return question.triangle_form == TriangleForm::parts ? answer.solution.measures[i]
                                                       : answer.listed[i].measures;
}

template <class Out>
void each_quantity(const Question& question, const Answer& answer, int index, Out& out) {
  each_sheet_quantity(question, answer, index, out);
  if (question.figure == nullptr) {
    answer_detail::full_solution_quantities(measures_of(question, answer, index), out);
  }
}

// The corners and centres of solution `index` of a solved triangle.
inline const calculations::TrianglePoints& points_of(const Question& question, const Answer& answer,
                                                     int index) {
  const auto i = static_cast<std::size_t>(index);
  return question.triangle_form == TriangleForm::parts ? answer.points[i] : answer.listed[i].points;
}

template <class Out>
void each_point(const Question& question, const Answer& answer, int index, Out& out) {
  if (question.figure != nullptr) return;
  const calculations::TrianglePoints& points = points_of(question, answer, index);
  for (const PointRow& row : point_rows()) out.point(row.json, points.*row.point);
}

}  // namespace catalogue
