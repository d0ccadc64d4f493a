// Helpers shared by the figure tests: the rows of a result sheet and which choice of a figure
// menu one poll takes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "figures/figure_menu.h"

namespace testing_support {

// A sheet's rows: an empty row, the title, then each line after an empty row.
inline std::vector<std::string> sheet(const std::string& title,
                                      const std::vector<std::string>& lines) {
  std::vector<std::string> rows = {"", title};
  for (const std::string& line : lines) {
    rows.push_back("");
    rows.push_back(line);
  }
  return rows;
}

// One poll's key and mouse sample, and the index of the choice it should take (-1: none).
struct PollCase {
  const char* name;
  std::string key;
  int buttons, column, row;
  int expected;
};

inline void PrintTo(const PollCase& c, std::ostream* os) {
  *os << c.name;
}

// The index in the menu's table of the choice the poll takes, -1 for none.
inline long choice_taken(const figures::FigureMenu& menu, const PollCase& c) {
  const figures::MenuChoice* choice = figures::menu_choice(menu, c.key, c.buttons, c.column, c.row);
  return choice ? choice - menu.choices.data() : -1;
}

}  // namespace testing_support
