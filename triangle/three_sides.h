// A triangle from its three sides: every angle by the law of cosines, the area by Heron's
// formula, and the sheet that shows them beside the picture.
#pragma once

namespace triangle {

// Clears the screen; refuses a zero side or a side longer than the other two together with the
// "Error in Data" box (writing nothing); otherwise writes the three angles (degrees), their
// triples and the area.
void solve_from_sides();

// The perimeter the sheet shows for the sides in the worksheet.
double perimeter_of_sides();

// Shows the sheet and waits for an acknowledgement; returns at once for sides that
// solve_from_sides refuses.
void show_triangle_sheet();

// Both, in this order: how every solution that yields one triangle ends.
void solve_and_show_sides();

}  // namespace triangle
