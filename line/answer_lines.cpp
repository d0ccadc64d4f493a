#include "answer_lines.h"

#include <array>
#include <span>
#include <string_view>

#include "catalogue/triangle_sheets.h"
#include "catalogue/two_solution_sheet.h"
#include "format/number_format.h"

namespace line {
namespace {

using catalogue::ShownUnits;

// `text` without blanks at its ends, each run of blanks inside it as one, and none just inside
// a bracket: "(  26 deg  3 min)" is "(26 deg 3 min)".
std::string collapsed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ') {
      if (!out.empty() && out.back() != ' ' && out.back() != '(' && out.back() != '[') out += ' ';
    } else {
      if ((c == ')' || c == ']') && !out.empty() && out.back() == ' ') out.pop_back();
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// A template's fields filled with `values`, collapsed.
std::string filled(std::string_view template_text, std::span<const double> values) {
  return collapsed(format::format_template(template_text, values));
}

// Where a row's label ends and its fields begin: at its "=" ("Radius = ######.####"), or at
// its first field ("altitude x ######.####").
struct Split {
  std::string label;
  std::string_view fields;
};

Split split_row(std::string_view text) {
  const std::size_t equals = text.find('=');
  const std::size_t at = equals != std::string_view::npos ? equals : text.find('#');
  const std::size_t fields = equals != std::string_view::npos ? equals + 1 : at;
  return {capitalized(collapsed(text.substr(0, at))), text.substr(fields)};
}

void append_line(std::string_view label, std::string_view value, std::string& out) {
  out.append(label).append(": ").append(value) += '\n';
}

// One row of a figure's sheet: a title or a note as it is, a value row as "Label: value".
void append_row(const catalogue::Row& row, const worksheet::Worksheet& w, const ShownUnits& shown,
                std::string& out) {
  if (row.kind != catalogue::RowKind::value) {
    const std::string text = collapsed(row.text);
    // A row of stars or blanks only frames the sheet.
    if (text.find_first_not_of("* ") != std::string::npos) out += text + '\n';
    return;
  }
  const Split split = split_row(row.text);
  double values[4] = {};
  const int count = catalogue::row_values(row, w, values);
  std::string value = filled(split.fields, std::span<const double>(values, count));
  if (row.quantities.size() == 1) {
    const catalogue::Quantity& q = row.quantities.front();
    value = catalogue::value_in_units(shown, q.json, w.*q.value, value);
  }
  append_line(split.label, value, out);
}

// The field of a template from its first '#': "### deg ## min ##.#### sec".
std::string_view fields_of(std::string_view text) {
  return text.substr(text.find('#'));
}

// A triangle's sheet quantities, by their names in solve's JSON, as "Side x: 10.0000".
struct TriangleLines {
  const ShownUnits& shown;
  std::string& out;

  static std::string label(std::string_view name) {
    if (name == "x" || name == "y" || name == "z") return "Side " + std::string(name);
    if (name == "A" || name == "B" || name == "C") return "Angle " + std::string(name);
    return capitalized(std::string(name));
  }
  void value(std::string_view name, double v) {
    const std::string sheet =
        filled(fields_of(catalogue::two_solution_side_lines[0]), std::span<const double>(&v, 1));
    append_line(label(name), catalogue::value_in_units(shown, name, v, sheet), out);
  }
  void angle(std::string_view name, double, const std::array<double, 3>& triple) {
    append_line(label(name), filled(fields_of(catalogue::two_solution_angle_lines[0]), triple),
                out);
  }
};

void append_full_solution(const calculations::TriangleMeasures& m, const ShownUnits& shown,
                          std::string& out) {
  for (const catalogue::SolutionRow& row : catalogue::full_solution_rows()) {
    if (row.number == nullptr) {
      append_line(capitalized(collapsed(row.text)), row.word(m), out);
      continue;
    }
    const Split split = split_row(row.text);
    const double value = m.*row.number;
    append_line(split.label,
                catalogue::value_in_units(shown, row.json, value,
                                          filled(split.fields, std::span<const double>(&value, 1))),
                out);
  }
}

// The corners and centres, "Corner A: (1.8000, 2.4000)".
void append_points(const calculations::TrianglePoints& points, std::string& out) {
  for (const catalogue::PointRow& row : catalogue::point_rows()) {
    const calculations::PlanePoint& p = points.*row.point;
    const double values[2] = {p.x, p.y};
    const std::size_t open = row.text.find('(');
    append_line(capitalized(collapsed(row.text.substr(0, open))),
                filled(row.text.substr(open), std::span<const double>(values, 2)), out);
  }
}

}  // namespace

std::string answer_lines(const catalogue::Question& question, const catalogue::Answer& answer,
                         const ShownUnits& shown) {
  std::string out;
  if (question.figure != nullptr) {
    for (const catalogue::Row& row : question.choice->sheet->rows) {
      append_row(row, answer.w, shown, out);
    }
    return out;
  }
  const int count = catalogue::solution_count(question, answer);
  out += count == 2  ? "Two triangles have these sides and angles.\n"
         : count > 2 ? std::to_string(count) + " triangles have these measures.\n"
                     : "Triangle\n";
  for (int i = 0; i < count; ++i) {
    if (count > 1) out += (i == 0 ? "" : "\n") + ("Triangle " + std::to_string(i + 1)) + "\n";
    TriangleLines lines{shown, out};
    catalogue::each_sheet_quantity(question, answer, i, lines);
    append_full_solution(catalogue::measures_of(question, answer, i), shown, out);
    append_points(catalogue::points_of(question, answer, i), out);
  }
  return out;
}

}  // namespace line
