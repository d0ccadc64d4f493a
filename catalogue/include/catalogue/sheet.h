// A result sheet as rows: the screens print them through the console, `solve` composes them as
// text or writes their quantities by their JSON names. Each row is printed from the cursor as
// the screen's line printer prints it: text longer than the rest of its row wraps at column 80.
#pragma once

#include <string_view>
#include <vector>

#include "worksheet/worksheet.h"

namespace catalogue {

// One value a row shows, and where it lives in the worksheet.
struct Quantity {
  std::string_view json;  // its name in `solve`'s JSON
  // A length, or an angle's decimal degrees.
  double worksheet::Worksheet::*value;
  // An angle's degrees, minutes and seconds, as the template shows them.
  double worksheet::Worksheet::*degrees = nullptr;
  double worksheet::Worksheet::*minutes = nullptr;
  double worksheet::Worksheet::*seconds = nullptr;
  // Whether the template shows an angle's decimal degrees before its triple.
  bool decimal_shown = false;

  bool is_angle() const { return degrees != nullptr; }
};

enum class RowKind {
  title,  // an empty line, then the text
  value,  // an empty line (unless `joined`), then the template filled with its quantities
  text,   // the text as it is
};

struct Row {
  RowKind kind;
  std::string_view text;  // the title, the template or the text
  std::vector<Quantity> quantities = {};
  bool joined = false;      // a value row without the empty line before it
  bool solve_only = false;  // printed by `solve`'s text, not on the screen
};

struct Sheet {
  std::vector<Row> rows;
};

// The values the template of `row` takes from `w`, in the order of its fields, into `out`
// (at most four).
int row_values(const Row& row, const worksheet::Worksheet& w, double* out);

// row_values, each angle's triple carried as seconds of `decimals` decimals show it: for a
// sheet printed with other decimals than its own.
int row_values_shown(const Row& row, const worksheet::Worksheet& w, double* out, int decimals);

}  // namespace catalogue
