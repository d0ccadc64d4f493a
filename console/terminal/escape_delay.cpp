/*
 * Parses a delay strictly, using 50 whenever the text is unusable.
 */
#include "console/terminal/escape_delay.h"

#include <charconv>
#include <cstring>

namespace console::terminal {

int escape_delay_ms(const char* value) {
  constexpr int fallback = 50;
  if (value == nullptr) return fallback;
  const char* const end = value + std::strlen(value);
  int delay = 0;
  const auto [stop, error] = std::from_chars(value, end, delay);
  // Comparing stop with end rejects trailing text: "25ms" yields 25 but stops at the m.
  if (error != std::errc{} || stop != end || delay < 1 || delay > 1000) return fallback;
  return delay;
}

}  // namespace console::terminal
