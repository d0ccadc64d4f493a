#include "calculations/reduction.h"

#include <cmath>
#include <string>
#include <utility>

#include "calculations/degree_trig.h"
#include "calculations/three_sides.h"
#include "worksheet/reason_text.h"

namespace calculations {
namespace {

using Quantity = double Worksheet::*;

// A side worked out from angles or the other sides, and the area: a side that is not a positive
// finite number (0 for a typed angle that rounds to 180 degrees) describes no triangle to show.
Outcome finish(Worksheet& w, double area) {
  for (Quantity side : {&Worksheet::x, &Worksheet::y, &Worksheet::z}) {
    const double value = w.*side;
    if (!(value > 0) || !std::isfinite(value)) {
      return worksheet::data_refused_because(
          "no triangle: side " + std::string(triangle_name_of(side)) +
          (std::isfinite(value)
               ? " comes to " + worksheet::reason_number(value)
               : std::string(" comes to more than 1.8e+308, too large to compute")));
    }
  }
  if (!std::isfinite(area)) {
    return worksheet::data_refused_because(
        "no triangle: the area comes to more than 1.8e+308, too large to compute");
  }
  w.area = area;
  w.s = (w.x + w.y + w.z) * 0.5;
  w.triangle_perimeter = perimeter_of_sides(w);
  return worksheet::solved;
}

// Two sides p and q, the typed angle between them, the side facing it and the angles facing p
// and q.
struct CosineLaw {
  AngleSlots angle;
  Quantity p, q;
  Quantity side;
  AngleSlots facing_p, facing_q;
};

constexpr CosineLaw y_from_x_z_b{angle_b_slots, &Worksheet::x, &Worksheet::z,
                                 &Worksheet::y, angle_c_slots, angle_a_slots};
constexpr CosineLaw z_from_x_y_a{angle_a_slots, &Worksheet::x, &Worksheet::y,
                                 &Worksheet::z, angle_c_slots, angle_b_slots};
constexpr CosineLaw x_from_z_y_c{angle_c_slots, &Worksheet::z, &Worksheet::y,
                                 &Worksheet::x, angle_a_slots, angle_b_slots};

// The angle facing `own` in the triangle of the sides own and other and the angle C between
// them: atan2(own sin C, other - own cos C), the difference written as
// (other - own) + 2 own sin^2(C/2), which does not cancel for a thin triangle.
double facing_angle(double own, double other, double sine, double half_sine) {
  return degrees_of(std::atan2(own * sine, (other - own) + 2 * own * half_sine * half_sine));
}

// The typed angle keeps its triple; the third side is sqrt((p - q)^2 + 4pq sin^2(C/2)), the law of
// cosines without the cancellation of p^2 + q^2 - 2pq cos C for a small angle.
Outcome complete_by_cosines(const CosineLaw& law, Worksheet& w) {
  const Degrees angle = typed_degrees(law.angle, w);
  const double p = w.*law.p;
  const double q = w.*law.q;
  const double sine = sin_degrees(angle);
  const double half_sine = sin_degrees({angle.high / 2, angle.low / 2});
  w.*law.side = std::hypot(p - q, 2 * half_sine * std::sqrt(p) * std::sqrt(q));
  write_angle(law.facing_p, facing_angle(p, q, sine, half_sine), w);
  write_angle(law.facing_q, facing_angle(q, p, sine, half_sine), w);
  return finish(w, 0.5 * p * q * sine);
}

// One side, the angle facing it and the angles at its ends, with the sides facing those. Two of
// the three angles are typed; the third is the rest to 180 degrees.
struct SineLaw {
  Quantity side;
  AngleSlots facing, first_end, second_end;
  Quantity facing_first, facing_second;
};

constexpr SineLaw from_x{&Worksheet::x, angle_c_slots, angle_b_slots,
                         angle_a_slots, &Worksheet::y, &Worksheet::z};
constexpr SineLaw from_y{&Worksheet::y, angle_b_slots, angle_a_slots,
                         angle_c_slots, &Worksheet::z, &Worksheet::x};
constexpr SineLaw from_z{&Worksheet::z, angle_a_slots, angle_b_slots,
                         angle_c_slots, &Worksheet::y, &Worksheet::x};

// An angle and its sine to about 32 digits.
struct Angle {
  Degrees degrees = 0;
  Degrees sine = 0;
};

Angle typed(const AngleSlots& slots, const Worksheet& w) {
  const Degrees degrees = typed_degrees(slots, w);
  return {degrees, sin_degrees_extended(degrees)};
}

// The angle in `missing` as the rest of the two others, its sine that of their sum; false when
// they leave nothing.
bool rest_angle(const AngleSlots& missing, Angle& angle, const Angle& one, const Angle& other,
                Worksheet& w) {
  const RestAngle rest = rest_to_180(one.degrees, other.degrees);
  if (!(rest.degrees > 0)) return false;
  angle = {rest.degrees, sin_of_sum_extended(one.degrees, other.degrees)};
  write_angle(missing, rest.degrees, w);
  return true;
}

// The law of sines from the typed side: each other side is sin(its angle) / sin(facing) times
// the side, and the area half the side times the first other side times the sine of the angle
// between them (the second end's). Each is formed from the sines to about 32 digits and rounded
// once, so that a value next to where its shown digits change shows the true ones.
// Why two typed angles leave no third: their sum is 180 degrees or more.
Outcome no_rest(const AngleSlots& one, const AngleSlots& other, const Worksheet& w) {
  const double sum = w.*one.decimal + w.*other.decimal;
  std::string_view first = triangle_name_of(one.decimal), second = triangle_name_of(other.decimal);
  if (second < first) std::swap(first, second);
  return worksheet::data_refused_because(
      "no triangle: " + std::string(first) + " + " + std::string(second) + " = " +
      worksheet::reason_number(sum, 180) + "°, which leaves nothing of 180°");
}

Outcome complete_by_sines(const SineLaw& law, const AngleSlots& missing, Worksheet& w) {
  Angle facing{}, first{}, second{};
  if (missing.decimal == law.facing.decimal) {
    first = typed(law.first_end, w), second = typed(law.second_end, w);
    if (!rest_angle(law.facing, facing, first, second, w)) {
      return no_rest(law.first_end, law.second_end, w);
    }
  } else if (missing.decimal == law.first_end.decimal) {
    facing = typed(law.facing, w), second = typed(law.second_end, w);
    if (!rest_angle(law.first_end, first, facing, second, w)) {
      return no_rest(law.facing, law.second_end, w);
    }
  } else {
    facing = typed(law.facing, w), first = typed(law.first_end, w);
    if (!rest_angle(law.second_end, second, facing, first, w)) {
      return no_rest(law.facing, law.first_end, w);
    }
  }
  const Degrees side = w.*law.side;
  const Degrees facing_first = pair_product(pair_quotient(first.sine, facing.sine), side);
  const Degrees facing_second = pair_product(pair_quotient(second.sine, facing.sine), side);
  w.*law.facing_first = facing_first.high;
  w.*law.facing_second = facing_second.high;
  return finish(w, 0.5 * pair_product(pair_product(side, facing_first), second.sine).high);
}

}  // namespace

Outcome complete_y_by_cosines(Worksheet& w) {
  return complete_by_cosines(y_from_x_z_b, w);
}
Outcome complete_z_by_cosines(Worksheet& w) {
  return complete_by_cosines(z_from_x_y_a, w);
}
Outcome complete_x_by_cosines(Worksheet& w) {
  return complete_by_cosines(x_from_z_y_c, w);
}

Outcome complete_from_side_x(Worksheet& w) {
  return complete_by_sines(from_x, from_x.facing, w);
}
Outcome complete_from_side_y(Worksheet& w) {
  return complete_by_sines(from_y, from_y.facing, w);
}
Outcome complete_from_side_z(Worksheet& w) {
  return complete_by_sines(from_z, from_z.facing, w);
}

Outcome complete_z_with_a_and_b(Worksheet& w) {
  return complete_by_sines(from_z, angle_c_slots, w);
}
Outcome complete_y_with_c_and_b(Worksheet& w) {
  return complete_by_sines(from_y, angle_a_slots, w);
}
Outcome complete_x_with_a_and_c(Worksheet& w) {
  return complete_by_sines(from_x, angle_b_slots, w);
}
Outcome complete_y_with_a_and_b(Worksheet& w) {
  return complete_by_sines(from_y, angle_c_slots, w);
}
Outcome complete_x_with_c_and_b(Worksheet& w) {
  return complete_by_sines(from_x, angle_a_slots, w);
}
Outcome complete_z_with_a_and_c(Worksheet& w) {
  return complete_by_sines(from_z, angle_b_slots, w);
}

}  // namespace calculations
