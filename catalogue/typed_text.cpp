/*
 * Cuts a typed angle into degrees, minutes and seconds, choosing the colon form whenever a colon
 * is present. The splitters look only at separators, so the caller still has to test the parts
 * with all_digits and is_decimal.
 */
#include "catalogue/typed_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace catalogue {
namespace {

// "D:M" or "D:M:S".
bool split_colons(std::string_view text, TripleText& parts) {
  const std::size_t first = text.find(':');
  const std::size_t second = text.find(':', first + 1);
  parts.degrees = text.substr(0, first);
  // For "30:15" `second` is npos, so the count is huge, substr stops at the text's end, and
  // seconds keep the value they came with.
  parts.minutes = text.substr(first + 1, second - first - 1);
  if (second != std::string_view::npos) parts.seconds = text.substr(second + 1);
  return parts.seconds.find(':') == std::string_view::npos;
}

// Any of "Dd", "Mm", "Ss" in this order, at least one.
bool split_units(std::string_view text, TripleText& parts) {
  std::size_t at = 0;
  bool any = false;
  for (auto [unit, part] : {std::pair{'d', &parts.degrees}, std::pair{'m', &parts.minutes},
                            std::pair{'s', &parts.seconds}}) {
    const std::size_t end = text.find(unit, at);
    if (end == std::string_view::npos) continue;
    *part = text.substr(at, end - at);
    if (part->empty()) return false;
    at = end + 1;
    any = true;
  }
  // Refuses leftovers: "30d15" stops at 3 of 5 characters.
  return any && at == text.size();
}

}  // namespace

bool all_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_decimal(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return !text.empty() && all_digits(text);
  // Empty text passes all_digits, so "5." and ".5" are taken; the size test refuses "." alone.
  return text.size() > 1 && all_digits(text.substr(0, point)) && all_digits(text.substr(point + 1));
}

bool split_triple_text(std::string_view text, TripleText& parts) {
  return text.find(':') != std::string_view::npos ? split_colons(text, parts)
                                                  : split_units(text, parts);
}

}  // namespace catalogue
