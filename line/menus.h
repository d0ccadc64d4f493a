// The line mode's menus, made from the figure table: the main menu with the screens' keys for
// the figures they have (1 to 9, 0, R) and every other figure numbered on, and each figure's
// choices by their function keys' numbers with the choices only `solve` takes numbered on.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/figures.h"

namespace line {

// One line of a menu and what it leads to: the triangle (neither set), a figure, or one of a
// figure's choices.
struct MenuEntry {
  std::string key;    // "1", "R", "10"
  std::string title;  // "Circle", "Length and width"
  const catalogue::Figure* figure = nullptr;
  const catalogue::Choice* choice = nullptr;
};

std::vector<MenuEntry> main_menu();
std::vector<MenuEntry> figure_menu(const catalogue::Figure& figure);

// The menu's lines, "KEY TITLE" one a line.
std::string menu_text(std::span<const MenuEntry> menu);

// The entry `typed` chooses: its key in any case, or the start of its title (or of a figure's
// name as `solve` takes it) in any case, when one entry alone has it; a whole title or name
// wins over a start of another. nullptr with `why` saying why none is chosen.
const MenuEntry* find_entry(std::span<const MenuEntry> menu, std::string_view typed,
                            std::string& why);

// A figure's name in words: "Rectangular box".
std::string figure_title(const catalogue::Figure& figure);

// What a given is called at its prompt, from its screen's question: "Radius", "Parallel Side 1".
std::string given_label(const catalogue::Given& given);

}  // namespace line
