// The choice engine every menu-like screen shares. A screen's choices are one table, tested in
// its order on each poll pass; the first that holds is taken. A pass shows the pointer, reads a
// key without waiting for one and samples the mouse, in that order; a hot spot counts only while
// the left button alone is down on it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dialogs {

struct PollSample {
  std::string key;  // "" when no key was waiting
  int buttons = 0;
  int column = 0;
  int row = 0;
};

using Action = void (*)();

// One choice: its key (none when empty), and its hot spot on `row` from `first_column` to
// `last_column` (none when `row` is 0). A null action leaves the screen. A second key, when
// set, takes the choice exactly as its key does.
struct Choice {
  std::string key;
  int row = 0;
  int first_column = 0;
  int last_column = 0;
  bool key_hides_pointer = false;  // a click always hides the pointer before its action
  Action action = nullptr;
  std::string second_key = {};
};

inline Choice key_choice(std::string_view key, Action action, bool hides_pointer = false) {
  return Choice{std::string(key), 0, 0, 0, hides_pointer, action};
}
inline Choice spot_choice(int row, int first_column, int last_column, Action action) {
  return Choice{{}, row, first_column, last_column, false, action};
}

// A screen of rows from row 1 (row r is rows[r - 1]) and its choices in test order.
struct ChoiceScreen {
  std::span<const std::string_view> rows;
  std::span<const Choice> choices;
};

// One pass's sample: mouse_show, read_key, mouse_status.
PollSample poll_sample();

// The left button alone, with the pointer on `row` between `first_column` and `last_column`.
bool left_button_on(const PollSample& sample, int row, int first_column, int last_column);

// Whether `key` is the key or the second key of `choice` (never when `key` is empty).
bool is_key_of(const Choice& choice, const std::string& key);

// Whether `choice` holds for `sample`: one of its keys was read, or the left button alone is on its
// spot.
bool holds(const Choice& choice, const PollSample& sample);

// The first choice that holds for `sample`, each choice's key before its spot; nullptr for none.
const Choice* choice_for(std::span<const Choice> choices, const PollSample& sample);

// What every screen does before acting on a choice taken from `sample`: a click, and a key
// choice that asks for it, hide the pointer; a click uses up its press
// (console::mouse_press_used), so the screen the action opens does not see it again.
void prepare_action(const Choice& choice, const PollSample& sample);

// Polls until a choice holds, prepares its action, and returns it.
const Choice& poll_for_choice(std::span<const Choice> choices);

// Clears the screen and prints `rows` from row 1, one row each.
void draw_rows(std::span<const std::string_view> rows);

// Draws the screen, polls, runs the chosen action and draws again, until a choice without an
// action is taken. `before_draw`, when set, runs before each drawing.
void run_choice_screen(const ChoiceScreen& screen, Action before_draw = nullptr);

}  // namespace dialogs
