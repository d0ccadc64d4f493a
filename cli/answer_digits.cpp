/*
 * Reads --decimals and --inch-fraction into a Digits, and supplies their help text and the
 * template rewritten for the chosen decimals. read_digits_option tries one argument position per
 * call: option_value finds the option and its value, small_number turns the value into an int, and
 * the checks that follow either store it or fill error. A refused option still returns true, so
 * the caller has to look at error too. The given flags in Digits last between calls and reveal a
 * repeat.
 */
#include "answer_digits.h"

#include <charconv>
#include <optional>

#include "format/number_format.h"
#include "text/messages.h"

#include "option_value.h"

namespace cli {
namespace {

constexpr int most_decimals = 12;
// The --inch-fraction error text and digits_help() spell this list out by hand, so a change here
// has to be made there too.
constexpr int inch_fractions[] = {2, 4, 8, 16, 32, 64};

// The whole number `value` is, or -1.
int small_number(std::optional<std::string_view> value) {
  int number = -1;
  // Three characters cannot overflow an int. A minus sign passes: -5 comes back as -5, which the
  // callers refuse as out of range or not listed.
  if (!value || value->empty() || value->size() > 3) return -1;
  const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), number);
  // The number must reach the end of the text: 12x stops at the x and gives -1.
  return ec == std::errc() && end == value->data() + value->size() ? number : -1;
}

}  // namespace

bool read_digits_option(std::span<char* const> args, std::size_t& at, Digits& digits,
                        std::string& error) {
  std::optional<std::string_view> value;
  if (option_value(args, at, "--decimals", value)) {
    const int number = small_number(value);
    const std::string takes =
        "--decimals takes the decimals to print, 0 to " + std::to_string(most_decimals);
    if (digits.decimals_given) {
      error = "--decimals is given twice";
    } else if (!value) {
      error = takes + ": none given";
    } else if (number < 0 || number > most_decimals) {
      error = takes + ", not " + text::quoted(*value);
    } else {
      digits.decimals = number;
    }
    digits.decimals_given = true;
    return true;
  }
  if (option_value(args, at, "--inch-fraction", value)) {
    const int number = small_number(value);
    const std::string takes = "--inch-fraction takes 2, 4, 8, 16, 32 or 64";
    bool known = false;
    for (int d : inch_fractions) known |= d == number;
    if (digits.inch_fraction_given) {
      error = "--inch-fraction is given twice";
    } else if (!value) {
      error = takes + ": none given";
    } else if (!known) {
      error = takes + ", not " + text::quoted(*value);
    } else {
      digits.inch_fraction = number;
    }
    digits.inch_fraction_given = true;
    return true;
  }
  return false;
}

std::string with_digits(std::string_view template_text, const Digits& digits) {
  return catalogue::with_sheet_decimals(template_text, digits.decimals);
}

std::string digits_help() {
  return "--decimals N (0 to 12) prints every value of the sheet, the full solution, the\n"
         "lines on units and the drawing's labels with N decimals (four without it; the\n"
         "fields widen, and % still marks a value too large for its field); JSON keeps\n"
         "every digit.\n"
         "--inch-fraction D (2, 4, 8, 16, 32 or 64), with --unit in or --unit ft-in, adds\n"
         "each length to the nearest 1/D inch and what that rounding left, 5 3/8 in\n"
         "(+0.0012): the length less the fraction; in JSON NAME_in_fraction [whole\n"
         "inches, numerator, denominator, difference].\n"
         "\n";
}

}  // namespace cli
