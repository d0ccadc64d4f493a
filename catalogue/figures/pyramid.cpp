// The right pyramid on a rectangular base (a roof, a tent), only `solve` takes: from the base's
// length and width and its height or its volume.
#include "records.h"

namespace catalogue::figures {
namespace {

// Each slant height is named after the base side its face stands on, not after the side used to
// work it out: the face on the length leans across half the width, and the other way round.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                                Pyramid"),
      value("                         Length  =  ######.####  ", "length", &W::length),
      value("                          Width  =  ######.####  ", "width", &W::width),
      value("                         Height  =  ######.####  ", "height", &W::height),
      value("                         Volume  =  ######.####  ", "volume", &W::volume),
      value("                   Lateral Edge  =  ######.####  ", "edge", &W::edge),
      value("         Slant Height on Length  =  ######.####  ", "slant_length", &W::slant_length),
      value("          Slant Height on Width  =  ######.####  ", "slant_width", &W::slant_width),
      value("                Lateral Surface  =  ######.####  ", "lateral_surface",
            &W::lateral_surface),
      value("                  Total Surface  =  ######.####  ", "total_surface",
            &W::total_surface),
  }};
  return sheet;
}

}  // namespace

// Length and width may be exchanged without changing the volume, the edge or the surfaces; only
// the two slant heights change places.
Figure pyramid() {
  Figure figure{"pyramid",
                "length, width and height",
                Shape::pyramid,
                {{0,
                  {&unprompted_length, &unprompted_width, &unprompted_height},
                  g::compute_pyramid,
                  &sheet()}}};
  figure.solve_only = true;
  // The volume is a third of the box around the pyramid, so a volume of 720 on a base of 18 by 10
  // gives a height of 3 * 720 / 180 = 12, and slot 0 goes on from there.
  add(figure, 0, {{{&unprompted_volume, &unprompted_length, &unprompted_width}, [](W& w) {
                     return store(w.height, calculations::pyramid_height_from_volume(
                                                w.volume, w.length, w.width));
                   }}});
  figure.steps = {
      rule("height", [](In& in) { return 3 * in("volume") / (in("length") * in("width")); }),
      rule("volume", [](In& in) { return in("length") * in("width") * in("height") / 3; }),
      rule("edge",
           [](In& in) {
             // The edge runs from the apex to a corner, which lies half the length and half the
             // width from the centre: sqrt(144 + 81 + 25) = 15.8114 for the same pyramid.
             return sqrt(square(in("height")) + square(in("length") / 2) + square(in("width") / 2));
           }),
      rule("slant_length",
           [](In& in) { return sqrt(square(in("height")) + square(in("width") / 2)); }),
      rule("slant_width",
           [](In& in) { return sqrt(square(in("height")) + square(in("length") / 2)); }),
      rule("lateral_surface",
           [](In& in) {
             // Opposite faces are equal, so the two halves of each pair of triangles make one full
             // product. With slant heights 13 and 15 this is 18 * 13 + 10 * 15 = 384, and the base
             // brings the total to 564.
             return in("length") * in("slant_length") + in("width") * in("slant_width");
           }),
      rule("total_surface",
           [](In& in) { return in("lateral_surface") + in("length") * in("width"); }),
  };
  return figure;
}

}  // namespace catalogue::figures
