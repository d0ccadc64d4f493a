#include "calculations/side_side_angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calculations/degree_trig.h"
#include "calculations/degrees.h"
#include "calculations/three_sides.h"
#include "worksheet/reason_text.h"
#include "worksheet/worksheet.h"

namespace calculations {
namespace {

using worksheet::Worksheet;
using Quantity = double Worksheet::*;

// Where the arranged data come from: the given angle, the given side next to it and the given
// side facing it. All are read before any is written.
struct Arrangement {
  Quantity angle, next_side, facing_side;
};

constexpr std::array<Arrangement, arrangements> arranged_from = {{
    {&Worksheet::angle_a, &Worksheet::x, &Worksheet::z},
    {&Worksheet::angle_b, &Worksheet::z, &Worksheet::y},
    {&Worksheet::angle_c, &Worksheet::y, &Worksheet::x},
    {&Worksheet::angle_c, &Worksheet::z, &Worksheet::x},
    {&Worksheet::angle_b, &Worksheet::x, &Worksheet::y},
    {&Worksheet::angle_a, &Worksheet::y, &Worksheet::z},
}};

void arrange(int arrangement, Worksheet& w) {
  const Arrangement& from = arranged_from[arrangement - 1];
  const double angle = w.*from.angle;
  const double next = w.*from.next_side;
  const double facing = w.*from.facing_side;
  w.angle_a = angle;
  w.x = next;
  w.z = facing;
}

// What each row of the sheet shows, in the arranged names.
enum class Shown {
  arranged_x,
  arranged_z,
  missing_side,  // missing_side1, and missing_side2 in brackets
  typed_angle,   // the given angle's triple as typed
  angle_b,       // B1 and B2: between the arranged x and z
  angle_c,       // C1 and C2: between the missing side and the arranged z
};

// Side x, side y, side z, angle A, angle B, angle C for each arrangement.
using Mapping = std::array<Shown, 6>;
constexpr std::array<Mapping, arrangements> mappings = {{
    {Shown::arranged_x, Shown::missing_side, Shown::arranged_z, Shown::typed_angle, Shown::angle_b,
     Shown::angle_c},
    {Shown::missing_side, Shown::arranged_z, Shown::arranged_x, Shown::angle_c, Shown::typed_angle,
     Shown::angle_b},
    {Shown::arranged_z, Shown::arranged_x, Shown::missing_side, Shown::angle_b, Shown::angle_c,
     Shown::typed_angle},
    {Shown::arranged_z, Shown::missing_side, Shown::arranged_x, Shown::angle_c, Shown::angle_b,
     Shown::typed_angle},
    {Shown::arranged_x, Shown::arranged_z, Shown::missing_side, Shown::angle_b, Shown::typed_angle,
     Shown::angle_c},
    {Shown::missing_side, Shown::arranged_x, Shown::arranged_z, Shown::typed_angle, Shown::angle_c,
     Shown::angle_b},
}};

ShownAngle angle_of_degrees(double degrees) {
  ShownAngle t;
  t.degrees = degrees;
  split_degrees(t.degrees, t.whole_degrees, t.minutes, t.seconds);
  return t;
}

// The given angle as typed, by the row it is shown on (A, B or C); its decimal degrees are the
// ones its dialog wrote.
ShownAngle typed_angle(int angle_row, const Worksheet& w) {
  ShownAngle t;
  switch (angle_row) {
    case 0:
      t = {0, w.angle_a_deg, w.angle_a_min, w.angle_a_sec};
      break;
    case 1:
      t = {0, w.angle_b_deg, w.angle_b_min, w.angle_b_sec};
      break;
    default:
      t = {0, w.angle_c_deg, w.angle_c_min, w.angle_c_sec};
      break;
  }
  t.degrees = triple_degrees(t.whole_degrees, t.minutes, t.seconds);
  return t;
}

// The solved quadratic: both roots are in missing_side1 and missing_side2 of the worksheet.
struct Roots {
  Degrees degrees = 0;  // the given angle A
  double sine = 0;      // sin A
  double height = 0;    // x sin A: how far the end of x is from the line of the missing side
  double half_gap = 0;  // sqrt(z^2 - (x sin A)^2): half the distance between the roots
  // Why there is no root: the facing side does not reach the line of the missing side, or
  // faces a right or obtuse angle without being longer than the side next to it.
  enum class Missing { none, facing_too_short, facing_not_longer } missing = Missing::none;
};

// The angle between x and z (B) and the one between the missing side and z (C), in degrees,
// for each root: C from its tangent, sin C = x sin A / z and cos C = (y - x cos A) / z = +-half_gap
// / z, and B as the rest to 180 degrees. Near 0, 90 and 180 degrees neither loses its digits.
struct RootAngles {
  std::array<double, 2> b{}, c{};
};

RootAngles root_angles(const Roots& roots) {
  RootAngles angles;
  for (std::size_t t = 0; t < 2; ++t) {
    const double cosine_part = t == 0 ? roots.half_gap : -roots.half_gap;
    angles.c[t] = degrees_of(std::atan2(roots.height, cosine_part));
    angles.b[t] = std::max(0.0, rest_to_180(roots.degrees, angles.c[t]).degrees);
  }
  return angles;
}

// The sides and angles of both triangles under the names the user gave.
TwoSolutionValues named_values(int arrangement, const RootAngles& degrees, const Worksheet& w) {
  const Mapping& mapping = mappings[arrangement - 1];
  TwoSolutionValues v;
  v.second_triangle = w.missing_side2 > 0;
  for (int side = 0; side < 3; ++side) v.differs[side] = mapping[side] == Shown::missing_side;
  for (int angle = 0; angle < 3; ++angle) {
    v.differs[3 + angle] = mapping[3 + angle] != Shown::typed_angle;
  }
  const std::array<double, 2> missing = {w.missing_side1, w.missing_side2};
  for (std::size_t t = 0; t < 2; ++t) {
    TriangleValues& triangle = v.triangles[t];
    const ShownAngle b = angle_of_degrees(degrees.b[t]);
    const ShownAngle c = angle_of_degrees(degrees.c[t]);
    for (int side = 0; side < 3; ++side) {
      const Shown shown = mapping[side];
      triangle.sides[side] = shown == Shown::arranged_x   ? w.x
                             : shown == Shown::arranged_z ? w.z
                                                          : missing[t];
    }
    for (int angle = 0; angle < 3; ++angle) {
      const Shown shown = mapping[3 + angle];
      triangle.angles[angle] = shown == Shown::typed_angle ? typed_angle(angle, w)
                               : shown == Shown::angle_b   ? b
                                                           : c;
    }
  }
  return v;
}

// Each triangle's area, half of x times its missing side times sin A, and its perimeter; the
// second's only when it exists.
void add_areas(TwoSolutionValues& v, const Roots& roots, const Worksheet& w) {
  const std::array<double, 2> missing = {w.missing_side1, w.missing_side2};
  for (std::size_t t = 0; t < (v.second_triangle ? 2u : 1u); ++t) {
    v.triangles[t].area = 0.5 * w.x * missing[t] * roots.sine;
    v.triangles[t].perimeter = w.x + missing[t] + w.z;
  }
}

// The quarter discriminant z^2 - (x sin A)^2 as (z - x sin A)(z + x sin A), and how far rounding
// may have moved it. The difference is formed from the sine to about 32 digits, so it keeps its
// digits however close the facing side comes to reaching just as far as x sin A; a difference
// below the sine's own rounding is the tangent's 0.
struct Discriminant {
  double value, rounding;
};

Discriminant quarter_discriminant(double x, double z, Degrees angle) {
  const Degrees sine = sin_degrees_extended(angle);
  const double height = x * sine.high;
  const double reach = std::fma(-x, sine.high, z) - x * sine.low;
  constexpr double sine_rounding = 0x1p-100;
  return {reach * (z + height), sine_rounding * height * (z + height)};
}

// The roots of y^2 - 2 x cos A y + (x^2 - z^2) = 0, each formed without a difference that
// cancels: the root that adds the two parts, x cos A + half_gap, directly, and the other from
// the product of the roots, x^2 - z^2 = (x - z)(x + z). A discriminant 0 within its rounding is
// the tangent, one triangle; below that, the facing side does not reach. False, with
// data_error "yes", for data that admit no triangle.
bool solve_roots(Worksheet& w, Roots& roots) {
  w.angle_a = w.angle_a * w.pi / 180;
  const double x = w.x, z = w.z;
  roots.sine = sin_degrees(roots.degrees);
  const double cosine = cos_degrees(roots.degrees);
  roots.height = x * roots.sine;
  const Discriminant d = quarter_discriminant(x, z, roots.degrees);
  if (d.value < -d.rounding) {
    w.data_error = worksheet::DataError::yes;
    roots.missing = Roots::Missing::facing_too_short;
    return false;
  }
  const bool tangent = d.value <= d.rounding;
  roots.half_gap = tangent ? 0 : std::sqrt(d.value);
  const double projection = x * cosine;
  if (cosine > 0) {
    w.missing_side1 = projection + roots.half_gap;
    w.missing_side2 = tangent ? 0 : (x - z) * (x + z) / w.missing_side1;
  } else {
    // A right or obtuse angle: the larger root is (z^2 - x^2) / (half_gap - x cos A), positive
    // only for a facing side longer than the side next to the angle; the other root is below 0.
    const double denominator = roots.half_gap - projection;
    w.missing_side1 = denominator > 0 ? (z - x) * (z + x) / denominator : 0;
    w.missing_side2 = -w.missing_side1;
  }
  if (!(w.missing_side1 > 0) || !std::isfinite(w.missing_side1)) {
    w.data_error = worksheet::DataError::yes;
    roots.missing = Roots::Missing::facing_not_longer;
    return false;
  }
  return true;
}

// Why the arranged data admit no triangle, under the names the user gave them.
std::string no_root_reason(int arrangement, const Roots& roots, const Worksheet& w) {
  using worksheet::reason_number;
  const Arrangement& from = arranged_from[arrangement - 1];
  const std::string angle(triangle_name_of(from.angle));
  const std::string next(triangle_name_of(from.next_side));
  const std::string facing(triangle_name_of(from.facing_side));
  const std::string degrees = reason_number(roots.degrees.high) + "°";
  switch (roots.missing) {
    case Roots::Missing::facing_too_short:
      return "no triangle: " + facing + " = " + reason_number(w.z, roots.height) +
             ", the side facing " + angle + ", is shorter than " + next + "·sin " + angle + " = " +
             reason_number(roots.height, w.z);
    case Roots::Missing::facing_not_longer:
      if (roots.degrees.high >= 90) {
        return "no triangle: " + angle + " = " + degrees + " is not acute, so " + facing +
               ", the side facing it, must be longer than " + next + " = " +
               reason_number(w.x, w.z) + ", and it is " + reason_number(w.z, w.x);
      }
      break;
    case Roots::Missing::none:
      break;
  }
  return "no triangle: the missing side comes to " + reason_number(w.missing_side1) + " for " +
         next + " = " + reason_number(w.x) + ", " + facing + " = " + reason_number(w.z) + " and " +
         angle + " = " + degrees;
}

}  // namespace

Outcome compute_side_side_angle(int arrangement, Worksheet& w, TwoSolutionValues& values) {
  Roots roots;
  roots.degrees = typed_degrees(slots_of(arranged_from[arrangement - 1].angle), w);
  arrange(arrangement, w);
  if (!solve_roots(w, roots) || w.x * w.z == 0 || w.z * w.missing_side1 == 0) {
    return worksheet::data_refused_because(no_root_reason(arrangement, roots, w));
  }
  values = named_values(arrangement, root_angles(roots), w);
  add_areas(values, roots, w);
  return worksheet::solved;
}

}  // namespace calculations
