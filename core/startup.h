// Start-up: the circle constant, the colours, the mouse, then the main menu.
#pragma once

namespace core {

[[noreturn]] void start_up();

}  // namespace core
