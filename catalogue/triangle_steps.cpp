#include "catalogue/triangle_steps.h"

#include <array>
#include <cmath>
#include <string>

#include "catalogue/working.h"
#include "worksheet/reason_text.h"

namespace catalogue {
namespace {

using working::Expr;

// x joins A and B and faces C, y joins A and C and faces B, z joins B and C and faces A.
// Each corner with the names of what belongs to it and to the side facing it.
struct Corner {
  std::string_view angle;                                // "A"
  std::string_view facing;                               // the side facing it, "z"
  std::string_view sides[2];                             // the sides meeting there, "x" and "y"
  std::string_view bisector, radians, altitude, median;  // of the angle, and onto its facing side
};

constexpr std::array<Corner, 3> corners = {{
    {"A", "z", {"x", "y"}, "bisector_A", "A_rad", "altitude_z", "median_z"},
    {"B", "y", {"x", "z"}, "bisector_B", "B_rad", "altitude_y", "median_y"},
    {"C", "x", {"y", "z"}, "bisector_C", "C_rad", "altitude_x", "median_x"},
}};

std::string_view third_side(std::string_view one, std::string_view other) {
  for (std::string_view side : {"x", "y", "z"}) {
    if (side != one && side != other) return side;
  }
  return "x";
}

// A number of a note as the sheet rounds it, as every worked step shows its numbers.
std::string shown(double value) {
  return working::shown_number(value);
}

// Two sides and an angle facing one: the angle, the side next to it and the side facing it, as
// given; the missing side is the third.
struct SideSideAngle {
  const Corner* corner = nullptr;
  std::string_view next;
};

bool side_side_angle(StepInputs& in, SideSideAngle& found) {
  for (const Corner& c : corners) {
    if (!in.given(c.angle) || !in.given(c.facing)) continue;
    for (std::string_view next : c.sides) {
      if (in.given(next)) {
        found = {&c, next};
        return true;
      }
    }
  }
  return false;
}

// The measures a triangle may be given by besides its parts.
constexpr std::string_view measures[] = {
    "area",     "perimeter",  "altitude_x", "altitude_y", "altitude_z", "median_x",    "median_y",
    "median_z", "bisector_A", "bisector_B", "bisector_C", "inradius",   "circumradius"};

// With a measure and two parts given, the part found from them: the one that makes the three
// sides, two sides and the angle between them, or a side and two angles, so that what follows is
// one triangle's working.
std::string_view part_found(StepInputs& in) {
  bool measure = false;
  for (std::string_view m : measures) measure = measure || in.given(m);
  if (!measure) return {};
  std::vector<std::string_view> sides, angles;
  for (std::string_view side : {"x", "y", "z"}) {
    if (in.given(side)) sides.push_back(side);
  }
  for (const Corner& c : corners) {
    if (in.given(c.angle)) angles.push_back(c.angle);
  }
  if (sides.size() == 2) return third_side(sides[0], sides[1]);
  if (angles.size() == 2) {
    for (const Corner& c : corners) {
      if (c.angle != angles[0] && c.angle != angles[1]) return c.facing;
    }
  }
  if (sides.size() == 1 && angles.size() == 1) {
    for (const Corner& c : corners) {
      if (c.angle != angles[0]) continue;
      if (c.facing == sides[0]) {
        // The side faces the angle: another angle makes a side and two angles.
        return c.angle == "A" ? "B" : "A";
      }
      // The angle is at an end of the side: the other side there.
      return c.sides[0] == sides[0] ? c.sides[1] : c.sides[0];
    }
  }
  return {};
}

void add_rules(std::vector<StepRule>& rules) {
  // From a measure and two parts, the third part: a closed form or a search for the value
  // whose triangle has that measure.
  for (std::string_view part : {"x", "y", "z", "A", "B", "C"}) {
    rules.push_back({part, {}, [part](StepInputs& in) -> std::string {
                       if (part_found(in) != part) {
                         in.not_applicable();
                         return {};
                       }
                       std::string givens;
                       for (std::string_view name : {"x", "y", "z", "A", "B", "C"}) {
                         if (!in.given(name)) continue;
                         givens += (givens.empty() ? "" : " and ") + std::string(name) + " = " +
                                   working::shown_number(in.value(name)) +
                                   (name.size() == 1 && name[0] <= 'C' ? "°" : "");
                       }
                       for (std::string_view m : measures) {
                         if (!in.given(m)) continue;
                         return "the " +
                                std::string(part == "A" || part == "B" || part == "C" ? "angle"
                                                                                      : "side") +
                                " that, with " + givens + ", gives " + std::string(m) + " = " +
                                working::shown_number(in.value(m)) +
                                " (a closed form where there is one, else a root search)";
                       }
                       return {};
                     }});
  }
  // From the corners, each side the distance between its ends.
  for (const Corner& c : corners) {
    rules.push_back({c.facing, [&c](StepInputs& in) -> Expr {
                       std::string ends[2];
                       int found = 0;
                       for (const Corner& other : corners) {
                         if (&other != &c) ends[found++] = std::string(other.angle);
                       }
                       return working::sqrt(
                           working::square(in(ends[0] + "_x") - in(ends[1] + "_x")) +
                           working::square(in(ends[0] + "_y") - in(ends[1] + "_y")));
                     }});
  }
  // A missing side from two sides and the angle facing one: first how many triangles fit.
  rules.push_back({"", {}, [](StepInputs& in) -> std::string {
                     SideSideAngle s;
                     if (!side_side_angle(in, s)) {
                       in.not_applicable();
                       return {};
                     }
                     const std::string a(s.corner->angle), f(s.corner->facing), n(s.next);
                     const double angle = in.value(a), facing = in.value(f), next = in.value(n);
                     const double height = next * std::sin(angle * std::acos(-1.0) / 180);
                     const std::string reach = n + "·sin " + a + " = " + shown(height);
                     if (angle >= 90) {
                       return "one triangle: " + a + " = " + shown(angle) + "° is not acute and " +
                              f + " = " + shown(facing) + " is longer than " + n + " = " +
                              shown(next);
                     }
                     if (facing >= next) {
                       return "one triangle: " + f + " = " + shown(facing) +
                              " is not shorter than " + n + " = " + shown(next);
                     }
                     return in.solutions() == 2
                                ? "two triangles: " + reach + " < " + f + " = " + shown(facing) +
                                      " < " + n + " = " + shown(next)
                                : "one right triangle: " + f + " = " + shown(facing) +
                                      " just reaches, as far as " + reach;
                   }});
  for (std::string_view missing : {"x", "y", "z"}) {
    rules.push_back(
        {missing, [missing](StepInputs& in) -> Expr {
           SideSideAngle s;
           if (!side_side_angle(in, s) || third_side(s.corner->facing, s.next) != missing) {
             in.not_applicable();
             return {};
           }
           const Expr n = in(s.next), f = in(s.corner->facing), a = in(s.corner->angle);
           const Expr projection = n * working::cos_deg(a);
           const Expr gap =
               working::sqrt(working::square(f) - working::square(n * working::sin_deg(a)));
           return in.solution() == 0 ? projection + gap : projection - gap;
         }});
  }
  // The third angle, the rest to 180 degrees.
  for (const Corner& c : corners) {
    rules.push_back({c.angle, [&c](StepInputs& in) -> Expr {
                       Expr rest = working::quantity("180°", 180, true);
                       for (const Corner& other : corners) {
                         if (&other != &c) rest = rest - in(other.angle);
                       }
                       return rest;
                     }});
  }
  // An angle from the three sides, by the law of cosines.
  for (const Corner& c : corners) {
    rules.push_back({c.angle, [&c](StepInputs& in) -> Expr {
                       const Expr p = in(c.sides[0]), q = in(c.sides[1]), o = in(c.facing);
                       return working::acos_deg(
                           (working::square(p) + working::square(q) - working::square(o)) /
                           (2 * p * q));
                     }});
  }
  // The side facing an angle from the two sides meeting there, by the law of cosines.
  for (const Corner& c : corners) {
    rules.push_back({c.facing, [&c](StepInputs& in) -> Expr {
                       const Expr p = in(c.sides[0]), q = in(c.sides[1]), a = in(c.angle);
                       return working::sqrt(working::square(p) + working::square(q) -
                                            2 * p * q * working::cos_deg(a));
                     }});
  }
  // A side from another and the angles facing both, by the law of sines.
  for (const Corner& c : corners) {
    for (const Corner& from : corners) {
      if (&from == &c) continue;
      rules.push_back({c.facing, [&c, &from](StepInputs& in) -> Expr {
                         return in(from.facing) * working::sin_deg(in(c.angle)) /
                                working::sin_deg(in(from.angle));
                       }});
    }
  }
  // The area: Heron's from three given sides, else half of two sides and the sine between.
  rules.push_back({"area",
                   [](StepInputs& in) -> Expr {
                     const Expr x = in("x"), y = in("y"), z = in("z");
                     return working::sqrt((x + y + z) * (y + z - x) * (x + z - y) * (x + y - z)) /
                            4;
                   },
                   {},
                   true});
  for (const Corner& c : corners) {
    rules.push_back({"area", [&c](StepInputs& in) -> Expr {
                       return in(c.sides[0]) * in(c.sides[1]) * working::sin_deg(in(c.angle)) / 2;
                     }});
  }
  rules.push_back({"perimeter", [](StepInputs& in) { return in("x") + in("y") + in("z"); }});
  // The full solution.
  // The altitudes and medians onto x, y and z.
  for (std::size_t i = corners.size(); i-- > 0;) {
    const Corner& c = corners[i];
    rules.push_back({c.altitude, [&c](StepInputs& in) { return 2 * in("area") / in(c.facing); }});
  }
  for (std::size_t i = corners.size(); i-- > 0;) {
    const Corner& c = corners[i];
    rules.push_back({c.median, [&c](StepInputs& in) {
                       const Expr p = in(c.sides[0]), q = in(c.sides[1]), o = in(c.facing);
                       return working::sqrt(2 * working::square(p) + 2 * working::square(q) -
                                            working::square(o)) /
                              2;
                     }});
  }
  for (const Corner& c : corners) {
    rules.push_back({c.bisector, [&c](StepInputs& in) {
                       const Expr p = in(c.sides[0]), q = in(c.sides[1]);
                       return 2 * p * q * working::cos_deg(in(c.angle) / 2) / (p + q);
                     }});
  }
  rules.push_back(
      {"inradius", [](StepInputs& in) { return 2 * in("area") / (in("x") + in("y") + in("z")); }});
  rules.push_back({"circumradius", [](StepInputs& in) -> Expr {
                     if (in.value("area") == 0) in.not_applicable();
                     return in("x") * in("y") * in("z") / (4 * in("area"));
                   }});
  rules.push_back({"circumradius", {}, [](StepInputs& in) -> std::string {
                     if (in.value("area") != 0) in.not_applicable();
                     return "no circle passes through the corners: with area = 0 they lie on "
                            "one line";
                   }});
  for (const Corner& c : corners) {
    rules.push_back(
        {c.radians, [&c](StepInputs& in) { return in(c.angle) * working::pi() / 180; }});
  }
  // The corners, B at the origin and C along the x axis unless they were given, and the
  // centres.
  rules.push_back({"A_xy", {}, [](StepInputs& in) -> std::string {
                     return "A above BC: A = (x·cos B, x·sin B) = " + in.word("A_xy");
                   }});
  rules.push_back({"B_xy", {}, [](StepInputs& in) -> std::string {
                     return "B at the origin: B = " + in.word("B_xy");
                   }});
  rules.push_back({"C_xy", {}, [](StepInputs& in) -> std::string {
                     return "C along the x axis: C = (z, 0) = " + in.word("C_xy");
                   }});
  rules.push_back({"centroid", {}, [](StepInputs& in) -> std::string {
                     return "where the medians meet: (A + B + C) / 3 = " + in.word("centroid");
                   }});
  rules.push_back({"incenter", {}, [](StepInputs& in) -> std::string {
                     return "where the bisectors meet: (z·A + y·B + x·C) / (x + y + z) = " +
                            in.word("incenter");
                   }});
  rules.push_back({"circumcenter", {}, [](StepInputs& in) -> std::string {
                     if (in.value("area") == 0) {
                       return "none: with area = 0 the corners lie on one line";
                     }
                     return "where the sides' perpendicular bisectors meet, circumradius from "
                            "each corner: " +
                            in.word("circumcenter");
                   }});
  rules.push_back({"orthocenter", {}, [](StepInputs& in) -> std::string {
                     return "where the altitudes meet: A + B + C − 2·circumcenter = " +
                            in.word("orthocenter");
                   }});
  rules.push_back({"kind", {}, [](StepInputs& in) -> std::string {
                     const Corner* largest = &corners[0];
                     for (const Corner& c : corners) {
                       if (in.value(c.angle) > in.value(largest->angle)) largest = &c;
                     }
                     const std::string word = in.word("kind");
                     const std::string angle = std::string(largest->angle) + " = " +
                                               working::shown_number(in.value(largest->angle)) +
                                               "°";
                     if (word == "right") return "right: the largest angle, " + angle + ", is 90°";
                     if (word == "obtuse") {
                       return "obtuse: the largest angle, " + angle + ", is more than 90°";
                     }
                     return "acute: the largest angle, " + angle + ", is less than 90°";
                   }});
  rules.push_back({"sides_kind", {}, [](StepInputs& in) -> std::string {
                     const std::string sides = "x = " + working::shown_number(in.value("x")) +
                                               ", y = " + working::shown_number(in.value("y")) +
                                               ", z = " + working::shown_number(in.value("z"));
                     const std::string word = in.word("sides_kind");
                     if (word == "equilateral")
                       return "equilateral: all three sides equal, " + sides;
                     if (word == "isosceles") return "isosceles: two sides equal, " + sides;
                     return "scalene: no two sides equal, " + sides;
                   }});
}

}  // namespace

const std::vector<StepRule>& triangle_step_rules() {
  static const std::vector<StepRule> rules = [] {
    std::vector<StepRule> r;
    add_rules(r);
    return r;
  }();
  return rules;
}

}  // namespace catalogue
