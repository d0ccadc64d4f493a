#include "console/cp437.h"

#include <array>

#include "text/utf8.h"

namespace console {
namespace {

constexpr std::array<char32_t, 256> glyphs = {
#include "cp437_table.inc"
};

// The code for each code point of the Basic Multilingual Plane ('?' for none): the first code
// that shows it, with the control codes passing through as themselves (keys such as Esc, Enter,
// Backspace). Every screen text goes through it, so a lookup is one index.
const std::array<unsigned char, 0x10000>& reverse_table() {
  static const auto table = [] {
    std::array<unsigned char, 0x10000> codes;
    codes.fill('?');
    std::array<bool, 0x10000> taken{};
    for (int code = 0; code < 256; ++code) {
      if (taken[glyphs[code]]) continue;
      taken[glyphs[code]] = true;
      codes[glyphs[code]] = static_cast<unsigned char>(code);
    }
    for (char32_t c = 0; c < 32; ++c) codes[c] = static_cast<unsigned char>(c);
    codes[0x7f] = 0x7f;
    return codes;
  }();
  return table;
}

// Decodes one UTF-8 sequence at `i`, advancing it; a byte that begins none is U+FFFD.
char32_t decode_one(std::string_view s, std::size_t& i) {
  char32_t code_point = 0;
  const std::size_t length = text::utf8_sequence(s, i, code_point);
  i += length == 0 ? 1 : length;
  return length == 0 ? 0xfffd : code_point;
}

}  // namespace

char32_t cp437_to_unicode(unsigned char code) {
  return glyphs[code];
}

unsigned char unicode_to_cp437(char32_t code_point) {
  return code_point < 0x10000 ? reverse_table()[code_point] : static_cast<unsigned char>('?');
}

void to_cp437(std::string_view utf8, std::string& codes) {
  codes.resize(utf8.size());  // never more codes than bytes
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    // ASCII is its own code.
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      codes[n++] = static_cast<char>(byte);
      ++i;
    } else {
      codes[n++] = static_cast<char>(unicode_to_cp437(decode_one(utf8, i)));
    }
  }
  codes.resize(n);
}

std::string to_cp437(std::string_view utf8) {
  std::string codes;
  to_cp437(utf8, codes);
  return codes;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  }
}

std::string from_cp437(std::string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (char c : codes) append_utf8(out, glyphs[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace console
