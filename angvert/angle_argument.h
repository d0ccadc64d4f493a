// An angle given on the converter's command line (`angvert 12.3456`), answered in its three
// forms without a terminal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "angvert/angle_forms.h"

namespace angvert {

// Reads `text` as decimal degrees ("12.3456", "1.2e1"), as degrees, minutes and seconds
// ("12:20:44.16", "12:20", or "12d20m44.16s" with any of its parts), either with "deg" after it
// or without, or as radians ("0.2155rad", "2e-1rad"), as `figurometer solve` takes an angle; a
// minus sign may come first ("-10", "-12:30"). It fills `forms` by the converter's own
// conversions with the circle constant `pi`. Digits take at most one point, and whole degrees
// and minutes none; the triple is checked as the converter's degrees, minutes and seconds are
// (not zero, minutes and seconds below 60). Returns why the text is refused, or "" when it is
// taken.
std::string read_angle_argument(std::string_view text, double pi, AngleForms& forms);

// The three forms, one line each, as the converter's sheet prints them (decimal degrees and
// radians to ten decimals, the seconds to four), each followed by its unit; a negative angle's
// lines each begin with its minus sign.
std::string angle_lines(const AngleForms& forms);

// Whether `argument` is an angle rather than an option: it does not start with "-", or a digit
// or a point follows its "-" (-10, -.5).
bool is_angle_argument(std::string_view argument);

// The whole answer to `angvert VALUE`: the lines on `out` and status 0, or the refusal on
// `err` as "angvert: ..." and status 2; 1 when the output cannot be written.
int answer_angle_argument(std::string_view text, std::FILE* out, std::FILE* err);

}  // namespace angvert
