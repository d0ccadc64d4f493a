#include "angvert/angle_forms.h"

#include "entry/angle_entry.h"
#include "format/number_format.h"
#include "geometry/degrees.h"

namespace angvert {
namespace {

// Carries what the sheet would print as 60 (seconds rounded to its decimals, whole minutes) into
// the next unit, deciding by the printer's own rounding so the two always agree. The seconds are
// below 60 and the minutes whole, so a carry leaves zero behind.
void carry_as_shown(AngleForms& forms) {
  if (format::shown_value(forms.seconds, seconds_decimals) >= 60) {
    forms.minutes += 1;
    forms.seconds = 0;
  }
  if (forms.minutes >= 60) {
    forms.whole_degrees += 1;
    forms.minutes = 0;
  }
}

}  // namespace

AngleForms from_degrees(double degrees, double pi) {
  AngleForms forms;
  forms.degrees = degrees;
  geometry::split_degrees_floored(degrees, forms.whole_degrees, forms.minutes, forms.seconds);
  carry_as_shown(forms);
  forms.radians = degrees * pi / 180;
  return forms;
}

AngleForms from_triple(double degrees, double minutes, double seconds, double pi) {
  AngleForms forms;
  forms.degrees = geometry::triple_degrees(degrees, minutes, seconds);
  forms.whole_degrees = degrees;
  forms.minutes = minutes;
  forms.seconds = seconds;
  carry_as_shown(forms);
  forms.radians = forms.degrees * pi / 180;
  return forms;
}

AngleForms from_radians(double radians, double pi) {
  AngleForms forms = from_degrees(radians * 180 / pi, pi);
  forms.radians = radians;
  return forms;
}

}  // namespace angvert
