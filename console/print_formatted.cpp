#include "console/print_formatted.h"

#include "console/console.h"
#include "console/cp437.h"
#include "format/number_format.h"

namespace console {

void print_formatted_values(std::string_view template_text, std::initializer_list<double> values) {
  // Character by character with the deferred wrap: an overflowing value may carry the line past
  // column 80 onto the next row.
  print_codes(to_cp437(format::format_template(template_text, values)));
  print_line("");
}

}  // namespace console
