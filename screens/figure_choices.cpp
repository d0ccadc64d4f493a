#include "figure_choices.h"

#include "console/console.h"
#include "console/print_formatted.h"
#include "dialogs/angle_entry.h"
#include "dialogs/number_editor.h"
#include "dialogs/prompts.h"
#include "dialogs/result_sheet.h"

namespace screens {
namespace {

// Asks for one given; false when the user cancelled.
bool ask(const catalogue::Given& given) {
  if (given.angle != nullptr) {
    dialogs::enter_central_angle(given);
  } else {
    dialogs::run_prompt(given);
  }
  if (dialogs::cancelled()) return false;
  if (given.then != nullptr) given.then(worksheet::ws);
  return true;
}

}  // namespace

void print_rows(const catalogue::Sheet& sheet, const worksheet::Worksheet& w) {
  using catalogue::RowKind;
  for (const catalogue::Row& row : sheet.rows) {
    if (row.solve_only) continue;
    switch (row.kind) {
      case RowKind::title:
        dialogs::sheet_title(row.text);
        break;
      case RowKind::value: {
        if (!row.joined) console::print_line("");
        double values[4] = {};
        catalogue::row_values(row, w, values);
        console::print_formatted_values(row.text, {values[0], values[1], values[2], values[3]});
        break;
      }
      case RowKind::text:
        console::print_line(row.text);
        break;
    }
  }
}

void run_choice(const catalogue::Choice& choice) {
  for (const catalogue::Given* given : choice.givens) {
    if (!ask(*given)) return;
  }
  dialogs::present_outcome(choice.compute(worksheet::ws), [&] {
    console::clear_screen();
    print_rows(*choice.sheet, worksheet::ws);
  });
}

void choose(catalogue::Shape shape, int slot) {
  run_choice(catalogue::choice_of(shape, slot));
}

}  // namespace screens
