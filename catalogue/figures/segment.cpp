// A circular segment, the part of a circle a chord cuts off, which only `solve` takes: from its
// chord and height, or its radius and its chord (the smaller segment) or its height.
#include "records.h"

namespace catalogue::figures {
namespace {

const Sheet& sheet() {
  static const Sheet sheet{{
      title("                              Circular Segment                  "),
      value("                              Radius  =   ######.####     ", "radius", &W::radius),
      value("                               Chord  =   ######.####     ", "chord",
            &W::chord_length),
      value("                              Height  =   ######.####     ", "height", &W::height),
      {RowKind::value,
       "                       Central Angle  =   ### deg ## min ##.#### sec   ",
       {central_angle()}},
      value("                       Length of Arc  =   ######.####     ", "arc", &W::s),
      value("                     Area of Segment  =   ######.####     ", "area", &W::area),
  }};
  return sheet;
}

}  // namespace

Figure segment() {
  Figure figure{
      "segment",
      "chord and height",
      Shape::segment,
      {{0, {&chord, &unprompted_height}, g::compute_segment_from_chord_and_height, &sheet()}}};
  figure.solve_only = true;
  // The typed radius stays as typed: the calculation takes it with the derived chord or height.
  add(figure, 0,
      {{{&unprompted_radius, &chord},
        [](W& w) {
          return store(w.height, calculations::segment_height_from_chord(w.chord_length, w.radius));
        },
        worksheet::no_figure,
        g::compute_segment_shape},
       {{&unprompted_radius, &unprompted_height},
        [](W& w) {
          return store(w.chord_length, calculations::segment_chord_from_height(w.height, w.radius));
        },
        worksheet::no_figure,
        g::compute_segment_shape}});
  figure.steps = {
      rule("radius",
           [](In& in) {
             return (square(in("chord") / 2) + square(in("height"))) / (2 * in("height"));
           }),
      rule("height",
           [](In& in) {
             return in("radius") - sqrt(square(in("radius")) - square(in("chord") / 2));
           }),
      rule("chord",
           [](In& in) { return 2 * sqrt(in("height") * (2 * in("radius") - in("height"))); }),
      rule("angle",
           [](In& in) { return 2 * acos_deg((in("radius") - in("height")) / in("radius")); }),
      rule("arc", [](In& in) { return pi() * in("radius") * in("angle") / 180; }),
      rule("area",
           [](In& in) {
             return square(in("radius")) * (in("angle") * pi() / 180 - sin_deg(in("angle"))) / 2;
           }),
  };
  return figure;
}

}  // namespace catalogue::figures
