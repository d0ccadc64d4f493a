/*
 * Turns the rows of a catalogue sheet into short labels for a drawing. The constructor fills each
 * row's template from the worksheet, squeezes out the template's column padding, and stores the
 * result under the JSON name of the row's first quantity. Drawing code then claims labels by that
 * name through `take`, which marks them, and `rest` returns what nobody claimed. So `rest` is
 * meaningful only after the drawing has done its taking.
 */
#include "drawing/sheet_labels.h"

#include <array>

#include "format/number_format.h"

namespace drawing {

// Splits the filled template at spaces and rejoins the words with single ones, leaving out a lone
// "=": "a  =  36 cm" becomes "a 36 cm". An "=" touching other characters stays, and blank text
// gives an empty label.
std::string label_of(std::string_view template_text, std::span<const double> values) {
  const std::string filled = format::format_template(template_text, values);
  std::string label;
  std::size_t at = 0;
  while (at < filled.size()) {
    const std::size_t begin = filled.find_first_not_of(' ', at);
    if (begin == std::string::npos) break;
    std::size_t end = filled.find(' ', begin);
    if (end == std::string::npos) end = filled.size();
    const std::string_view word = std::string_view(filled).substr(begin, end - begin);
    if (word != "=") {
      // A field's padding is dropped: "(### deg" shows "(36 deg", not "( 36 deg".
      if (!label.empty() && label.back() != '(' && label.back() != '[') label += ' ';
      label += word;
    }
    at = end;
  }
  return label;
}

std::string label_in_units(std::string_view template_text, std::string_view json, double value,
                           const ValueWords& words) {
  const std::array<double, 1> values{value};
  const std::size_t field = template_text.find('#');
  // Without a callback or a '#' field there is nothing to reword, so the plain label serves.
  if (!words || field == std::string_view::npos) return label_of(template_text, values);
  const std::string name = label_of(template_text.substr(0, field), {});
  const std::string shown = label_of(template_text.substr(field), values);
  return name + ' ' + words(json, value, shown);
}

SheetLabels::SheetLabels(const catalogue::Sheet& sheet, const worksheet::Worksheet& w,
                         const ValueWords& words, std::size_t own_columns, int decimals) {
  for (const catalogue::Row& row : sheet.rows) {
    const std::string text =
        catalogue::with_sheet_decimals(row.text.substr(0, own_columns), decimals);
    // Only a single quantity that is no angle can be reworded by `words`; angles and rows of
    // several values keep the template's own form.
    if (row.kind == catalogue::RowKind::value && row.quantities.size() == 1 &&
        !row.quantities.front().is_angle()) {
      const catalogue::Quantity& q = row.quantities.front();
      entries_.push_back({q.json, label_in_units(text, q.json, w.*q.value, words)});
    } else if (row.kind == catalogue::RowKind::value && !row.quantities.empty()) {
      std::array<double, 4> values{};
      const int count = decimals == sheet_decimals
                            ? catalogue::row_values(row, w, values.data())
                            : catalogue::row_values_shown(row, w, values.data(), decimals);
      entries_.push_back({row.quantities.front().json,
                          label_of(text, std::span<const double>(
                                             values.data(), static_cast<std::size_t>(count)))});
    } else if (row.kind == catalogue::RowKind::text && !entries_.empty()) {
      // A bracketed text row belongs to the latest entry stored before it; other text rows are
      // dropped.
      const std::string note = label_of(text, {});
      if (note.starts_with('[')) entries_.back().text += ' ' + note;
    }
  }
}

// Finds the first entry of that name, so a later duplicate stays in `rest`. Taking again returns
// the same text; an unknown name gives an empty string.
std::string SheetLabels::take(std::string_view json) {
  for (Entry& entry : entries_) {
    if (entry.json == json) {
      entry.taken = true;
      return entry.text;
    }
  }
  return {};
}

std::vector<std::string> SheetLabels::rest() const {
  std::vector<std::string> labels;
  for (const Entry& entry : entries_) {
    if (!entry.taken) labels.push_back(entry.text);
  }
  return labels;
}

}  // namespace drawing
