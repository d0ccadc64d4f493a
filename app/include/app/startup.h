// Start-up: the circle constant, the colours, the mouse, then the main menu.
#pragma once

namespace app {

// The circle constant, the colours and the mouse, as every run begins.
void open_session();

// The session, then the main menu.
[[noreturn]] void start_up();

}  // namespace app
