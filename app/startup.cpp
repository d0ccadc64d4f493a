/*
 * Stores the circle constant in the shared worksheet and prepares the screen and mouse, then hands
 * control to the main menu for good.
 */
#include "app/startup.h"

#include <cmath>

#include "app/main_menu.h"
#include "console/console.h"
#include "worksheet/arithmetic.h"
#include "worksheet/worksheet.h"

namespace app {

void open_session() {
  worksheet::ws.pi = worksheet::circle_constant();
  console::clear_screen();
  console::set_colours(14, 9, 3);  // yellow on blue, cyan border
  console::mouse_reset();
}

void start_up() {
  open_session();
  main_menu();
}

}  // namespace app
