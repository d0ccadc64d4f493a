/*
 * Prints a template at the cursor by way of print_text, then ends the line with an empty
 * print_line.
 */
#include "console/number_format.h"

#include "console/console.h"

namespace console {

std::string format_field(double, const FieldShape& shape) {
  // The point takes a column only when present: 3 integer and 2 decimal digits give 6.
  return std::string(static_cast<std::size_t>(shape.integer_digits +
                                              (shape.has_point ? 1 + shape.decimal_digits : 0)),
                     '?');
}

std::string format_template(std::string_view template_text, std::span<const double>) {
  return std::string(template_text);
}

void print_formatted_values(std::string_view template_text, std::initializer_list<double> values) {
  print_text(format_template(template_text, values));
  print_line("");
}

}  // namespace console
