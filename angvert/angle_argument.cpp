/*
 * Recognises a typed angle by its shape, converts it to the three forms and prints them. The
 * shapes are tried in a fixed order: a "rad" ending, then a plain decimal, then a triple. Reading
 * and printing meet only in AngleForms, which a reader fills once its checks have passed. A
 * refusal travels back as the message itself, so an empty string means success, and the answering
 * function turns the outcome into an exit status.
 */
#include "angle_argument.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "catalogue/typed_text.h"
#include "format/number_format.h"
#include "text/command_line.h"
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

constexpr std::string_view radians_unit = "rad";

std::string not_an_angle(std::string_view text) {
  return "not an angle: " + text::quoted(text) +
         " (decimal degrees 12.3456, degrees, minutes and seconds 12:20:44.16 or 12d20m44.16s, "
         "or radians 0.2155rad)";
}

std::string read_triple(std::string_view text, double pi, AngleForms& forms) {
  catalogue::TripleText parts;
  const bool split = catalogue::split_triple_text(text, parts);
  if (!split || !is_whole(parts.degrees) || !is_whole(parts.minutes) ||
      !is_decimal(parts.seconds)) {
    return not_an_angle(text);
  }
  double degrees = 0, minutes = 0, seconds = 0;
  if (!value_of(parts.degrees, degrees) || !value_of(parts.minutes, minutes) ||
      !value_of(parts.seconds, seconds)) {
    return "too large: " + text::quoted(text);
  }
  // The converter's own checks on a typed triple.
  if (degrees == 0 && minutes == 0 && seconds == 0) {
    return "the angle cannot be zero: " + text::quoted(text);
  }
  // This tests the typed numbers, not the rounded ones: 12:20:60 is refused, while 12:20:59.99996
  // passes and from_triple carries it to 12 deg 21 min 0 sec.
  if (minutes >= 60 || seconds >= 60) {
    return "minutes and seconds must be below 60: " + text::quoted(text);
  }
  forms = from_triple(degrees, minutes, seconds, pi);
  return "";
}

// Strips leading blanks: the sheet's fields are right-aligned in their width.
std::string left_aligned(const std::string& line) {
  // For a line of blanks the search gives npos, which substr would throw on; the minimum turns it
  // into the line's length and the result is empty.
  return line.substr(std::min(line.find_first_not_of(' '), line.size()));
}

}  // namespace

std::string read_angle_argument(std::string_view text, double pi, AngleForms& forms) {
  double value = 0;
  if (text.ends_with(radians_unit)) {
    const std::string_view number = text.substr(0, text.size() - radians_unit.size());
    if (!is_decimal(number)) return not_an_angle(text);
    if (!value_of(number, value)) return "too large: " + text::quoted(text);
    forms = from_radians(value, pi);
    return "";
  }
  // Zero is taken here and in radians; only a typed triple is refused for it.
  if (is_decimal(text)) {
    if (!value_of(text, value)) return "too large: " + text::quoted(text);
    forms = from_degrees(value, pi);
    return "";
  }
  return read_triple(text, pi, forms);
}

std::string angle_lines(const AngleForms& forms) {
  // The templates of the converter's sheet, each with its unit.
  const double degrees[] = {forms.degrees};
  const double triple[] = {forms.whole_degrees, forms.minutes, forms.seconds};
  const double radians[] = {forms.radians};
  return left_aligned(format::format_template("######.########## deg", degrees)) + "\n" +
         left_aligned(format::format_template("###### deg ## min ##.#### sec", triple)) + "\n" +
         left_aligned(format::format_template("######.########## rad", radians)) + "\n";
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
