/*
 * Takes one keyboard and mouse sample per polling pass, tests a sample against a hot spot one row
 * high whose two end columns both count, and repaints a menu on a cleared screen.
 */
#include "entry/menu_poll.h"

#include "console/console.h"

namespace entry {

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

void draw_rows(std::span<const std::string_view> rows) {
  console::clear_screen();
  for (std::string_view row : rows) console::print_line(row);
}

}  // namespace entry
