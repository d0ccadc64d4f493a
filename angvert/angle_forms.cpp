#include "angvert/angle_forms.h"

#include "entry/angle_entry.h"
#include "entry/degrees.h"

namespace angvert {

AngleForms from_degrees(double degrees, double pi) {
  AngleForms forms;
  forms.degrees = degrees;
  entry::split_degrees(degrees, forms.whole_degrees, forms.minutes, forms.seconds);
  forms.radians = degrees * pi / 180;
  return forms;
}

AngleForms from_triple(double degrees, double minutes, double seconds, double pi) {
  AngleForms forms;
  forms.degrees = entry::triple_degrees(degrees, minutes, seconds);
  forms.whole_degrees = degrees;
  forms.minutes = minutes;
  forms.seconds = seconds;
  forms.radians = forms.degrees * pi / 180;
  return forms;
}

AngleForms from_radians(double radians, double pi) {
  AngleForms forms = from_degrees(radians * 180 / pi, pi);
  forms.radians = radians;
  return forms;
}

}  // namespace angvert
