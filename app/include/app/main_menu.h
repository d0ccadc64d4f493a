// The top-level loop: the framed list of figures, its keys and hot spots.
#pragma once

#include "dialogs/choices.h"

namespace app {

// Draws the menu, polls, runs the chosen figure and redraws; ends the program on Esc.
[[noreturn]] void main_menu();

using dialogs::Action;
using dialogs::Choice;

// The menu's rows and its choices, in the order a poll pass tests them.
const dialogs::ChoiceScreen& main_menu_screen();

// What the menu does before each drawing, so every figure starts from it: data_error `no`.
void reset_data_error();

// Starts the companion converter, and when it does not run, says why until a key or a click;
// the exit sequence clears the screen and ends the program.
void start_converter();
void exit_sequence();

}  // namespace app
