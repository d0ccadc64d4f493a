// What each result sheet shows, by name, as JSON: from the worksheet the calculation filled, and
// for the values a sheet keeps to itself from the figure's own computation of them.
#pragma once

#include <array>
#include <string_view>

#include "cli/json_writer.h"
#include "geometry/solution.h"
#include "worksheet/worksheet.h"

namespace cli {

// The members of the sheet of figure `figure` (as `solve` names it) from `w`.
void add_figure_result(std::string_view figure, const worksheet::Worksheet& w, JsonWriter& out);

// A list of the solution's one or two triangles.
void add_triangle_result(const geometry::Solution& solution, const worksheet::Worksheet& w,
                         JsonWriter& out);

// An angle by name: its decimal degrees, and as "NAME_dms" its degrees, minutes and seconds.
void add_angle(JsonWriter& out, std::string_view name, double degrees,
               const std::array<double, 3>& triple);

}  // namespace cli
