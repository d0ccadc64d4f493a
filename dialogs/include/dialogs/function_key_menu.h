// The boxed function-key menu: a column of 67-character lines from row 1 with a title, "Given:",
// framed key labels and an Esc label, and the key-and-label choices that go with it. The figure
// menus and the degree converter are built from it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/choices.h"

namespace dialogs {

// The lines every function-key menu is built from.
namespace menu_line {
inline constexpr std::string_view box_top =
    "      ╔═══════════════════════════════════════════════════════════╗";
inline constexpr std::string_view separator =
    "      ╠═══════════════════════════════════════════════════════════╣";
inline constexpr std::string_view given =
    "      ║  Given:                                                   ║";
inline constexpr std::string_view empty =
    "      ║                                                           ║";
inline constexpr std::string_view pair_top =
    "      ║  ╔════╗                       ╔════╗                      ║";
inline constexpr std::string_view pair_bottom =
    "      ║  ╚════╝                       ╚════╝                      ║";
inline constexpr std::string_view single_top =
    "      ║  ╔════╗                                                   ║";
inline constexpr std::string_view single_bottom =
    "      ║  ╚════╝                                                   ║";
inline constexpr std::string_view esc_top =
    "      ║  ╔═════╗                                                  ║";
inline constexpr std::string_view esc_line =
    "      ║  ║ Esc ║ Main Menu                                        ║";
inline constexpr std::string_view esc_bottom =
    "      ║  ╚═════╝                                                  ║";
inline constexpr std::string_view box_bottom =
    "      ╚═══════════════════════════════════════════════════════════╝";
}  // namespace menu_line

// A line of key labels, framed as a pair of labels or as a single one.
struct LabelLine {
  std::string_view text;
  bool single = false;
};

// A menu's rows: the box with its title on row 2 and "Given:", each label line in its frame,
// then the Esc label (`esc_line`) and the box bottom.
std::vector<std::string_view> menu_rows(std::string_view title,
                                        std::initializer_list<LabelLine> lines,
                                        std::string_view esc_line = menu_line::esc_line);

// Hot-spot columns of the key labels.
inline constexpr int left_label = 12;   // "F1", "F3", "F5": columns 12 and 13
inline constexpr int right_label = 41;  // "F2", "F4", "F6": columns 41 and 42

// A left-label or right-label choice (its key, and the label's two cells on `row` from
// `column`), and the Esc choice (three cells), which leaves the menu. A key choice hides the
// pointer when asked to. The digits 1 to 6 choose what F1 to F6 choose: many terminals keep F1
// (and some F10, F11) for themselves, so each label has a key that always reaches the program.
Choice label_choice(const std::string& key, int row, int column, bool key_hides_pointer,
                    Action action);
Choice esc_choice(int row);

}  // namespace dialogs
