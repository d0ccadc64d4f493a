// The function-key menu the circle, rectangle, cone, cylinder, sphere and cube share, built from
// the entry layer's framed menu: polled key and mouse, the first choice that holds taken, and
// the menu redrawn after every action until Esc.
#pragma once

#include "dialogs/choices.h"
#include "dialogs/function_key_menu.h"
#include "dialogs/number_editor.h"

namespace screens {

using dialogs::Action;
using dialogs::Choice;
using dialogs::esc_choice;
using dialogs::label_choice;
using dialogs::LabelLine;
using dialogs::left_label;
using dialogs::menu_rows;
using dialogs::right_label;
using FigureMenu = dialogs::ChoiceScreen;

// Runs the menu until its Esc choice is taken.
void run_figure_menu(const FigureMenu& menu);

// After each prompt an action tests this and returns at once when the user cancelled.
using dialogs::cancelled;

}  // namespace screens
