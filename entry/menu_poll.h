// What every menu's polling loop shares: each pass shows the pointer, reads a key without
// waiting for one and samples the mouse, in that order; a hot spot counts only while the left
// button alone is down on it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace entry {

struct PollSample {
  std::string key;  // "" when no key was waiting
  int buttons = 0;
  int column = 0;
  int row = 0;
};

// One pass's sample: mouse_show, read_key, mouse_status.
PollSample poll_sample();

// The left button alone, with the pointer on `row` between `first_column` and `last_column`.
bool left_button_on(const PollSample& sample, int row, int first_column, int last_column);

// Clears the screen and prints a menu's rows from row 1, one row each.
void draw_rows(std::span<const std::string_view> rows);

}  // namespace entry
