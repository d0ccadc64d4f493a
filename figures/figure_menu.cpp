#include "figures/figure_menu.h"

#include "console/console.h"
#include "console/keys.h"

namespace figures {
namespace {

void draw(const FigureMenu& menu) {
  console::clear_screen();
  for (std::string_view row : menu.rows) console::print_line(row);
}

// Polls until a choice holds; hides the pointer as the choice asks.
const MenuChoice& poll(const FigureMenu& menu) {
  for (;;) {
    console::mouse_show();
    const std::string k = console::read_key();
    int buttons = 0, column = 0, row = 0;
    console::mouse_status(buttons, column, row);
    if (const MenuChoice* choice = menu_choice(menu, k, buttons, column, row)) {
      if (k != choice->key || choice->hide_before_key) console::mouse_hide();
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

const MenuChoice* menu_choice(const FigureMenu& menu, const std::string& k, int buttons, int column,
                              int row) {
  for (const MenuChoice& choice : menu.choices) {
    if (k == choice.key) return &choice;
    const bool on_label =
        row == choice.row && column >= choice.first_column && column <= choice.last_column;
    if (buttons == 1 && on_label) return &choice;
  }
  return nullptr;
}

void run_figure_menu(const FigureMenu& menu) {
  for (;;) {
    draw(menu);
    const MenuChoice& choice = poll(menu);
    if (choice.action == nullptr) return;
    choice.action();
  }
}

}  // namespace figures
