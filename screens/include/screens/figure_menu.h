// The function-key menu the circle, rectangle, cone, cylinder, sphere and cube share, built from
// the entry layer's framed menu: polled key and mouse, the first choice that holds taken, and
// the menu redrawn after every action until Esc.
#pragma once

#include "entry/choices.h"
#include "entry/function_key_menu.h"
#include "entry/number_editor.h"

namespace screens {

using entry::Action;
using entry::Choice;
using entry::esc_choice;
using entry::label_choice;
using entry::LabelLine;
using entry::left_label;
using entry::menu_rows;
using entry::right_label;
using FigureMenu = entry::ChoiceScreen;

// Runs the menu until its Esc choice is taken.
void run_figure_menu(const FigureMenu& menu);

// After each prompt an action tests this and returns at once when the user cancelled.
using entry::cancelled;

}  // namespace screens
