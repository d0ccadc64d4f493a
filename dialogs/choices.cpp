/*
 * Runs a menu-like screen as a loop of drawing, polling and acting. Each pass takes one sample of
 * key and mouse, and the first table entry that matches it is taken, so table order settles
 * conflicts. The same sample then decides how pointer and press are treated before the action.
 */
#include "dialogs/choices.h"

#include "console/console.h"

namespace dialogs {

PollSample poll_sample() {
  PollSample sample;
  console::mouse_show();
  sample.key = console::read_key();
  console::mouse_status(sample.buttons, sample.column, sample.row);
  return sample;
}

bool left_button_on(const PollSample& sample, int row, int first_column, int last_column) {
  return sample.buttons == 1 && sample.row == row && sample.column >= first_column &&
         sample.column <= last_column;
}

bool is_key_of(const Choice& choice, const std::string& key) {
  // A spot choice's key is empty, as is an unset second key, so without the first test a pass with
  // no key waiting would match them.
  return !key.empty() && (key == choice.key || key == choice.second_key);
}

bool holds(const Choice& choice, const PollSample& sample) {
  if (is_key_of(choice, sample.key)) return true;
  return choice.row != 0 &&
         left_button_on(sample, choice.row, choice.first_column, choice.last_column);
}

const Choice* choice_for(std::span<const Choice> choices, const PollSample& sample) {
  for (const Choice& choice : choices) {
    if (holds(choice, sample)) return &choice;
  }
  return nullptr;
}

void prepare_action(const Choice& choice, const PollSample& sample) {
  // A sample holding both the choice's key and a click on its spot counts as a key, so the press
  // is not used up.
  const bool by_key = is_key_of(choice, sample.key);
  if (!by_key || choice.key_hides_pointer) console::mouse_hide();
  if (!by_key) console::mouse_press_used();
}

const Choice& poll_for_choice(std::span<const Choice> choices) {
  for (;;) {
    const PollSample sample = poll_sample();
    if (const Choice* choice = choice_for(choices, sample)) {
      prepare_action(*choice, sample);
      // The reference points into the caller's table, which must outlive its use.
      return *choice;
    }
  }
}

void draw_rows(std::span<const std::string_view> rows) {
  console::clear_screen();
  for (std::string_view row : rows) console::print_line(row);
}

void run_choice_screen(const ChoiceScreen& screen, Action before_draw) {
  for (;;) {
    if (before_draw != nullptr) before_draw();
    draw_rows(screen.rows);
    const Choice& choice = poll_for_choice(screen.choices);
    if (choice.action == nullptr) return;
    choice.action();
  }
}

}  // namespace dialogs
