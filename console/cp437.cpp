#include "console/cp437.h"

#include <array>
#include <unordered_map>

namespace console {
namespace {

constexpr std::array<char32_t, 256> glyphs = {
#include "console/cp437_table.inc"
};

const std::unordered_map<char32_t, unsigned char>& reverse_table() {
  static const auto table = [] {
    std::unordered_map<char32_t, unsigned char> map;
    for (int code = 0; code < 256; ++code)
      map.emplace(glyphs[code], static_cast<unsigned char>(code));
    // Control codes pass through as themselves (keys such as Esc, Enter, Backspace).
    for (char32_t c = 0; c < 32; ++c) map[c] = static_cast<unsigned char>(c);
    map[0x7f] = 0x7f;
    return map;
  }();
  return table;
}

// Decodes one UTF-8 sequence at `i`, advancing it; returns U+FFFD for malformed input.
char32_t decode_one(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xe0) == 0xc0) {
    extra = 1;
    cp = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2;
    cp = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return 0xfffd;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xc0) != 0x80) return 0xfffd;
    cp = (cp << 6) | (byte(i++) & 0x3f);
  }
  return cp;
}

}  // namespace

char32_t cp437_to_unicode(unsigned char code) {
  return glyphs[code];
}

unsigned char unicode_to_cp437(char32_t code_point) {
  const auto& table = reverse_table();
  const auto it = table.find(code_point);
  return it == table.end() ? static_cast<unsigned char>('?') : it->second;
}

std::string to_cp437(std::string_view utf8) {
  std::string codes;
  codes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();)
    codes.push_back(static_cast<char>(unicode_to_cp437(decode_one(utf8, i))));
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
