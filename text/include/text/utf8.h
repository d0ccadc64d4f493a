// Strict UTF-8 decoding: only the well-formed sequences of the Unicode standard.
#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), its code point in
// `code_point`; 0 when the byte there does not begin one (a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate, a code point above U+10FFFF, a byte never used).
std::size_t utf8_sequence(std::string_view text, std::size_t at, char32_t& code_point);

}  // namespace text
