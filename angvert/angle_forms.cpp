/*
 * Works out an angle's decimal degrees, triple and radians from whichever was given. Radians are
 * turned into degrees and go through from_degrees, and the triple is carried as shown on either
 * path.
 */
#include "angvert/angle_forms.h"

#include "calculations/degrees.h"
#include "dialogs/angle_entry.h"
#include "format/number_format.h"

namespace angvert {
AngleForms from_degrees(double degrees, double pi) {
  AngleForms forms;
  forms.degrees = degrees;
  calculations::split_degrees_floored(degrees, forms.whole_degrees, forms.minutes, forms.seconds);
  format::carry_as_shown(forms.whole_degrees, forms.minutes, forms.seconds);
  forms.radians = degrees * pi / 180;
  return forms;
}

AngleForms from_triple(double degrees, double minutes, double seconds, double pi) {
  AngleForms forms;
  forms.degrees = calculations::triple_degrees(degrees, minutes, seconds);
  forms.whole_degrees = degrees;
  forms.minutes = minutes;
  forms.seconds = seconds;
  format::carry_as_shown(forms.whole_degrees, forms.minutes, forms.seconds);
  forms.radians = forms.degrees * pi / 180;
  return forms;
}

AngleForms from_radians(double radians, double pi) {
  AngleForms forms = from_degrees(radians * 180 / pi, pi);
  // Puts back the radians as given: from_degrees has just recomputed them, and that round trip can
  // change the last digits.
  forms.radians = radians;
  return forms;
}

}  // namespace angvert
