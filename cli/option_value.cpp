/*
 * Matches one argument against an option and moves `at` onto a value taken from the next.
 */
#include "option_value.h"

namespace cli {

bool option_value(std::span<char* const> args, std::size_t& at, std::string_view name,
                  std::optional<std::string_view>& value) {
  const std::string_view word = args[at];
  if (word == name) {
    value.reset();
    if (at + 1 < args.size()) value = args[++at];
    return true;
  }
  // `name=` with nothing after it gives an empty value, not none.
  if (word.starts_with(name) && word.substr(name.size()).starts_with("=")) {
    value = word.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace cli
