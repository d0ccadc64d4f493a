// The circle: from one of its diameter, radius, area and circumference.
#include "records.h"

namespace catalogue::figures {
namespace {

// Sets up the circle so that a single known quantity yields the others. Each menu choice has its
// own given and its own calculation, and they all end in the same sheet, whose rows read the
// worksheet.
const Sheet& sheet() {
  // Static because the choices keep this sheet's address, which has to outlive the call.
  static const Sheet sheet{{
      title("                             Circle                         "),
      value("                    Radius   =   ######.####                 ", "radius", &W::radius),
      value("                  Diameter   =   ######.####                 ", "diameter",
            &W::diameter),
      value("                      Area   =   ######.####                 ", "area", &W::area),
      value("             Circumference   =   ######.####                 ", "circumference",
            &W::circumference),
      text(""),
  }};
  return sheet;
}

}  // namespace

Figure circle() {
  Figure figure{"circle",
                "one of diameter, radius, area, circumference",
                Shape::circle,
                {{1, {&diameter}, g::compute_circle_from_diameter, &sheet()},
                 {2, {&radius}, g::compute_circle_from_radius, &sheet()},
                 {3, {&area}, g::compute_circle_from_area, &sheet()},
                 {4, {&circumference}, g::compute_circle_from_circumference, &sheet()}}};
  // Radius and diameter have two rules each, for different starting points. The order lets one
  // pass serve any of the four givens: circumference 31.416 gives diameter 10, then radius 5, then
  // area 78.54.
  figure.steps = {
      rule("diameter", [](In& in) { return in("circumference") / pi(); }),
      rule("radius", [](In& in) { return in("diameter") / 2; }),
      rule("radius", [](In& in) { return sqrt(in("area") / pi()); }),
      rule("diameter", [](In& in) { return 2 * in("radius"); }),
      rule("area", [](In& in) { return pi() * square(in("radius")); }),
      rule("circumference", [](In& in) { return pi() * in("diameter"); }),
  };
  return figure;
}

}  // namespace catalogue::figures
