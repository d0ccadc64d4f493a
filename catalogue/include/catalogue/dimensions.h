// What each quantity of `solve`'s words measures, in questions and answers alike, so that a
// value may be typed in a unit and an answer given in one.
#pragma once

#include <optional>
#include <string_view>

#include "units/unit_table.h"

namespace catalogue {

// A length, an area, a volume or an angle; nothing for a count (the polygon's sides), which
// takes no unit. A name not listed as anything else is a length, as most are.
std::optional<units::Dimension> dimension_of(std::string_view name);

}  // namespace catalogue
