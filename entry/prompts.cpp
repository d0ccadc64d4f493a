/*
 * Ties each question to the catalogue entry that receives its answer and runs one shared loop over
 * that pair. run_prompt opens the dialog, lets an editor fill a local number, copies its magnitude
 * into the worksheet field the entry names and has the catalogue judge it. Cancellation travels
 * through the shared cancel_flag rather than a return value, and the next editor run resets that
 * flag, so it has to be checked before another entry starts.
 */
#include "entry/prompts.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/console.h"
#include "entry/acknowledge.h"
#include "entry/dialog_box.h"
#include "entry/number_editor.h"
#include "worksheet/worksheet.h"

namespace entry {
namespace {

using worksheet::ws;

}  // namespace

// clang-format off
const Prompt radius1_prompt{"║ Enter 1st Radius: ", &catalogue::radius1, narrow_box};
const Prompt radius2_prompt{"║ Enter 2nd Radius: ", &catalogue::radius2, narrow_box};
const Prompt area_prompt{"║ Enter Area: ", &catalogue::area, narrow_box};
const Prompt circumference_prompt{"║ Enter Circumference: ", &catalogue::circumference,
    narrow_box};
const Prompt diagonal_prompt{"║ Enter Diagonal: ", &catalogue::diagonal, narrow_box};
const Prompt diameter_prompt{"║ Enter Diameter: ", &catalogue::diameter, narrow_box};
const Prompt height_prompt{"║ Enter Height: ", &catalogue::height, narrow_box};
const Prompt length_prompt{"║ Enter Length: ", &catalogue::length, narrow_box};
const Prompt long_diameter_prompt{"║ Enter Long Diameter: ", &catalogue::long_diameter,
    narrow_box};
const Prompt short_diameter_prompt{"║ Enter Short Diameter: ", &catalogue::short_diameter,
    narrow_box};
const Prompt parallel_side1_prompt{"║ Enter Parallel Side 1: ", &catalogue::parallel_side1,
    narrow_box};
const Prompt parallel_side2_prompt{"║ Enter Parallel Side 2: ", &catalogue::parallel_side2,
    narrow_box};
const Prompt radius_prompt{"║ Enter Radius: ", &catalogue::radius, narrow_box};
// The plain side goes to the field named by the cube_side entry. The polygon's side has an entry
// of its own, which prompt_for pairs with the length's question.
const Prompt side_prompt{"║ Enter Side: ", &catalogue::cube_side, narrow_box};
// The wide box holds the longer message.
const Prompt side_count_prompt{"║ Enter Number of Sides: ", &catalogue::side_count, wide_box};
const Prompt volume_prompt{"║ Enter Volume: ", &catalogue::volume, narrow_box};
const Prompt width_prompt{"║ Enter Width: ", &catalogue::width, narrow_box};
// clang-format on

const Prompt* prompt_for(const catalogue::Given& given) {
  // The cone's and the cylinder's halved diameter is typed at the diameter's prompt, the
  // polygon's side at the length's.
  static const Prompt halved_diameter_prompt{diameter_prompt.question, &catalogue::halved_diameter,
                                             narrow_box};
  static const Prompt polygon_side_prompt{length_prompt.question, &catalogue::polygon_side,
                                          narrow_box};
  // The search compares addresses, not contents, so the caller must pass the catalogue's own
  // object; a copy with equal values finds nothing. A new prompt has to be added to this list
  // before it can be found.
  for (const Prompt* prompt :
       {&radius1_prompt, &radius2_prompt, &area_prompt, &circumference_prompt, &diagonal_prompt,
        &diameter_prompt, &height_prompt, &length_prompt, &long_diameter_prompt,
        &short_diameter_prompt, &parallel_side1_prompt, &parallel_side2_prompt, &radius_prompt,
        &side_prompt, &side_count_prompt, &volume_prompt, &width_prompt, &halved_diameter_prompt,
        &polygon_side_prompt}) {
    // The pointer stays valid after the call, because the prompts in the list are either namespace
    // constants or function statics.
    if (prompt->given == &given) return prompt;
  }
  return nullptr;
}

void run_prompt(const Prompt& prompt) {
  const catalogue::Given& given = *prompt.given;
  for (;;) {
    // The dialog is opened again on every round, so a refused number is followed by a fresh
    // question once its message has been acknowledged.
    open_dialog(dialog_top_row, prompt.box_width, true, prompt.question);
    double typed = 0;
    // The whole-number editor ignores the point key instead of ending the entry, so typing 2.5
    // there gives 25. Each editor is passed its own pair of cancel rows.
    if (given.kind == catalogue::ValueKind::whole) {
      edit_integer(typed, ws.cancel_flag, integer_cancel_rows);
    } else {
      edit_decimal(typed, ws.cancel_flag, decimal_cancel_rows);
    }
    // Leaving before the store keeps the quantity's earlier value. The editor sets its target to 0
    // as it starts, which is why it works on a local number and not on the worksheet field.
    if (cancelled()) return;
    // The quantity holds the typed magnitude even when it is refused below.
    double& quantity = ws.*given.field;
    quantity = typed;
    quantity = std::fabs(quantity);
    // Enter on an empty line arrives here as 0, so for a dimension that refuses zero it leads to
    // the message and another round, not to a default value.
    const worksheet::Refusal refused = catalogue::number_refusal(given, quantity);
    if (!refused.refused()) return;
    // The editor left the cursor on column 1 of the row under the question.
    console::print_line("║ " + std::string(refused.message) + " <Hit any key to continue>");
    wait_for_acknowledge();
  }
}

bool answered(std::initializer_list<void (*)()> entries) {
  for (void (*entry)() : entries) {
    entry();
    // The flag is tested after each entry, because the editor of a following prompt would set it
    // back to "donot" and hide the cancellation. Answers taken before the cancelled entry stay in
    // the worksheet.
    if (cancelled()) return false;
  }
  // An empty list also ends here and counts as answered, without the flag being read.
  return true;
}

// The wrappers from here on take no arguments so that they fit the function pointers answered
// accepts; run_prompt, which needs a Prompt, could not be listed there.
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
