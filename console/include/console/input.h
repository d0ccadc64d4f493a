// What a backend delivers: keystroke texts and changes of the mouse state, in arrival order.
#pragma once

#include <deque>
#include <string>
#include <variant>

namespace console {

// A keystroke text: one character, or code 0 followed by a scan code for an extended key.
struct KeyEvent {
  std::string text;
  bool operator==(const KeyEvent&) const = default;
};

// The mouse after a change: button bits (bit 0 left, bit 1 right, bit 2 middle) and the cell.
struct MouseState {
  int buttons = 0;
  int column = 1;
  int row = 1;
  bool operator==(const MouseState&) const = default;
};

using InputEvent = std::variant<KeyEvent, MouseState>;
using InputQueue = std::deque<InputEvent>;

}  // namespace console
