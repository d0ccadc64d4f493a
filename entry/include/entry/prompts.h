// The full-screen prompts for single dimensions. Each stores the magnitude of the typed number
// in its worksheet quantity, refuses zero (the side count: anything up to 2) and asks again,
// and leaves cancel_flag `start` when the user cancelled.
#pragma once

#include <initializer_list>
#include <string_view>

#include "catalogue/givens.h"
#include "worksheet/worksheet.h"

namespace entry {

// One member of the prompt family: the question that asks for `given`, which says where the
// typed magnitude goes and what refuses it.
struct Prompt {
  std::string_view question;
  const catalogue::Given* given;
  int box_width;
};

extern const Prompt radius1_prompt, radius2_prompt, area_prompt, circumference_prompt,
    diagonal_prompt, diameter_prompt, height_prompt, length_prompt, long_diameter_prompt,
    short_diameter_prompt, parallel_side1_prompt, parallel_side2_prompt, radius_prompt, side_prompt,
    side_count_prompt, volume_prompt, width_prompt;

// The prompt that asks for `given`, or nullptr for a quantity no prompt asks for.
const Prompt* prompt_for(const catalogue::Given& given);

// Asks until a value is taken or the user cancels.
void run_prompt(const Prompt& prompt);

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
