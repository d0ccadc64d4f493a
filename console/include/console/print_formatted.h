// A number template filled and printed at the cursor of the console.
#pragma once

#include <initializer_list>
#include <string_view>

namespace console {

// Prints the filled template at the cursor, character by character (no fit check), then ends
// the line.
void print_formatted_values(std::string_view template_text, std::initializer_list<double> values);

template <class... Values>
void print_formatted(std::string_view template_text, Values... values) {
  print_formatted_values(template_text, {static_cast<double>(values)...});
}

}  // namespace console
