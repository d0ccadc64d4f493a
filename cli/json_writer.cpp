#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "text/utf8.h"

namespace cli {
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
    default:
      out += "\\u00";
      out += hex_digits[c >> 4];
      out += hex_digits[c & 15];
  }
}

}  // namespace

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

void JsonWriter::key(std::string_view name, std::string_view suffix) {
  // The comma, the quoted name and the colon go out in one piece where they fit.
  char text[64];
  if (name.size() + suffix.size() + 4 > sizeof text) {
    before_value();
    out_ += '"';
    out_ += name;
    out_ += suffix;
    out_ += "\":";
    return;
  }
  char* at = text;
  if (after_value_) *at++ = ',';
  after_value_ = false;
  *at++ = '"';
  at = std::copy(name.begin(), name.end(), at);
  at = std::copy(suffix.begin(), suffix.end(), at);
  *at++ = '"';
  *at++ = ':';
  out_.append(text, static_cast<std::size_t>(at - text));
}

void JsonWriter::number(double value) {
  // The comma, the digits and a ".0" go out in one piece: a sheet is mostly numbers.
  char text[40];
  char* at = text;
  if (after_value_) *at++ = ',';
  after_value_ = true;
  char* const last = text + sizeof text;
  if (!std::isfinite(value)) {
    out_.append(text, static_cast<std::size_t>(at - text));
    out_ += "null";
    return;
  }
  // Whole numbers of up to 15 digits (an angle's degrees and minutes, most givens) are their
  // digits and ".0", as the shortest form has them, without its search.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    if (std::signbit(value)) *at++ = '-';
    at = std::to_chars(at, last, static_cast<long long>(std::fabs(value))).ptr;
    *at++ = '.';
    *at++ = '0';
  } else {
    char* const digits = at;
    at = std::to_chars(at, last, value).ptr;
    if (std::none_of(digits, at, [](char c) { return c == '.' || c == 'e'; })) {
      *at++ = '.';
      *at++ = '0';
    }
  }
  out_.append(text, static_cast<std::size_t>(at - text));
}

void JsonWriter::integer(long long value) {
  before_value();
  after_value_ = true;
  char digits[24];
  const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, static_cast<std::size_t>(end - digits));
}

namespace {

// Whether JSON text can hold the byte as it is: printable ASCII other than the quote and the
// backslash.
bool plain(unsigned char c) {
  return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

}  // namespace

void JsonWriter::string(std::string_view text) {
  before_value();
  after_value_ = true;
  out_ += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    // Plain bytes go out a run at a time.
    std::size_t run = at;
    while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
    out_.append(text.substr(at, run - at));
    at = run;
    if (at == text.size()) break;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      escape_into(out_, c);
      ++at;
      continue;
    }
    char32_t code_point = 0;
    const std::size_t length = text::utf8_sequence(text, at, code_point);
    if (length == 0) {
      out_ += "\xEF\xBF\xBD";  // U+FFFD for a byte that begins no UTF-8 character
      ++at;
    } else {
      out_.append(text.substr(at, length));
      at += length;
    }
  }
  out_ += '"';
}

}  // namespace cli
