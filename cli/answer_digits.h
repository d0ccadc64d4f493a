// How `solve` prints its numbers: --decimals N, the decimals of every value of the text sheet,
// the full solution, the units' lines and the drawing's labels (four without it), and
// --inch-fraction D, each length also to the nearest 1/D inch.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/shown_units.h"

namespace cli {

struct Digits {
  static constexpr int sheet_decimals = catalogue::sheet_decimals;
  int decimals = sheet_decimals;
  int inch_fraction = 0;  // the denominator; 0: none
  bool decimals_given = false, inch_fraction_given = false;
};

// Reads the option at args[at] when it is --decimals or --inch-fraction, with its value after
// "=" or as the next argument (then `at` moves onto it); false for any other argument. `error`
// says why it is refused, or stays empty.
bool read_digits_option(std::span<char* const> args, std::size_t& at, Digits& digits,
                        std::string& error);

// `template_text` with the decimals asked for (the template itself at the sheets' own).
std::string with_digits(std::string_view template_text, const Digits& digits);

// The part of --help on digits.
std::string digits_help();

}  // namespace cli
