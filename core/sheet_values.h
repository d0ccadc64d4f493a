// What each result sheet shows, by name, read once the sheet is on show: from the worksheet,
// and for the values a sheet keeps to itself from the figure's own computation of them.
#pragma once

#include "core/solve_catalogue.h"

namespace core {

void circle_result(const Question& question, Json& out);
void sector_result(const Question& question, Json& out);
void annulus_result(const Question& question, Json& out);
void rectangle_result(const Question& question, Json& out);
void trapezoid_result(const Question& question, Json& out);
void ellipse_result(const Question& question, Json& out);
void cube_result(const Question& question, Json& out);
void box_result(const Question& question, Json& out);
void cylinder_result(const Question& question, Json& out);
void cone_result(const Question& question, Json& out);
void sphere_result(const Question& question, Json& out);
void polygon_result(const Question& question, Json& out);
// A list of one or two triangles.
void triangle_result(const Question& question, Json& out);

// An angle by name: its decimal degrees, and as "NAME_dms" its degrees, minutes and seconds.
void add_angle(Json& out, std::string_view name, double degrees,
               const std::array<double, 3>& triple);

}  // namespace core
