// The full-screen prompts for single dimensions. Each stores the magnitude of the typed number
// in its worksheet quantity, refuses zero (the side count: anything up to 2) and asks again,
// and leaves cancel_flag "start" when the user cancelled.
#pragma once

#include <initializer_list>

namespace entry {

// Runs the entries (prompts or angle entries) in order and stops at the first one the user
// cancels: false then, and the caller abandons its calculation at once.
bool answered(std::initializer_list<void (*)()> entries);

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
