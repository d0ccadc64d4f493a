// Result sheets: from row 1 of a cleared screen, an empty line and the title, then each
// quantity's template line after an empty line; the sheet stays until the user answers.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/print_formatted.h"
#include "dialogs/acknowledge.h"
#include "worksheet/outcome.h"

namespace dialogs {

inline void sheet_title(std::string_view title) {
  console::print_line("");
  console::print_line(title);
}

// An empty line, then the template with its values.
template <class... Values>
void sheet_line(std::string_view template_text, Values... values) {
  console::print_line("");
  console::print_formatted(template_text, values...);
}

// Clears the screen, prints the sheet and holds it until a key or a left click.
template <class PrintSheet>
void present_sheet(PrintSheet&& print_sheet) {
  console::clear_screen();
  print_sheet();
  wait_for_acknowledge();
}

// What a calculation concluded: its "Error in Data" boxes, then, when a sheet follows, the sheet
// (printed on a screen it clears itself) held until a key or a left click.
template <class PrintSheet>
void present_outcome(worksheet::Outcome outcome, PrintSheet&& print_sheet) {
  show_data_errors(outcome.boxes_before_sheet);
  if (!outcome.sheet) return;
  print_sheet();
  wait_for_acknowledge();
}

}  // namespace dialogs
