#include "dialogs/number_editor.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"

namespace dialogs {

using worksheet::CancelFlag;

namespace {

// The drawn cursor: the underscore marks the insertion column, the blanks wipe what stands to
// its right.
constexpr std::string_view drawn_cursor = "_    ";
constexpr int drawn_cursor_width = 5;

// The drawn cursor must fit on the row, so nothing is typed once the insertion column is here.
constexpr int last_insertion_column = console::screen_columns - drawn_cursor_width;

// The text read as a decimal number: empty and "." give 0, a trailing "." is ignored.
double value_of(const std::string& text) {
  double value = 0;
  if (text.empty() || text == ".") return value;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void draw_cursor() {
  const int row = console::cursor_row();
  const int column = console::cursor_column();
  console::print_text(drawn_cursor);
  console::move_cursor(row, column);
}

// The left button alone on column 1 of a cancel row. A press that cancels is used up, so the
// screen the caller goes back to does not take it as a click of its own.
bool is_cancel_click(CancelRows cancel) {
  int buttons = 0;
  int column = 0;
  int row = 0;
  console::mouse_status(buttons, column, row);
  const bool cancels = buttons == 1 && column == 1 && (row == cancel.first || row == cancel.second);
  if (cancels) console::mouse_press_used();
  return cancels;
}

// The editors differ in the point and how often the pointer is shown.
struct EditorKind {
  bool accepts_point;
  bool shows_pointer_each_key;  // as the whole-number editor always has
  CancelRows cancel;
};

// A decimal point as typed: "." or, as many keyboards write it, ",".
bool is_point_key(const std::string& k) {
  return k == "." || k == ",";
}

void run_editor(const EditorKind& kind, double& target, CancelFlag& flag) {
  target = 0;
  flag = CancelFlag::donot;
  std::string text;
  bool has_point = false;
  if (!kind.shows_pointer_each_key) console::mouse_show();

  for (;;) {
    if (kind.shows_pointer_each_key) console::mouse_show();
    // Reading a key never touches the screen, so drawing the cursor just before it rather than
    // just after changes nothing that is written; it only puts the cursor on the screen that
    // is shown while the editor waits for the key.
    draw_cursor();
    const std::string k = console::read_key();
    if (k == console::keys::esc || is_cancel_click(kind.cancel)) {
      flag = CancelFlag::start;
      break;
    }
    // A Backspace at the start column changes nothing and falls through.
    if (!text.empty() && k == console::keys::backspace) {
      if (text.back() == '.') has_point = false;
      console::move_cursor(console::cursor_row(), console::cursor_column() - 1);
      erase_last_char(text);
      target = value_of(text);
      continue;
    }
    if (k == console::keys::enter || k == console::keys::right) {
      console::print_text(" ");
      console::print_line("");
      break;
    }
    // The cursor stands on the insertion column.
    const bool room = console::cursor_column() < last_insertion_column;
    const bool digit = k.size() == 1 && k[0] >= '0' && k[0] <= '9';
    const bool point = kind.accepts_point && !has_point && is_point_key(k);
    if (room && (digit || point)) {
      const std::string typed = point ? "." : k;
      text += typed;
      console::print_codes(typed);
      has_point = has_point || point;
    }
    target = value_of(text);
  }
  console::mouse_hide();
}

}  // namespace

void edit_decimal(double& target, CancelFlag& flag, CancelRows cancel) {
  run_editor({.accepts_point = true, .shows_pointer_each_key = false, .cancel = cancel}, target,
             flag);
}

void edit_integer(double& target, CancelFlag& flag, CancelRows cancel) {
  run_editor({.accepts_point = false, .shows_pointer_each_key = true, .cancel = cancel}, target,
             flag);
}

void edit_degrees(double& target, CancelFlag& flag, CancelRows cancel) {
  run_editor({.accepts_point = true, .shows_pointer_each_key = true, .cancel = cancel}, target,
             flag);
}

void erase_last_char(std::string& text) {
  if (text.empty()) return;
  text.pop_back();
  const int row = console::cursor_row();
  const int column = console::cursor_column();
  console::print_text(" ");
  console::move_cursor(row, column);
}

int editor_room(int first_column) {
  return std::max(0, last_insertion_column - first_column);
}

}  // namespace dialogs
