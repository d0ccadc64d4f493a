// A triangle from one of its other measures (area, perimeter, an altitude, a median, an angle
// bisector, the inradius or the circumradius) with two of its sides x, y, z and angles A, B, C:
// every triangle they fix, each given back as the third side or angle that, with the two typed,
// makes one of the one-triangle combinations (two sides and the angle between them, one side and
// two angles, three sides), so each goes through the same solution as a typed one.
//
// Side x faces C, y faces B, z faces A (index 0, 1, 2 for x, y, z and for A, B, C): the angle
// facing side i is angle 2 - i, and side i joins the other two angles.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "calculations/degree_trig.h"

namespace calculations {

enum class MeasureKind { area, perimeter, altitude, median, bisector, inradius, circumradius };

// A measure: the altitude onto and the median to side `of`; the bisector of angle `of`.
struct TriangleMeasure {
  MeasureKind kind = MeasureKind::area;
  int of = 0;
};

// A side (its length) or an angle (its degrees) of the triangle: typed, or worked out.
struct TrianglePart {
  bool angle = false;
  int index = 0;
  Degrees value = 0;
};

// Whether the measure and the two parts are tied whatever their values, so that they fix either
// no triangle or infinitely many: a side, the angle facing it and the circumradius (the side is
// twice the circumradius times the sine); a side, an angle at one of its ends and the altitude
// onto the other side at that angle (the altitude is the side times the sine).
bool measure_tied(TriangleMeasure measure, const TrianglePart& first, const TrianglePart& second);

// Every triangle the measure of `value` and the two parts fix, each as the third part to add:
// none for data that fit no triangle. Closed forms where there are some; otherwise every root of
// the free angle, each to the last bit. A tied question (measure_tied) gives none.
std::vector<TrianglePart> complete_from_measure(TriangleMeasure measure, double value,
                                                const TrianglePart& first,
                                                const TrianglePart& second);

}  // namespace calculations
