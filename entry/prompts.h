// The full-screen prompts for single dimensions. Each stores the magnitude of the typed number
// in its worksheet quantity, refuses zero (the side count: anything up to 2) and asks again,
// and leaves cancel_flag "start" when the user cancelled.
#pragma once

namespace entry {

void prompt_radius1();
void prompt_radius2();
void prompt_area();
void prompt_circumference();
void prompt_diagonal();
void prompt_diameter();
void prompt_height();
void prompt_length();
void prompt_long_diameter();
void prompt_short_diameter();
void prompt_parallel_side1();
void prompt_parallel_side2();
void prompt_radius();
void prompt_side();
void prompt_side_count();
void prompt_volume();
void prompt_width();

}  // namespace entry
