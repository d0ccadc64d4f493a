#include "screens/figure_menu.h"

namespace screens {

void run_figure_menu(const FigureMenu& menu) {
  dialogs::run_choice_screen(menu);
}

}  // namespace screens
