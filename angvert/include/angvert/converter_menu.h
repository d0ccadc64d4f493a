// The converter's framed menu, drawn like the calculator's figure menus, and the program's start.
#pragma once

#include "dialogs/choices.h"

namespace angvert {

// The menu's rows and its choices, in the order a poll pass tests them.
const dialogs::ChoiceScreen& converter_menu_screen();

// Draws the menu, runs the chosen conversion and draws it again, until Esc.
void converter_menu();

// The whole program: the circle constant, the calculator's colours, the mouse, then the menu;
// Esc there clears the screen and ends the program.
[[noreturn]] void start_up();

}  // namespace angvert
