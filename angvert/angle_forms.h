// One angle in the three forms the converter shows, worked out from whichever form was given.
#pragma once

namespace angvert {

struct AngleForms {
  double degrees = 0;  // decimal degrees
  double whole_degrees = 0;
  double minutes = 0;
  double seconds = 0;
  double radians = 0;
};

// `pi` is the worksheet's circle constant. The given form is kept as it was typed; the others
// are computed from it, the triple through split_degrees (so seconds that would show as 60
// carry into the minutes).
AngleForms from_degrees(double degrees, double pi);
AngleForms from_triple(double degrees, double minutes, double seconds, double pi);
AngleForms from_radians(double radians, double pi);

}  // namespace angvert
