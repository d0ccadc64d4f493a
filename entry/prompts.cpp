#include "entry/prompts.h"

#include <cmath>
#include <string_view>

#include "console/console.h"
#include "entry/acknowledge.h"
#include "entry/dialog_box.h"
#include "entry/number_editor.h"
#include "worksheet/worksheet.h"

namespace entry {
namespace {

using worksheet::Worksheet;
using worksheet::ws;

constexpr std::string_view radius_message = "║ Radius cannot be zero! <Hit any key to continue>";
constexpr std::string_view diameter_message =
    "║ Diameter cannot be zero! <Hit any key to continue>";
constexpr std::string_view side_message = "║ Side cannot be zero! <Hit any key to continue>";

}  // namespace

// clang-format off
const Prompt radius1_prompt{"║ Enter 1st Radius: ", false, &Worksheet::radius1, 0,
    radius_message, narrow_box};
const Prompt radius2_prompt{"║ Enter 2nd Radius: ", false, &Worksheet::radius2, 0,
    radius_message, narrow_box};
const Prompt area_prompt{"║ Enter Area: ", false, &Worksheet::area, 0,
    "║ Area cannot be zero! <Hit any key to continue>", narrow_box};
const Prompt circumference_prompt{"║ Enter Circumference: ", false,
    &Worksheet::circumference, 0,
    "║ Circumference cannot be zero! <Hit any key to continue>", narrow_box};
const Prompt diagonal_prompt{"║ Enter Diagonal: ", false, &Worksheet::diagonal, 0,
    "║ Diagonal cannot be zero! <Hit any key to continue>", narrow_box};
const Prompt diameter_prompt{"║ Enter Diameter: ", false, &Worksheet::diameter, 0,
    diameter_message, narrow_box};
const Prompt height_prompt{"║ Enter Height: ", false, &Worksheet::height, 0,
    "║ Height cannot be zero! <Hit any key to continue>", narrow_box};
const Prompt length_prompt{"║ Enter Length: ", false, &Worksheet::length, 0,
    "║ Length cannot be zero! <Hit any key to continue>", narrow_box};
const Prompt long_diameter_prompt{"║ Enter Long Diameter: ", false,
    &Worksheet::long_diameter, 0, diameter_message, narrow_box};
const Prompt short_diameter_prompt{"║ Enter Short Diameter: ", false,
    &Worksheet::short_diameter, 0, diameter_message, narrow_box};
const Prompt parallel_side1_prompt{"║ Enter Parallel Side 1: ", false,
    &Worksheet::parallel_side1, 0, side_message, narrow_box};
const Prompt parallel_side2_prompt{"║ Enter Parallel Side 2: ", false,
    &Worksheet::parallel_side2, 0, side_message, narrow_box};
const Prompt radius_prompt{"║ Enter Radius: ", false, &Worksheet::radius, 0,
    radius_message, narrow_box};
// The cube's side shares the length with the rectangle and the box.
const Prompt side_prompt{"║ Enter Side: ", false, &Worksheet::length, 0,
    side_message, narrow_box};
// Whole numbers only, more than 2; the wide box holds the longer message.
const Prompt side_count_prompt{"║ Enter Number of Sides: ", true,
    &Worksheet::side_count, 2,
    "║ Number of Sides must be greater than 2! <Hit any key to continue>", wide_box};
const Prompt volume_prompt{"║ Enter Volume: ", false, &Worksheet::volume, 0,
    "║ Volume cannot be zero! <Hit any key to continue>", narrow_box};
const Prompt width_prompt{"║ Enter Width: ", false, &Worksheet::width, 0,
    "║ Width cannot be zero! <Hit any key to continue>", narrow_box};
// clang-format on

std::string_view refusal(const Prompt& prompt, double magnitude) {
  return magnitude > prompt.highest_refused ? std::string_view() : prompt.message;
}

void run_prompt(const Prompt& prompt) {
  for (;;) {
    open_dialog(dialog_top_row, prompt.box_width, true, prompt.question);
    double typed = 0;
    if (prompt.whole_number) {
      edit_integer(typed, ws.cancel_flag, integer_cancel_rows);
    } else {
      edit_decimal(typed, ws.cancel_flag, decimal_cancel_rows);
    }
    if (cancelled()) return;
    // The quantity holds the typed magnitude even when it is refused below.
    double& quantity = ws.*prompt.quantity;
    quantity = typed;
    quantity = std::fabs(quantity);
    const std::string_view message = refusal(prompt, quantity);
    if (message.empty()) return;
    // The editor left the cursor on column 1 of the row under the question.
    console::print_line(message);
    wait_for_acknowledge();
  }
}

bool answered(std::initializer_list<void (*)()> entries) {
  for (void (*entry)() : entries) {
    entry();
    if (cancelled()) return false;
  }
  return true;
}

void prompt_radius1() {
  run_prompt(radius1_prompt);
}
void prompt_radius2() {
  run_prompt(radius2_prompt);
}
void prompt_area() {
  run_prompt(area_prompt);
}
void prompt_circumference() {
  run_prompt(circumference_prompt);
}
void prompt_diagonal() {
  run_prompt(diagonal_prompt);
}
void prompt_diameter() {
  run_prompt(diameter_prompt);
}
void prompt_height() {
  run_prompt(height_prompt);
}
void prompt_length() {
  run_prompt(length_prompt);
}
void prompt_long_diameter() {
  run_prompt(long_diameter_prompt);
}
void prompt_short_diameter() {
  run_prompt(short_diameter_prompt);
}
void prompt_parallel_side1() {
  run_prompt(parallel_side1_prompt);
}
void prompt_parallel_side2() {
  run_prompt(parallel_side2_prompt);
}
void prompt_radius() {
  run_prompt(radius_prompt);
}
void prompt_side() {
  run_prompt(side_prompt);
}
void prompt_side_count() {
  run_prompt(side_count_prompt);
}
void prompt_volume() {
  run_prompt(volume_prompt);
}
void prompt_width() {
  run_prompt(width_prompt);
}

}  // namespace entry
