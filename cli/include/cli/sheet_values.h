// The triangles of two sides and an angle as JSON, and an angle as JSON.
#pragma once

#include <array>
#include <string_view>

#include "cli/json_writer.h"
#include "geometry/solution.h"
#include "worksheet/worksheet.h"

namespace cli {

// The one or two triangles of two sides and an angle, each as an object.
void add_two_solutions(const geometry::TwoSolutionValues& two, JsonWriter& out);

// An angle by name: its decimal degrees, and as "NAME_dms" its degrees, minutes and seconds.
void add_angle(JsonWriter& out, std::string_view name, double degrees,
               const std::array<double, 3>& triple);

}  // namespace cli
