#include "sheet_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "catalogue/steps.h"
#include "catalogue/triangle_sheets.h"
#include "catalogue/two_solution_sheet.h"
#include "format/number_format.h"
#include "text_grid.h"

namespace cli {

using catalogue::Answer;
using catalogue::Question;

namespace {

using worksheet::Worksheet;

// The rows of `sheet`, `solve`'s own among them, composed as the screen prints them.
void compose_rows(const catalogue::Sheet& sheet, const Worksheet& w, const Digits& digits,
                  TextGrid& page) {
  std::string filled;
  for (const catalogue::Row& row : sheet.rows) {
    switch (row.kind) {
      case catalogue::RowKind::title:
        page.print_line("");
        page.print_line(row.text);
        break;
      case catalogue::RowKind::value: {
        if (!row.joined) page.print_line("");
        double values[4] = {};
        const int count = digits.decimals == Digits::sheet_decimals
                              ? catalogue::row_values(row, w, values)
                              : catalogue::row_values_shown(row, w, values, digits.decimals);
        filled = format::format_template(with_digits(row.text, digits),
                                         std::span<const double>(values, count));
        page.print_filled(filled);
        break;
      }
      case catalogue::RowKind::text:
        page.print_line(row.text);
        break;
    }
  }
}

// `solve`'s page as the page the two-solution sheet is composed on.
struct GridPage {
  TextGrid& grid;
  const Digits& digits;
  std::string filled_text;
  void filled(std::string_view template_text, std::initializer_list<double> values) {
    std::array<double, 3> shown{};
    std::copy_n(values.begin(), std::min(values.size(), shown.size()), shown.begin());
    // An angle's triple, carried as its seconds show at the decimals asked for.
    if (values.size() == 3 && digits.decimals != Digits::sheet_decimals) {
      format::carry_as_shown(shown[0], shown[1], shown[2], digits.decimals);
    }
    filled_text = format::format_template(with_digits(template_text, digits),
                                          std::span<const double>(shown.data(), values.size()));
    grid.print_filled(filled_text);
  }
  void line(std::string_view text) { grid.print_line(text); }
  // The picture beside the values, its blanks left out, so it covers nothing of a row that its
  // decimals have made longer; with more decimals than the sheets' it stands further right, as
  // far as the row has room.
  void at(int row, int column, std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    const std::size_t last = text.find_last_not_of(' ');
    // The same for every row of the picture: by its whole width.
    const int room = TextGrid::columns + 1 - (column + static_cast<int>(text.size()));
    const int shift = std::clamp(digits.decimals - Digits::sheet_decimals, 0, std::max(room, 0));
    grid.move_to(row, column + shift + static_cast<int>(first));
    grid.print_line(text.substr(first, last - first + 1));
  }
};

// A row's value: its template filled with the number, or the word.
std::string solution_value(const catalogue::SolutionRow& row,
                           const calculations::TriangleMeasures& m, std::string_view field) {
  if (row.number == nullptr) return std::string(row.word(m));
  const double value = m.*row.number;
  return format::format_template(field, std::span<const double>(&value, 1));
}

// The full solution after the sheet, one row a line: the triangle's value, and a second
// solution's in brackets after it. Below the sheet rather than on its page, so nothing of the
// sheet scrolls away.
void append_full_solution(const calculations::TriangleMeasures& first,
                          const calculations::TriangleMeasures* second, const Digits& digits,
                          std::string& out) {
  const std::string field = with_digits("######.####", digits);
  for (const catalogue::SolutionRow& row : catalogue::full_solution_rows()) {
    if (row.group) out += '\n';
    std::string line = row.number != nullptr
                           ? solution_value(row, first, with_digits(row.text, digits))
                           : std::string(row.text) + solution_value(row, first, field);
    if (second != nullptr) {
      // The second value at the same column whatever the first: a word is padded to a field.
      if (row.number == nullptr) line.resize(row.text.size() + field.size(), ' ');
      line += "  [" + solution_value(row, *second, field) + "]";
    }
    out += line;
    out += '\n';
  }
}

// A point's row filled with its (x, y).
std::string point_line(const catalogue::PointRow& row, const calculations::TrianglePoints& points,
                       const Digits& digits) {
  const calculations::PlanePoint& p = points.*row.point;
  const double values[2] = {p.x, p.y};
  return format::format_template(with_digits(row.text, digits), std::span<const double>(values, 2));
}

// The corners and centres after the full solution, each as (x, y); a second solution's beside
// the first's in brackets, as the full solution shows its values.
void append_points(const calculations::TrianglePoints& points, const Digits& digits,
                   std::string& out, const calculations::TrianglePoints* second = nullptr) {
  out += '\n';
  for (const catalogue::PointRow& row : catalogue::point_rows()) {
    out += point_line(row, points, digits);
    if (second != nullptr) {
      const std::string other = point_line(row, *second, digits);
      out += "  [" + other.substr(other.find('(')) + "]";
    }
    out += '\n';
  }
}

// Each triangle another measure or the corners fix: its sheet, its full solution and its points,
// under "Triangle 1 of 2" where there are more than one.
void append_listed(const Answer& answer, const Digits& digits, TextGrid& page, std::string& out) {
  const std::size_t count = answer.listed.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (count > 1) {
      out += (i == 0 ? "" : "\n") + std::string("Triangle ") + std::to_string(i + 1) + " of " +
             std::to_string(count) + "\n";
    }
    page.clear();
    compose_rows(catalogue::one_triangle_sheet(), answer.listed[i].w, digits, page);
    page.append_to(out);
    append_full_solution(answer.listed[i].measures, nullptr, digits, out);
    append_points(answer.listed[i].points, digits, out);
  }
}

}  // namespace

