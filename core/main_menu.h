// The top-level loop: the framed list of figures, its keys and hot spots.
#pragma once

#include <string>

namespace core {

// Draws the menu, polls, runs the chosen figure and redraws; ends the program on Esc.
[[noreturn]] void main_menu();

using MenuAction = void (*)();

// What one poll pass chooses from its key and mouse sample, tests taken in the menu's order:
// a figure's procedure, the converter, the exit sequence, or nullptr for nothing.
MenuAction menu_choice(const std::string& k, int buttons, int column, int row);

// Starts the companion converter; the exit sequence clears the screen and ends the program.
void start_converter();
void exit_sequence();

}  // namespace core
