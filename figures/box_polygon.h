// Rectangular box and regular polygon: no menu, straight from the main menu to their sheets.
#pragma once

namespace figures {

void solve_rectangular_box();
void solve_regular_polygon();

// What the polygon's sheet shows beyond the worksheet: the interior angle (its whole degrees
// are in entry_deg), the radii of the circles and the perimeter.
struct PolygonShape {
  double interior_angle = 0, minutes = 0, seconds = 0;
  double inscribed_radius = 0, circumscribed_radius = 0;
  double perimeter = 0;
};

// From the worksheet's side count and length: writes entry_deg, s (the side shown) and area,
// and returns the rest of what the sheet shows.
PolygonShape solve_polygon_shape();

}  // namespace figures
