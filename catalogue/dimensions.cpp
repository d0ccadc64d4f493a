/*
 * Sorts quantity names into the dimension their unit belongs to, by exact match against fixed
 * lists.
 */
#include "catalogue/dimensions.h"

#include <algorithm>
#include <initializer_list>

namespace catalogue {

std::optional<units::Dimension> dimension_of(std::string_view name) {
  const auto among = [&](std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (among({"area", "surface", "segment_area", "lateral_surface", "total_surface"})) {
    return units::Dimension::area;
  }
  if (name == "volume") return units::Dimension::volume;
  if (among({"angle", "angle1", "angle2", "interior_angle", "A", "B", "C", "A_rad", "B_rad",
             "C_rad"})) {
    return units::Dimension::angle;
  }
  // A count of sides has no unit, hence no dimension. Unlisted names fall through to length, so a
  // new area or angle must be listed above.
  if (name == "sides") return std::nullopt;
  return units::Dimension::length;
}

}  // namespace catalogue
