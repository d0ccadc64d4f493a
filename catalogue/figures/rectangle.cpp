// The rectangle: from two of its length, width, area and diagonal, or (`solve` only) its
// perimeter and one of them.
#include "records.h"

namespace catalogue::figures {
namespace {

constexpr std::string_view stars =
    "********************************************************************************";

// The angles lie between the diagonal and each side and together make 90°: a length of 4 and a
// width of 3 give 36.8699° and 53.1301°. Each has its own triple of fields, as both appear on the
// sheet.
const Sheet& sheet() {
  static const Sheet sheet{{
      title("                             RECTANGLE                "),
      text(stars),  // 80 characters: fills its row, the next line starts on the next row
      value("                      Length = ######.#### ", "length", &W::length),
      value("                       Width = ######.#### ", "width", &W::width),
      value("                        Area = ######.#### ", "area", &W::area),
      value("                    Diagonal = ######.#### ", "diagonal", &W::diagonal),
      value("                   Perimeter = ######.#### ", "perimeter", &W::perimeter),
      {RowKind::value,
       "             Angle 1 = ######.####   (### deg ## min ##.#### sec) ",
       {{"angle1", &W::diagonal_angle1, &W::diagonal_angle1_deg, &W::diagonal_angle1_min,
         &W::diagonal_angle1_sec, true}}},
      text("             [Angle formed by length & diagonal]"),
      {RowKind::value,
       "             Angle 2 = ######.####   (### deg ## min ##.#### sec) ",
       {{"angle2", &W::diagonal_angle2, &W::diagonal_angle2_deg, &W::diagonal_angle2_min,
         &W::diagonal_angle2_sec, true}}},
      text("             [Angle formed by width & diagonal]"),
      text(""),
      text(stars),
  }};
  return sheet;
}

}  // namespace

Figure rectangle() {
  // The address is taken once and shared by the six menu choices; the derived ones receive it
  // through `add`.
  const Sheet* rectangle = &sheet();
  Figure figure{
      "rectangle",
      "two of length, width, area, diagonal",
      Shape::rectangle,
      {{1, {&length, &width}, g::compute_rectangle_from_length_and_width, rectangle},
       {2, {&length, &diagonal}, g::compute_rectangle_from_length_and_diagonal, rectangle},
       {3, {&length, &area}, g::compute_rectangle_from_length_and_area, rectangle},
       {4, {&width, &diagonal}, g::compute_rectangle_from_width_and_diagonal, rectangle},
       {5, {&width, &area}, g::compute_rectangle_from_width_and_area, rectangle},
       {6, {&diagonal, &area}, g::compute_rectangle_from_area_and_diagonal, rectangle}}};
  // All four pairs come to slot 1, whose givens are length and width, so each derivation must
  // deliver both sides. The perimeter and the other given only serve to find them.
  add(figure, 1,
      {{{&perimeter, &length},
        [](W& w) {
          // A perimeter of 14 and a length of 4 leave 14 / 2 - 4 = 3 for the width. `store_sides`
          // writes both sides, the given one included.
          return store_sides(
              w, calculations::rectangle_from_perimeter_and_length(w.perimeter, w.length));
        }},
       {{&perimeter, &width},
        [](W& w) {
          // The mirror case: with the width given, the length is what remains of half the
          // perimeter.
          return store_sides(
              w, calculations::rectangle_from_perimeter_and_width(w.perimeter, w.width));
        }},
       {{&perimeter, &area},
        [](W& w) {
          // Neither side is given here, so nothing in the input says which is which; the working
          // below takes the longer one as the length.
          return store_sides(w,
                             calculations::rectangle_from_perimeter_and_area(w.perimeter, w.area));
        }},
       {{&perimeter, &diagonal}, [](W& w) {
          // Half the perimeter is the sum of the sides and the diagonal squared is the sum of
          // their squares, which together fix both sides.
          return store_sides(
              w, calculations::rectangle_from_perimeter_and_diagonal(w.perimeter, w.diagonal));
        }}});
  figure.steps = {
      // The longer side from the perimeter and the area, the perimeter and the diagonal, or the
      // area and the diagonal, as the roots of a quadratic.
      rule("length",
           [](In& in) {
             // The sides are the two roots around a quarter of the perimeter, and the plus sign
             // picks the longer: 3.5 + sqrt(12.25 - 12) = 4 for perimeter 14 and area 12. An area
             // above the square of that quarter has no real root, and equality means a square.
             return in("perimeter") / 4 + sqrt(square(in("perimeter") / 4) - in("area"));
           }),
      rule("length",
           [](In& in) {
             // Half the perimeter appears twice in the relation: with 7 and a diagonal of 5 the
             // length is (7 + sqrt(50 - 49)) / 2 = 4.
             const Expr half = in("perimeter") / 2;
             return (half + sqrt(2 * square(in("diagonal")) - square(half))) / 2;
           }),
      rule("length",
           [](In& in) {
             // The quadratic is in the square of the length, hence the outer root: a diagonal of 5
             // and an area of 12 give sqrt((25 + sqrt(625 - 576)) / 2) = 4. The inner root needs
             // the area to be at most half the diagonal squared.
             return sqrt((square(in("diagonal")) +
                          sqrt(power(in("diagonal"), 4) - 4 * square(in("area")))) /
                         2);
           }),
      rule("width", [](In& in) { return in("area") / in("length"); }),
      rule("width", [](In& in) { return in("perimeter") / 2 - in("length"); }),
      rule("length", [](In& in) { return in("perimeter") / 2 - in("width"); }),
      rule("width", [](In& in) { return sqrt(square(in("diagonal")) - square(in("length"))); }),
      rule("length", [](In& in) { return sqrt(square(in("diagonal")) - square(in("width"))); }),
      rule("length", [](In& in) { return in("area") / in("width"); }),
      rule("area", [](In& in) { return in("length") * in("width"); }),
      rule("diagonal", [](In& in) { return sqrt(square(in("length")) + square(in("width"))); }),
      rule("perimeter", [](In& in) { return 2 * in("length") + 2 * in("width"); }),
      rule("angle1", [](In& in) { return atan_deg(in("width") / in("length")); }),
      rule("angle2", [](In& in) { return right_angle() - in("angle1"); }),
  };
  return figure;
}

}  // namespace catalogue::figures
