#include "figures/figure_menu.h"

#include "console/console.h"
#include "console/keys.h"
#include "entry/menu_poll.h"

namespace figures {
namespace {

// Polls until a choice holds; hides the pointer as the choice asks.
const MenuChoice& poll(const FigureMenu& menu) {
  for (;;) {
    const entry::PollSample sample = entry::poll_sample();
    if (const MenuChoice* choice = menu_choice(menu, sample)) {
      if (sample.key != choice->key || choice->hide_before_key) console::mouse_hide();
      return *choice;
    }
  }
}

}  // namespace

std::vector<std::string_view> menu_rows(std::string_view title,
                                        std::initializer_list<LabelLine> lines) {
  using namespace menu_line;
  std::vector<std::string_view> rows = {box_top, title, separator, given, empty};
  for (const LabelLine& line : lines) {
    rows.insert(rows.end(), {line.single ? single_top : pair_top, line.text,
                             line.single ? single_bottom : pair_bottom});
  }
  rows.insert(rows.end(), {esc_top, esc_line, esc_bottom, empty, box_bottom});
  return rows;
}

MenuChoice label_choice(const std::string& key, int row, int column, bool hide_before_key,
                        MenuAction action) {
  return MenuChoice{key, row, column, column + 1, hide_before_key, action};
}

MenuChoice esc_choice(int row) {
  return MenuChoice{console::keys::esc, row, left_label, left_label + 2, true, nullptr};
}

const MenuChoice* menu_choice(const FigureMenu& menu, const entry::PollSample& sample) {
  for (const MenuChoice& choice : menu.choices) {
    if (sample.key == choice.key) return &choice;
    if (entry::left_button_on(sample, choice.row, choice.first_column, choice.last_column)) {
      return &choice;
    }
  }
  return nullptr;
}

const MenuChoice* menu_choice(const FigureMenu& menu, const std::string& k, int buttons, int column,
                              int row) {
  return menu_choice(menu, entry::PollSample{k, buttons, column, row});
}

void run_figure_menu(const FigureMenu& menu) {
  for (;;) {
    entry::draw_rows(menu.rows);
    const MenuChoice& choice = poll(menu);
    if (choice.action == nullptr) return;
    choice.action();
  }
}

}  // namespace figures
