// The triangle screen's dialogs, drawn over its lower rows while the table and the picture stay
// in view: a side (rows 19 to 23) and an angle in degrees, minutes and seconds (rows 17 to 23).
#pragma once

namespace screens {

// Leave the magnitude of the typed side in `length` (0 is possible) unless cancelled
// (cancel_flag `start`); the dialog is erased either way.
void enter_side_x();
void enter_side_y();
void enter_side_z();

// Write the angle's triple and decimal degrees once a triple is accepted (the triangle's angle
// rule: catalogue::triangle_angle_rule); a cancel in the degrees returns with cancel_flag `start`,
// the dialog left standing.
void enter_angle_a();
void enter_angle_b();
void enter_angle_c();

// How many characters a side dialog takes.
int side_room();

}  // namespace screens
