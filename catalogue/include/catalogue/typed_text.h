// Typed text as the editors take it: numbers of digits with at most one point, and an angle
// typed as degrees, minutes and seconds split into the text of each part.
#pragma once

#include <string_view>

namespace catalogue {

// Digits only (true for no text at all).
bool all_digits(std::string_view text);

// Digits with at most one point, and at least one digit.
bool is_decimal(std::string_view text);

// The text of each part; "0" for a part not typed.
struct TripleText {
  std::string_view degrees = "0", minutes = "0", seconds = "0";
};

// Splits "D:M", "D:M:S", or any of "Dd", "Mm", "Ss" in this order (at least one, each with its
// number); false when the text is neither. The parts are not checked further.
bool split_triple_text(std::string_view text, TripleText& parts);

}  // namespace catalogue
