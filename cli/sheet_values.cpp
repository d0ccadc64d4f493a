#include "cli/sheet_values.h"

#include <initializer_list>
#include <utility>

#include "geometry/derived_givens.h"
#include "geometry/formulas.h"
#include "geometry/three_sides.h"

namespace cli {

void add_angle(JsonWriter& out, std::string_view name, double degrees,
               const std::array<double, 3>& triple) {
  out.member(name, degrees);
  out.key(name, "_dms");
  out.begin_array();
  for (double part : triple) out.number(part);
  out.end_array();
}

namespace {

using worksheet::Worksheet;
using Shown = std::pair<std::string_view, double Worksheet::*>;

void add(JsonWriter& out, const Worksheet& ws, std::initializer_list<Shown> quantities) {
  for (const auto& [name, quantity] : quantities) out.member(name, ws.*quantity);
}

void add_central_angle(JsonWriter& out, const Worksheet& ws) {
  add_angle(out, "angle", ws.central_angle, {ws.entry_deg, ws.entry_min, ws.entry_sec});
}

void one_triangle(const Worksheet& ws, JsonWriter& t) {
  t.begin_object();
  add(t, ws, {{"x", &Worksheet::x}, {"y", &Worksheet::y}, {"z", &Worksheet::z}});
  add_angle(t, "A", ws.angle_a, {ws.angle_a_deg, ws.angle_a_min, ws.angle_a_sec});
  add_angle(t, "B", ws.angle_b, {ws.angle_b_deg, ws.angle_b_min, ws.angle_b_sec});
  add_angle(t, "C", ws.angle_c, {ws.angle_c_deg, ws.angle_c_min, ws.angle_c_sec});
  add(t, ws, {{"area", &Worksheet::area}});
  t.member("perimeter", geometry::perimeter_of_sides(ws));
  t.end_object();
}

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

void circle_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"radius", &Worksheet::radius},
       {"diameter", &Worksheet::diameter},
       {"area", &Worksheet::area},
       {"circumference", &Worksheet::circumference}});
}

void sector_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws, {{"radius", &Worksheet::radius}});
  add_central_angle(out, ws);
  add(out, ws,
      {{"area", &Worksheet::area},
       {"segment_area", &Worksheet::segment_area},
       {"chord_length", &Worksheet::chord_length},
       {"chord_distance", &Worksheet::chord_distance},
       {"middle_ordinate", &Worksheet::height},
       {"arc_length", &Worksheet::s}});
}

void annulus_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws, {{"radius1", &Worksheet::radius1}, {"radius2", &Worksheet::radius2}});
  add_central_angle(out, ws);
  add(out, ws,
      {{"arc_length1", &Worksheet::arc_length1},
       {"arc_length2", &Worksheet::arc_length2},
       {"area", &Worksheet::area}});
}

void rectangle_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"length", &Worksheet::length},
       {"width", &Worksheet::width},
       {"area", &Worksheet::area},
       {"diagonal", &Worksheet::diagonal},
       {"perimeter", &Worksheet::perimeter}});
  const geometry::DiagonalAngles a = geometry::diagonal_angles(ws);
  add_angle(out, "angle1", a.angle1, {a.degrees1, a.minutes1, a.seconds1});
  add_angle(out, "angle2", a.angle2, {ws.x, ws.y, ws.z});
}

void trapezoid_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"side1", &Worksheet::parallel_side1},
       {"side2", &Worksheet::parallel_side2},
       {"height", &Worksheet::height},
       {"area", &Worksheet::area}});
}

void ellipse_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"long", &Worksheet::long_diameter},
       {"short", &Worksheet::short_diameter},
       {"area", &Worksheet::area},
       {"perimeter", &Worksheet::perimeter}});
  // The sheet's perimeter is an approximation; beside it, the true one.
  out.member("perimeter_exact",
             geometry::ellipse_perimeter(ws.long_diameter, ws.short_diameter, ws.pi));
}

void cube_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"side", &Worksheet::length},
       {"volume", &Worksheet::volume},
       {"diagonal", &Worksheet::diagonal},
       {"surface_area", &Worksheet::surface_area}});
}

void box_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"length", &Worksheet::length},
       {"width", &Worksheet::width},
       {"height", &Worksheet::height},
       {"volume", &Worksheet::volume},
       {"diagonal", &Worksheet::diagonal},
       {"surface_area", &Worksheet::surface_area}});
}

void cylinder_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"radius", &Worksheet::radius},
       {"diameter", &Worksheet::diameter},
       {"height", &Worksheet::height},
       {"volume", &Worksheet::volume},
       {"surface_area", &Worksheet::surface_area}});
}

void cone_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"radius", &Worksheet::radius},
       {"diameter", &Worksheet::diameter},
       {"height", &Worksheet::height},
       {"volume", &Worksheet::volume}});
  const geometry::ConeSurfaces s = geometry::cone_surfaces(ws);
  out.member("slant_height", s.slant_height);
  out.member("lateral_surface", s.lateral_surface);
  out.member("total_surface", s.total_surface);
}

void sphere_result(const Worksheet& ws, JsonWriter& out) {
  add(out, ws,
      {{"radius", &Worksheet::radius},
       {"diameter", &Worksheet::diameter},
       {"volume", &Worksheet::volume},
       {"surface_area", &Worksheet::surface_area}});
}

void polygon_result(const Worksheet& ws, JsonWriter& out) {
  const geometry::PolygonShape shape = geometry::polygon_shape(ws);
  add(out, ws, {{"sides", &Worksheet::side_count}, {"side", &Worksheet::s}});
  add_angle(out, "interior_angle", shape.interior_angle,
            {ws.entry_deg, shape.minutes, shape.seconds});
  out.member("inscribed_radius", shape.inscribed_radius);
  out.member("circumscribed_radius", shape.circumscribed_radius);
  add(out, ws, {{"area", &Worksheet::area}});
  out.member("perimeter", shape.perimeter);
}

using FigureResult = void (*)(const Worksheet&, JsonWriter&);

// Each figure's sheet by the figure's name.
constexpr std::pair<std::string_view, FigureResult> figure_results[] = {
    {"circle", circle_result},       {"sector", sector_result},
    {"annulus", annulus_result},     {"rectangle", rectangle_result},
    {"trapezoid", trapezoid_result}, {"ellipse", ellipse_result},
    {"cube", cube_result},           {"box", box_result},
    {"cylinder", cylinder_result},   {"cone", cone_result},
    {"sphere", sphere_result},       {"polygon", polygon_result},
};

}  // namespace

void add_figure_result(std::string_view figure, const Worksheet& w, JsonWriter& out) {
  for (const auto& [name, result] : figure_results) {
    if (name == figure) result(w, out);
  }
}

void add_triangle_result(const geometry::Solution& solution, const Worksheet& w, JsonWriter& out) {
  out.begin_array();
  if (solution.arrangement == 0) {
    one_triangle(w, out);
  } else {
    named_triangle(solution.two.triangles[0], out);
    if (solution.two.second_triangle) named_triangle(solution.two.triangles[1], out);
  }
  out.end_array();
}

}  // namespace cli
