// What the degree converter's screen tests share: its menu as the user sees it.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The expected menu, one string per screen row from row 1, so index 6 is row 7 with F1; F2, F3 and
// Esc follow in rows 10, 13 and 16. The six leading spaces count: they put the frame in column 7
// and each label's first letter in column 12, the cells the menu test clicks. The last, empty
// string stands for a blank row 20 under the frame. Being inline, the list can be included by
// several test files without a duplicate definition.
inline const std::vector<std::string> converter_menu_rows = {
    "      ╔═══════════════════════════════════════════════════════════╗",
    "      ║                   Degree Converter Menu                   ║",
    "      ╠═══════════════════════════════════════════════════════════╣",
    "      ║  Given:                                                   ║",
    "      ║                                                           ║",
    "      ║  ╔════╗                                                   ║",
    "      ║  ║ F1 ║ Decimal Degrees to Deg, Min, Sec and Radians      ║",
    "      ║  ╚════╝                                                   ║",
    "      ║  ╔════╗                                                   ║",
    "      ║  ║ F2 ║ Deg, Min, Sec to Decimal Degrees and Radians      ║",
    "      ║  ╚════╝                                                   ║",
    "      ║  ╔════╗                                                   ║",
    "      ║  ║ F3 ║ Radians to Decimal Degrees and Deg, Min, Sec      ║",
    "      ║  ╚════╝                                                   ║",
    "      ║  ╔═════╗                                                  ║",
    "      ║  ║ Esc ║ Quit                                             ║",
    "      ║  ╚═════╝                                                  ║",
    "      ║                                                           ║",
    "      ╚═══════════════════════════════════════════════════════════╝",
    "",
};

}  // namespace testing_support
