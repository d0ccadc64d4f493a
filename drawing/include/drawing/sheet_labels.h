// The words a drawing writes beside a figure: each quantity as its sheet's row shows it, the
// row's own name and value in the row's own number format ("Radius 3.0000", "Central Angle
// 30 deg 15 min 36.0000 sec"), so a drawing never says a quantity otherwise than its sheet.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/sheet.h"
#include "catalogue/shown_units.h"
#include "worksheet/worksheet.h"

namespace drawing {

// A row's template filled with `values`, its blanks run together, its "=" and the padding of
// its fields left out.
std::string label_of(std::string_view template_text, std::span<const double> values);

// How a label words a quantity's value when the answer is in units: given the quantity's JSON
// name, its value and the value as its row shows it ("1.2000"), the words for it ("1.2000 m").
// Empty: the row's value alone.
using ValueWords =
    std::function<std::string(std::string_view json, double value, std::string_view shown)>;

// The label of a row of one value, `json`'s, with that value worded by `words`: "Radius 1.2000
// m". Without `words`, label_of's.
std::string label_in_units(std::string_view template_text, std::string_view json, double value,
                           const ValueWords& words);

using catalogue::sheet_decimals;  // the decimals the sheets print with

// The labels of a sheet's value rows by the JSON names of their quantities. A drawing takes the
// ones it sets on the figure; the rest make its legend.
class SheetLabels {
 public:
  // Only the first `own_columns` characters of a row are its own: the triangle's sheet has its
  // picture beside them.
  // Each value worded by `words`, with `decimals` decimals.
  SheetLabels(const catalogue::Sheet& sheet, const worksheet::Worksheet& w, const ValueWords& words,
              std::size_t own_columns = std::string_view::npos, int decimals = sheet_decimals);

  // The label of the row that shows `json`, taken off the legend; "" when no row shows it.
  std::string take(std::string_view json);

  // The labels not taken, in the sheet's order; a note in brackets on the row after one
  // ("[Approx.]") stays with it.
  std::vector<std::string> rest() const;

 private:
  struct Entry {
    std::string_view json;
    std::string text;
    bool taken = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace drawing
