/*
 * Writes solved triangles and their angles through the caller's JSON writer, adding to whatever
 * object or array is open there.
 */
#include "cli/sheet_values.h"

namespace cli {

void add_angle(JsonWriter& out, std::string_view name, double degrees,
               const std::array<double, 3>& triple) {
  out.member(name, degrees);
  out.key(name, "_dms");
  out.begin_array();
  // Degrees and minutes go through number() too, so a triple of 30, 15, 36 is written as 30.0,
  // 15.0, 36.0.
  for (double part : triple) out.number(part);
  out.end_array();
}

namespace {

void named_triangle(const geometry::TriangleValues& values, JsonWriter& t) {
  constexpr std::string_view sides[] = {"x", "y", "z"};
  constexpr std::string_view angles[] = {"A", "B", "C"};
  t.begin_object();
  for (std::size_t i = 0; i < 3; ++i) t.member(sides[i], values.sides[i]);
  for (std::size_t i = 0; i < 3; ++i) {
    const geometry::ShownAngle& a = values.angles[i];
    add_angle(t, angles[i], a.degrees, {a.whole_degrees, a.minutes, a.seconds});
  }
  t.member("area", values.area);
  t.member("perimeter", values.perimeter);
  t.end_object();
}

}  // namespace

void add_two_solutions(const geometry::TwoSolutionValues& two, JsonWriter& out) {
  named_triangle(two.triangles[0], out);
  // The triangles carry no key, so the caller must have an array open.
  if (two.second_triangle) named_triangle(two.triangles[1], out);
}

}  // namespace cli
