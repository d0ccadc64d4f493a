// Two sides and an angle facing one of them: none, one or two triangles. The data are first
// brought into one arrangement (the angle in angle_a, the side next to it in x, the side facing
// it in z), the missing side is a root of a quadratic, and the sheet shows both triangles under
// the names the user gave, the second one's values in brackets.
#pragma once

namespace triangle {

// The six ways such data can be given, as the triangle screen numbers them.
inline constexpr int arrangements = 6;

// Brings the given data into the standard arrangement (1 to 6), solves and shows the sheet.
void solve_and_show_side_side_angle(int arrangement);

// From the arranged x, z and angle_a (degrees): angle_a in radians, and the two roots for the
// missing side in missing_side1 (the larger) and missing_side2. Data that admit no triangle set
// data_error to "yes" after the "Error in Data" box.
void solve_side_side_angle();

// The sheet of the arranged, solved data; returns at once after an error.
void show_two_solution_sheet(int arrangement);

// The small picture in columns 50 to 73 of rows 1 to 9.
void draw_small_triangle();

}  // namespace triangle
