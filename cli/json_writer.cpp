#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "text/utf8.h"

namespace cli {
namespace {

constexpr std::string_view hex_digits = "0123456789abcdef";

// The escape JSON requires for an ASCII byte that cannot stand as it is, into `at`.
char* escape_into(char* at, unsigned char c) {
  *at++ = '\\';
  switch (c) {
    case '"':
    case '\\':
      *at++ = static_cast<char>(c);
      return at;
    case '\n':
      *at++ = 'n';
      return at;
    case '\r':
      *at++ = 'r';
      return at;
    case '\t':
      *at++ = 't';
      return at;
    default:
      at = std::copy_n("u00", 3, at);
      *at++ = hex_digits[c >> 4];
      *at++ = hex_digits[c & 15];
      return at;
  }
}

// Whether JSON text can hold the byte as it is: printable ASCII other than the quote and the
// backslash.
bool plain(unsigned char c) {
  return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// The count of ten-thousandths of a magnitude below 1e10 that has at most four decimals (whole
// numbers, givens such as 2.5, seconds such as 30.5), or -1 when it has more. The count's
// decimal reads back as the magnitude (the division rounds correctly, as reading the decimal
// does), and as it has at most 14 significant digits, no other decimal of 15 digits or fewer
// does: it is the shortest form.
long long ten_thousandths(double magnitude) {
  const auto count = static_cast<long long>(magnitude * 10000 + 0.5);
  return static_cast<double>(count) / 10000 == magnitude ? count : -1;
}

// The count's decimal into `at`: the whole part, and the point with the decimals without the
// zeros at their end, or ".0" for a whole number. The end of the text.
char* write_ten_thousandths(long long count, char* at) {
  at = std::to_chars(at, at + 12, count / 10000).ptr;
  auto decimals = static_cast<int>(count % 10000);
  *at++ = '.';
  if (decimals == 0) {
    *at++ = '0';
    return at;
  }
  int shown = 4;
  for (; decimals % 10 == 0; decimals /= 10) --shown;
  for (int i = shown - 1; i >= 0; --i, decimals /= 10) {
    at[i] = static_cast<char>('0' + decimals % 10);
  }
  return at + shown;
}

}  // namespace

void JsonWriter::put(std::string_view text) {
  if (text.size() > piece) {
    flush();
    out_.append(text);
    return;
  }
  at_ = copy_to(room(text.size()), text);
}

void JsonWriter::long_key(std::string_view name, std::string_view suffix) {
  put(after_value_ ? ",\"" : "\"");
  put(name);
  put(suffix);
  put("\":");
  after_value_ = false;
}

void JsonWriter::number(double value) {
  // The comma, the digits and a ".0": at most 28 bytes.
  char* at = room(piece);
  char* const last = at + piece;
  if (after_value_) *at++ = ',';
  after_value_ = true;
  if (!std::isfinite(value)) {
    at_ = copy_to(at, "null");
    return;
  }
  const double magnitude = std::fabs(value);
  if (magnitude < 1e10) {
    // A value of at most four decimals is written from its count, without the shortest form's
    // search, as to_chars would write it: whole numbers as their digits and ".0" (as the
    // shortest form has them), fractions in fixed notation, which is the shorter one from 0.001
    // on (at 0.001 both take five characters and fixed wins the tie). 0.0001 to 0.0009 are
    // shorter in the exponent form ("1e-04").
    if (const long long count = ten_thousandths(magnitude); count >= 10 || count == 0) {
      if (std::signbit(value)) *at++ = '-';  // -0.0 too
      at = write_ten_thousandths(count, at);
    } else {
      // A fraction's shortest form always has a point or an exponent: digits alone would read
      // back as a whole number.
      at = std::to_chars(at, last, value).ptr;
    }
  } else if (magnitude < 1e15) {
    // Below 1e15 the conversion to a whole count is exact for a whole number, and the test
    // costs less than std::trunc.
    const auto whole = static_cast<long long>(magnitude);
    if (magnitude == static_cast<double>(whole)) {
      if (value < 0) *at++ = '-';
      at = std::to_chars(at, last, whole).ptr;
      at = copy_to(at, ".0");
    } else {
      at = std::to_chars(at, last, value).ptr;
    }
  } else {
    // A large whole number may come out as bare digits (9007199254740992), shorter than its
    // exponent form.
    char* const digits = at;
    at = std::to_chars(at, last, value).ptr;
    if (std::none_of(digits, at, [](char c) { return c == '.' || c == 'e'; })) {
      at = copy_to(at, ".0");
    }
  }
  at_ = at;
}

void JsonWriter::integer(long long value) {
  char* at = room(piece);
  if (after_value_) *at++ = ',';
  after_value_ = true;
  at_ = std::to_chars(at, at + piece - 1, value).ptr;
}

void JsonWriter::string(std::string_view text) {
  // Our own words ("triangle", "obtuse") are short and plain: one piece, without the search.
  if (text.size() + 3 <= piece && std::all_of(text.begin(), text.end(), [](char c) {
        return plain(static_cast<unsigned char>(c));
      })) {
    char* at = room(piece);
    if (after_value_) *at++ = ',';
    after_value_ = true;
    *at++ = '"';
    at = copy_to(at, text);
    *at++ = '"';
    at_ = at;
    return;
  }
  put(after_value_ ? ",\"" : "\"");
  after_value_ = true;
  std::size_t at = 0;
  while (at < text.size()) {
    // Plain bytes go out a run at a time.
    std::size_t run = at;
    while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
    put(text.substr(at, run - at));
    at = run;
    if (at == text.size()) break;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      char*& to = room(6);
      to = escape_into(to, c);
      ++at;
      continue;
    }
    char32_t code_point = 0;
    const std::size_t length = text::utf8_sequence(text, at, code_point);
    if (length == 0) {
      put("\xEF\xBF\xBD");  // U+FFFD for a byte that begins no UTF-8 character
      ++at;
    } else {
      put(text.substr(at, length));
      at += length;
    }
  }
  put("\"");
}

}  // namespace cli
