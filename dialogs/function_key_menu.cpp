/*
 * Builds a boxed menu's rows and its choices separately, so the row passed for each choice has to
 * match where its label lands. The rows are views: the title and label texts must outlive them.
 */
#include "dialogs/function_key_menu.h"

#include <array>

#include "console/keys.h"

namespace dialogs {
namespace {

// The digit a function key's label also answers to ("1" for F1 ... "6" for F6); "" for any
// other key.
std::string digit_for_function_key(const std::string& key) {
  using namespace console::keys;
  const std::array<const std::string*, 6> function_keys = {&f1, &f2, &f3, &f4, &f5, &f6};
  for (std::size_t i = 0; i < function_keys.size(); ++i) {
    // The array's order carries the digit: f3, at index 2, gives '1' + 2, which is "3".
    if (key == *function_keys[i]) return std::string(1, static_cast<char>('1' + i));
  }
  return {};
}

}  // namespace

std::vector<std::string_view> menu_rows(std::string_view title,
                                        std::initializer_list<LabelLine> lines,
                                        std::string_view esc_line) {
  using namespace menu_line;
  std::vector<std::string_view> rows = {box_top, title, separator, given, empty};
  for (const LabelLine& line : lines) {
    // Five rows come first and each label line adds three, so label texts land on rows 7, 10, 13
    // and so on; after two label lines the Esc text is on row 13.
    rows.insert(rows.end(), {line.single ? single_top : pair_top, line.text,
                             line.single ? single_bottom : pair_bottom});
  }
  rows.insert(rows.end(), {esc_top, esc_line, esc_bottom, empty, box_bottom});
  return rows;
}

Choice label_choice(const std::string& key, int row, int column, bool key_hides_pointer,
                    Action action) {
  return Choice{
      key, row, column, column + 1, key_hides_pointer, action, digit_for_function_key(key)};
}

Choice esc_choice(int row) {
  // The null action is what makes run_choice_screen return.
  return Choice{console::keys::esc, row, left_label, left_label + 2, true, nullptr};
}

}  // namespace dialogs
