#include "angle_argument.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "catalogue/typed_text.h"
#include "format/number_format.h"
#include "text/messages.h"
#include "units/exact.h"
#include "worksheet/arithmetic.h"

namespace angvert {
namespace {

using catalogue::all_digits;
using catalogue::is_decimal;

bool is_whole(std::string_view text) {
  return !text.empty() && all_digits(text);
}

// The value of decimal text; false when it is too large for a double.
bool value_of(std::string_view text, double& value) {
  // from_chars leaves the value alone on a range error, hence the zero first. It also stops
  // without complaint at a character it cannot use, so callers check the shape of the text
  // beforehand.
  value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// A decimal with an optional exponent ("12.5", "1e1", "2.5E-3"), as solve takes it, into
// `value`, the double nearest to it: infinite beyond the doubles, 0 below them. False for any
// other text.
bool read_decimal(std::string_view text, double& value) {
  units::Exact exact;
  if (units::read_exact(text, exact)) {
    value = units::nearest(exact, 1);
    return true;
  }
  // An exponent too large to write out: infinite, or 0 when it is negative.
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string_view::npos || !is_decimal(text.substr(0, e))) return false;
  std::string_view power = text.substr(e + 1);
  const bool negative = power.starts_with('-');
  if (negative || power.starts_with('+')) power.remove_prefix(1);
  if (!is_whole(power)) return false;
  const bool zero = text.substr(0, e).find_first_of("123456789") == std::string_view::npos;
  value = negative || zero ? 0.0 : HUGE_VAL;
  return true;
}

constexpr std::string_view radians_unit = "rad";
constexpr std::string_view degrees_unit = "deg";

std::string not_an_angle(std::string_view text) {
  return "not an angle: " + text::quoted(text) +
         " (decimal degrees 12.3456 or 1.2e1, degrees, minutes and seconds 12:20:44.16 or "
         "12d20m44.16s, each with deg after it or without, or radians 0.2155rad)";
}

// A triple, degrees, minutes and seconds, from `text`; `typed` is the whole argument, for
// messages.
std::string read_triple(std::string_view text, std::string_view typed, double pi,
                        AngleForms& forms) {
  catalogue::TripleText parts;
  const bool split = catalogue::split_triple_text(text, parts);
  if (!split || !is_whole(parts.degrees) || !is_whole(parts.minutes) ||
      !is_decimal(parts.seconds)) {
    return not_an_angle(typed);
  }
  double degrees = 0, minutes = 0, seconds = 0;
  if (!value_of(parts.degrees, degrees) || !value_of(parts.minutes, minutes) ||
      !value_of(parts.seconds, seconds)) {
    return "too large: " + text::quoted(typed);
  }
  // The converter's own checks on a typed triple.
  if (degrees == 0 && minutes == 0 && seconds == 0) {
    return "the angle cannot be zero: " + text::quoted(typed);
  }
  if (minutes >= 60 || seconds >= 60) {
    return "minutes and seconds must be below 60: " + text::quoted(typed);
  }
  forms = from_triple(degrees, minutes, seconds, pi);
  return "";
}

// An angle without its sign, from `text`; `typed` is the whole argument, for messages.
std::string read_unsigned(std::string_view text, std::string_view typed, double pi,
                          AngleForms& forms) {
  double value = 0;
  if (text.ends_with(radians_unit)) {
    if (!read_decimal(text.substr(0, text.size() - radians_unit.size()), value)) {
      return not_an_angle(typed);
    }
    if (!std::isfinite(value)) return "too large: " + text::quoted(typed);
    forms = from_radians(value, pi);
    return "";
  }
  if (text.ends_with(degrees_unit)) text.remove_suffix(degrees_unit.size());
  if (read_decimal(text, value)) {
    if (!std::isfinite(value)) return "too large: " + text::quoted(typed);
    forms = from_degrees(value, pi);
    return "";
  }
  return read_triple(text, typed, pi, forms);
}

// Strips leading blanks: the sheet's fields are right-aligned in their width.
std::string left_aligned(const std::string& line) {
  // For a line of blanks the search gives npos, which substr would throw on; the minimum turns it
  // into the line's length and the result is empty.
  return line.substr(std::min(line.find_first_not_of(' '), line.size()));
}

}  // namespace

std::string read_angle_argument(std::string_view text, double pi, AngleForms& forms) {
  const bool negative = text.starts_with('-');
  if (const std::string refused = read_unsigned(text.substr(negative ? 1 : 0), text, pi, forms);
      !refused.empty()) {
    return refused;
  }
  // The size of the angle is worked out as for a positive one, and the sign put before it.
  if (negative && forms.degrees != 0) {
    forms.negative = true;
    forms.degrees = -forms.degrees;
    forms.radians = -forms.radians;
  }
  return "";
}

std::string angle_lines(const AngleForms& forms) {
  // The templates of the converter's sheet, each with its unit.
  // Each line is the size's, with the sign before it: -10 deg 30 min, not -11 deg 30 min.
  const std::string sign = forms.negative ? "-" : "";
  const double degrees[] = {std::fabs(forms.degrees)};
  const double triple[] = {forms.whole_degrees, forms.minutes, forms.seconds};
  const double radians[] = {std::fabs(forms.radians)};
  return sign + left_aligned(format::format_template("######.########## deg", degrees)) + "\n" +
         sign + left_aligned(format::format_template("###### deg ## min ##.#### sec", triple)) +
         "\n" + sign + left_aligned(format::format_template("######.########## rad", radians)) +
         "\n";
}

bool is_angle_argument(std::string_view argument) {
  if (!argument.starts_with('-')) return true;
  return argument.size() > 1 &&
         (std::isdigit(static_cast<unsigned char>(argument[1])) != 0 || argument[1] == '.');
}

int answer_angle_argument(std::string_view text, std::FILE* out, std::FILE* err) {
  AngleForms forms;
  // The constant is passed directly because start_up, which stores it in the worksheet, does not
  // run on this path.
  if (const std::string refused = read_angle_argument(text, worksheet::circle_constant(), forms);
      !refused.empty()) {
    text::report_error("angvert", refused, err);
    return 2;
  }
  const std::string lines = angle_lines(forms);
  // Cleared so that a failure below is not explained by an older error.
  errno = 0;
  const bool written = std::fwrite(lines.data(), 1, lines.size(), out) == lines.size();
  // The flush comes first because fwrite may only have filled the buffer, so a full disk can show
  // up here.
  if (std::fflush(out) == 0 && written && std::ferror(out) == 0) return 0;
  // A reader that went away (EPIPE where SIGPIPE is ignored) wants nothing more, not even why.
  const int error = errno;
  if (error != EPIPE) {
    text::report_error("angvert",
                       std::string("cannot write the output") +
                           (error != 0 ? std::string(": ") + std::strerror(error) : ""),
                       err);
  }
  return 1;
}

}  // namespace angvert
