// Code page 437, the character set of the screen model, and its Unicode glyphs.
#pragma once

#include <string>
#include <string_view>

namespace console {

// The Unicode code point that code page 437 code `code` shows.
char32_t cp437_to_unicode(unsigned char code);

// The code page 437 code for a code point, or '?' when the code page has no such glyph.
unsigned char unicode_to_cp437(char32_t code_point);

// Decodes UTF-8 text to code page 437 codes, one per character; malformed bytes become '?'.
std::string to_cp437(std::string_view utf8);
// The same into `codes`, replacing what it held (so one buffer can serve every call).
void to_cp437(std::string_view utf8, std::string& codes);

// Encodes code page 437 codes as UTF-8.
std::string from_cp437(std::string_view codes);

// Appends the UTF-8 encoding of one code point.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace console
