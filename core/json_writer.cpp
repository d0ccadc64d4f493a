/*
 * Appends JSON text to out_ piece by piece, with after_value_ carrying between calls whether the
 * next value or key needs a comma before it. Nesting is not checked here: the caller pairs the
 * begin and end calls and writes a key before each object member.
 */
#include "core/json_writer.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "console/utf8.h"

namespace core {
namespace {

constexpr std::string_view hex_digits = "0123456789abcdef";

void escape_into(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    // string() sends only bytes below 0x20 here, so two hex digits are enough: 0x1b ends in 1b.
    default:
      out += "\\u00";
      out += hex_digits[c >> 4];
      out += hex_digits[c & 15];
  }
}

}  // namespace

// Clearing the flag lets a container opened next start without a comma.
void JsonWriter::before_value() {
  if (after_value_) out_ += ',';
  after_value_ = false;
}

void JsonWriter::begin_object() {
  before_value();
  out_ += '{';
}

void JsonWriter::end_object() {
  out_ += '}';
  after_value_ = true;
}

void JsonWriter::begin_array() {
  before_value();
  out_ += '[';
}

void JsonWriter::end_array() {
  out_ += ']';
  after_value_ = true;
}

// string() leaves after_value_ set, which would put a comma after the colon, so it is cleared
// again for the member's value.
void JsonWriter::key(std::string_view name) {
  string(name);
  out_ += ':';
  after_value_ = false;
}

void JsonWriter::number(double value) {
  before_value();
  after_value_ = true;
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  char digits[32];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  const std::string_view text(digits, static_cast<std::size_t>(end.ptr - digits));
  out_ += text;
  // 3.0 is first written as "3" and becomes "3.0" here, while "1e+21" stays as it is.
  if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::string(std::string_view text) {
  before_value();
  after_value_ = true;
  out_ += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      if (c < 0x20 || c == '"' || c == '\\') {
        escape_into(out_, c);
      } else {
        out_ += static_cast<char>(c);
      }
      ++at;
      continue;
    }
    char32_t code_point = 0;
    const std::size_t length = console::utf8_sequence(text, at, code_point);
    if (length == 0) {
      out_ += "\xEF\xBF\xBD";  // U+FFFD for a byte that begins no UTF-8 character
      ++at;
    } else {
      out_ += text.substr(at, length);
      at += length;
    }
  }
  out_ += '"';
}

}  // namespace core
