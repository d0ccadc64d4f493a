// One angle in the three forms the converter shows, worked out from whichever form was given.
#pragma once

namespace angvert {

struct AngleForms {
  double degrees = 0;  // decimal degrees
  double whole_degrees = 0;
  double minutes = 0;
  double seconds = 0;
  double radians = 0;
  // Below zero: the decimal degrees and the radians are negative, and the triple is the size's,
  // shown after a minus sign.
  bool negative = false;
};

// `pi` is the worksheet's circle constant. The given decimal degrees or radians are kept as they
// were typed, the others computed from them. The triple, given or computed, is the one the sheet
// shows: seconds that would print as 60.0000 carry into the minutes, and 60 minutes into the
// degrees.
AngleForms from_degrees(double degrees, double pi);
AngleForms from_triple(double degrees, double minutes, double seconds, double pi);
AngleForms from_radians(double radians, double pi);

}  // namespace angvert
