#include "entry/prompts.h"

#include <cmath>
#include <string_view>

#include "console/console.h"
#include "core/worksheet.h"
#include "entry/acknowledge.h"
#include "entry/dialog_box.h"
#include "entry/number_editor.h"

namespace entry {
namespace {

using core::Worksheet;

constexpr int question_row = dialog_top_row + 1;

// One member of the prompt family. A value whose magnitude is at most `highest_refused` is
// refused (every magnitude is at least 0, so 0 refuses exactly zero).
struct Prompt {
  std::string_view question;
  void (*editor)(double&, std::string&);
  double Worksheet::*quantity;
  double highest_refused;
  std::string_view message;
  int box_width;
};

constexpr std::string_view radius_message = "║ Radius cannot be zero! <Hit any key to continue>";
constexpr std::string_view diameter_message =
    "║ Diameter cannot be zero! <Hit any key to continue>";
constexpr std::string_view side_message = "║ Side cannot be zero! <Hit any key to continue>";

// clang-format off
constexpr Prompt radius1_prompt{"║ Enter 1st Radius: ", edit_decimal, &Worksheet::radius1, 0,
    radius_message, narrow_box};
constexpr Prompt radius2_prompt{"║ Enter 2nd Radius: ", edit_decimal, &Worksheet::radius2, 0,
    radius_message, narrow_box};
constexpr Prompt area_prompt{"║ Enter Area: ", edit_decimal, &Worksheet::area, 0,
    "║ Area cannot be zero! <Hit any key to continue>", narrow_box};
constexpr Prompt circumference_prompt{"║ Enter Circumference: ", edit_decimal,
    &Worksheet::circumference, 0,
    "║ Circumference cannot be zero! <Hit any key to continue>", narrow_box};
constexpr Prompt diagonal_prompt{"║ Enter Diagonal: ", edit_decimal, &Worksheet::diagonal, 0,
    "║ Diagonal cannot be zero! <Hit any key to continue>", narrow_box};
constexpr Prompt diameter_prompt{"║ Enter Diameter: ", edit_decimal, &Worksheet::diameter, 0,
    diameter_message, narrow_box};
constexpr Prompt height_prompt{"║ Enter Height: ", edit_decimal, &Worksheet::height, 0,
    "║ Height cannot be zero! <Hit any key to continue>", narrow_box};
constexpr Prompt length_prompt{"║ Enter Length: ", edit_decimal, &Worksheet::length, 0,
    "║ Length cannot be zero! <Hit any key to continue>", narrow_box};
constexpr Prompt long_diameter_prompt{"║ Enter Long Diameter: ", edit_decimal,
    &Worksheet::long_diameter, 0, diameter_message, narrow_box};
constexpr Prompt short_diameter_prompt{"║ Enter Short Diameter: ", edit_decimal,
    &Worksheet::short_diameter, 0, diameter_message, narrow_box};
constexpr Prompt parallel_side1_prompt{"║ Enter Parallel Side 1: ", edit_decimal,
    &Worksheet::parallel_side1, 0, side_message, narrow_box};
constexpr Prompt parallel_side2_prompt{"║ Enter Parallel Side 2: ", edit_decimal,
    &Worksheet::parallel_side2, 0, side_message, narrow_box};
constexpr Prompt radius_prompt{"║ Enter Radius: ", edit_decimal, &Worksheet::radius, 0,
    radius_message, narrow_box};
// The cube's side shares the length with the rectangle and the box.
constexpr Prompt side_prompt{"║ Enter Side: ", edit_decimal, &Worksheet::length, 0,
    side_message, narrow_box};
// Whole numbers only, more than 2; the wide box holds the longer message.
constexpr Prompt side_count_prompt{"║ Enter Number of Sides: ", edit_integer,
    &Worksheet::side_count, 2,
    "║ Number of Sides must be greater than 2! <Hit any key to continue>", wide_box};
constexpr Prompt volume_prompt{"║ Enter Volume: ", edit_decimal, &Worksheet::volume, 0,
    "║ Volume cannot be zero! <Hit any key to continue>", narrow_box};
constexpr Prompt width_prompt{"║ Enter Width: ", edit_decimal, &Worksheet::width, 0,
    "║ Width cannot be zero! <Hit any key to continue>", narrow_box};
// clang-format on

void run_prompt(const Prompt& prompt) {
  Worksheet& sheet = core::worksheet;
  for (;;) {
    console::clear_screen();
    draw_box(dialog_top_row, prompt.box_width);
    console::move_cursor(question_row, 1);
    console::print_text(prompt.question);
    double typed = 0;
    prompt.editor(typed, sheet.cancel_flag);
    if (cancelled()) return;
    // The quantity holds the typed magnitude even when it is refused below.
    double& quantity = sheet.*prompt.quantity;
    quantity = typed;
    quantity = std::fabs(quantity);
    if (quantity > prompt.highest_refused) return;
    // The editor left the cursor on column 1 of the row under the question.
    console::print_line(prompt.message);
    wait_for_acknowledge();
  }
}

}  // namespace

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
