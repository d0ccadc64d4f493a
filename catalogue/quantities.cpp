/*
 * Records what each named quantity measures, so that a typed value or a result can be matched to
 * the right kind of unit. One constant table holds a quantity's name, its measure and, for a few,
 * an older name still accepted. Lookups walk it from the top and compare names exactly, case
 * included. A name a user typed goes through the older-name translation first, since the other
 * lookups know current names only.
 */
#include "catalogue/quantities.h"

#include <array>

namespace catalogue {
namespace {

using enum Measure;

// In the order of the figure table, then the triangle's.
constexpr auto table = std::to_array<QuantityRecord>({
    // Circles and their parts.
    {"radius", linear},
    {"diameter", linear},
    {"area", square},
    {"circumference", linear},
    {"angle", angular},
    {"segment_area", square},
    {"chord_length", linear},
    {"chord_distance", linear},
    {"middle_ordinate", linear},
    {"arc", linear, "arc_length"},
    {"radius1", linear},
    {"radius2", linear},
    {"inner_radius", linear},
    {"outer_radius", linear},
    {"arc_length1", linear},
    {"arc_length2", linear},
    // Rectangles, trapezoids, ellipses and polygons.
    {"length", linear},
    {"width", linear},
    {"diagonal", linear},
    {"perimeter", linear},
    {"angle1", angular},
    {"angle2", angular},
    {"side1", linear},
    {"side2", linear},
    {"height", linear},
    {"long", linear},
    {"short", linear},
    {"perimeter_exact", linear},
    {"sides", count},
    {"side", linear},
    {"interior_angle", angular},
    {"apothem", linear, "inscribed_radius"},
    {"circumradius", linear, "circumscribed_radius"},
    // Parallelograms and rhombi.
    {"diagonal1", linear},
    {"diagonal2", linear},
    {"height1", linear},
    {"height2", linear},
    // Solids.
    {"volume", cubic},
    {"surface", square, "surface_area"},
    {"lateral_surface", square},
    {"total_surface", square},
    {"slant", linear, "slant_height"},
    {"edge", linear},
    {"slant_length", linear},
    {"slant_width", linear},
    {"base_area", square},
    {"base_radius", linear},
    {"major_radius", linear},
    {"minor_radius", linear},
    // The circular segment and the horizontal tank.
    {"chord", linear},
    {"depth", linear},
    {"fill_volume", cubic},
    {"fill_percent", plain},
    // The triangle's givens and its full solution.
    {"x", linear},
    {"y", linear},
    {"z", linear},
    {"A", angular},
    {"B", angular},
    {"C", angular},
    {"A_rad", angular},
    {"B_rad", angular},
    {"C_rad", angular},
    {"altitude_x", linear},
    {"altitude_y", linear},
    {"altitude_z", linear},
    {"median_x", linear},
    {"median_y", linear},
    {"median_z", linear},
    {"bisector_A", linear},
    {"bisector_B", linear},
    {"bisector_C", linear},
    {"inradius", linear},
    // A triangle's corners and centres, each a point of two lengths.
    {"A_xy", linear},
    {"B_xy", linear},
    {"C_xy", linear},
    {"centroid", linear},
    {"incenter", linear},
    {"circumcenter", linear},
    {"orthocenter", linear},
    {"kind", plain},
    {"sides_kind", plain},
});

}  // namespace

std::span<const QuantityRecord> quantity_table() {
  return table;
}

// The pointer leads into the constant table and stays valid for the whole run. An older name such
// as "arc_length" is not found here and gives null.
const QuantityRecord* find_quantity(std::string_view name) {
  for (const QuantityRecord& record : table) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

// "arc_length" becomes "arc" and "surface_area" becomes "surface". Any other name, known or not,
// comes back as the caller's own view, so it lives only as long as the caller's text, and refusing
// it is left to the caller's lookup.
std::string_view current_name(std::string_view name) {
  for (const QuantityRecord& record : table) {
    // The empty check matters for a word like "=5", whose name is empty: without it that name
    // would equal the missing older name of the first record and turn into "radius".
    if (!record.older_name.empty() && record.older_name == name) return record.name;
  }
  return name;
}

// No value can mean two things: a name not in the table, or a quantity without a dimension, such
// as "sides" or "fill_percent". The dimension tells the kind, not the unit: "A_rad" is an angle
// just as "A" is, and a corner such as "A_xy" is a length for each coordinate.
std::optional<units::Dimension> dimension_of(std::string_view name) {
  const QuantityRecord* record = find_quantity(name);
  if (record == nullptr) return std::nullopt;
  switch (record->measure) {
    case linear:
      return units::Dimension::length;
    case square:
      return units::Dimension::area;
    case cubic:
      return units::Dimension::volume;
    case angular:
      return units::Dimension::angle;
    case count:
    case plain:
      return std::nullopt;
  }
  // Reached only if a record held a value outside the enumerators. With no default label above, a
  // compiler can still warn when a new measure is left out of the switch.
  return std::nullopt;
}

}  // namespace catalogue
