/*
 * Turns extra sets of givens into choices that end in a menu choice's calculation, and writes
 * derived values to the worksheet only when they were not refused.
 */
#include "records.h"

#include "calculations/degrees.h"

namespace catalogue::figures {

void add(Figure& figure, int via, std::initializer_list<Derived> derived) {
  // Copied first: the choices grow below.
  const Choice target = *menu_choice(figure, via);
  for (const Derived& d : derived) {
    // A null `compute` falls back to the menu choice's; the sheet is always the menu choice's.
    figure.choices.push_back({0, d.givens, d.compute != nullptr ? d.compute : target.compute,
                              target.sheet, d.derive, via, d.refusal});
  }
}

Refusal store(double& given, worksheet::Result<double> derived) {
  // On a refusal the given keeps its former value and the refusal goes back to the caller.
  if (!derived.refused()) given = derived.value;
  return derived.refusal;
}

Refusal store_sides(Worksheet& w, worksheet::Result<calculations::RectangleSides> sides) {
  // Returning here leaves both sides untouched, never just one.
  if (sides.refused()) return sides.refusal;
  w.length = sides.value.length;
  w.width = sides.value.width;
  return worksheet::taken;
}

Refusal store_angle(Worksheet& w, worksheet::Result<double> degrees) {
  if (degrees.refused()) return degrees.refusal;
  w.central_angle = degrees.value;
  calculations::split_degrees_floored(w.central_angle, w.entry_deg, w.entry_min, w.entry_sec);
  return worksheet::taken;
}

}  // namespace catalogue::figures
