// Strict UTF-8 decoding: only the well-formed sequences of the Unicode standard. The one decoder
// of the program: the console, the keyboard's byte stream, message quoting and the lengths of
// screen texts all read UTF-8 through it. Constant expressions may use it, so a screen text's
// length in characters can size a field at compile time.
#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// How many bytes a sequence that begins with `lead` has (1 to 4), or 0 when `lead` begins none
// (a continuation byte, C0 or C1, which are always overlong, or F5 to FF).
constexpr std::size_t utf8_lead_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), its code point in
// `code_point`; 0 when the byte there does not begin one (a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate, a code point above U+10FFFF, a byte never used).
constexpr std::size_t utf8_sequence(std::string_view text, std::size_t at, char32_t& code_point) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  const std::size_t length = utf8_lead_length(lead);
  if (length == 0 || text.size() - at < length) return 0;
  if (length == 1) {
    code_point = lead;
    return 1;
  }
  constexpr char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};  // below it is overlong
  code_point = lead & (0x7fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xc0) != 0x80) return 0;
    code_point = (code_point << 6) | (byte(at + k) & 0x3f);
  }
  const bool surrogate = code_point >= 0xd800 && code_point <= 0xdfff;
  if (code_point < lowest[length] || surrogate || code_point > 0x10ffff) return 0;
  return length;
}

// Whether `bytes`, shorter than the sequence its first byte begins, may still become a
// well-formed one as more bytes arrive: completed with the lowest or the highest continuation
// byte, it decodes (only the second byte is ever bounded more tightly than any continuation).
constexpr bool utf8_unfinished(std::string_view bytes) {
  if (bytes.empty()) return false;
  const std::size_t length = utf8_lead_length(static_cast<unsigned char>(bytes[0]));
  if (length <= bytes.size()) return false;
  char buffer[4] = {};
  for (const char fill : {'\x80', '\xbf'}) {
    for (std::size_t k = 0; k < length; ++k) buffer[k] = k < bytes.size() ? bytes[k] : fill;
    char32_t code_point = 0;
    if (utf8_sequence(std::string_view(buffer, length), 0, code_point) == length) return true;
  }
  return false;
}

// The characters `text` shows: one per well-formed sequence, and one per byte of anything else.
constexpr std::size_t code_point_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    char32_t code_point = 0;
    const std::size_t length = utf8_sequence(text, at, code_point);
    at += length == 0 ? 1 : length;
  }
  return count;
}

}  // namespace text
