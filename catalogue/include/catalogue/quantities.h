// Every quantity a question takes or an answer shows, described once: its name (as `solve`'s
// words and its JSON name it), an earlier name a question still takes, and what it measures.
// The units, the question reader, the answers' unit lines and the tests read this one table.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "units/unit_table.h"

namespace catalogue {

// What a quantity measures: a length, an area, a volume, an angle (in degrees; a triangle's
// angles in radians too), a count or a plain value.
enum class Measure {
  linear,
  square,
  cubic,
  angular,
  count,  // a whole number: a polygon's sides
  plain,  // a word or a number of no unit: a triangle's kind
};

struct QuantityRecord {
  std::string_view name;
  Measure measure;
  std::string_view older_name = {};  // the name a question took before, still taken
};

std::span<const QuantityRecord> quantity_table();

// The record named `name`, or nullptr for a name no figure uses.
const QuantityRecord* find_quantity(std::string_view name);

// The name a question's word stands for: a quantity's own name for its older one, any other as
// it is.
std::string_view current_name(std::string_view name);

// The unit dimension of a length, an area, a volume or an angle; nothing for a count, a plain
// value, or a name that is no quantity's.
std::optional<units::Dimension> dimension_of(std::string_view name);

}  // namespace catalogue
