/*
 * Runs a figure's menu by handing its table to entry::run_choice_screen.
 */
#include "figures/figure_menu.h"

namespace figures {

void run_figure_menu(const FigureMenu& menu) {
  entry::run_choice_screen(menu);
}

}  // namespace figures