void append_sheet_text(const Question& question, const Answer& answer, std::string& out,
                       const Digits& digits) {
  static thread_local TextGrid page;
  if (question.figure == nullptr && question.triangle_form != catalogue::TriangleForm::parts) {
    append_listed(answer, digits, page, out);
    return;
  }
  page.clear();
  if (question.figure != nullptr) {
    compose_rows(*question.choice->sheet, answer.w, digits, page);
  } else if (answer.solution.arrangement == 0) {
    compose_rows(catalogue::one_triangle_sheet(), answer.w, digits, page);
  } else {
    GridPage on_grid{page, digits, {}};
    catalogue::compose_two_solution_sides_and_angles(answer.solution.two, on_grid);
    catalogue::compose_two_solution_rest(answer.solution.two, on_grid);
  }
  page.append_to(out);
  if (question.figure == nullptr) {
    const int count = catalogue::solution_count(question, answer);
    const auto& measures = answer.solution.measures;
    append_full_solution(measures[0], count == 2 ? &measures[1] : nullptr, digits, out);
    append_points(answer.points[0], digits, out, count == 2 ? &answer.points[1] : nullptr);
  }
}

void append_typed_text(const Question& question, std::string& out) {
  bool first = true;
  for (const catalogue::QuestionGiven& g : question.givens) {
    if (g.typed.expression.empty()) continue;
    if (first) out += '\n';
    first = false;
    out.append(g.name).append(" typed as ").append(g.typed.expression) += '\n';
  }
}

namespace {

// A step's value as the sheet prints it, without the field's leading blanks.
std::string step_value(const catalogue::Step& step, int decimals) {
  std::string text = format::format_field(step.value, {6, decimals, true});
  text.erase(0, text.find_first_not_of(' '));
  return text + (step.angle ? "°" : "");
}

}  // namespace

void append_steps_text(const Question& question, const Answer& answer, std::string& out,
                       const Digits& digits) {
  std::vector<catalogue::Step> steps;
  const int count = catalogue::solution_count(question, answer);
  for (int i = 0; i < count; ++i) {
    out += count == 1 ? "\nWorking:\n" : "\nWorking, triangle " + std::to_string(i + 1) + ":\n";
    catalogue::answer_steps(question, answer, i, steps);
    for (const catalogue::Step& step : steps) {
      out += "  ";
      if (step.note.empty()) {
        out += step.formula + " = " + step.worked + " = " + step_value(step, digits.decimals);
      } else if (step.has_value) {
        out += step.quantity + " = " + step_value(step, digits.decimals) + ": " + step.note;
      } else if (!step.quantity.empty()) {
        out += step.quantity + ": " + step.note;
      } else {
        out += step.note;
      }
      out += '\n';
    }
  }
}

}  // namespace cli
