// Turns decoded input into the console's: function-key codes and typed characters become
// keystroke texts, mouse reports become changes of the button state. Pure: curses key codes are
// passed as plain integers, and their values are checked against curses where it is included.
#pragma once

#include <optional>

#include "console/input.h"

namespace console::terminal {

// The curses function-key codes the mapping knows (KEY_F(n) is f0 + n).
namespace curses_key {
inline constexpr int down = 0402;
inline constexpr int up = 0403;
inline constexpr int left = 0404;
inline constexpr int right = 0405;
inline constexpr int home = 0406;
inline constexpr int backspace = 0407;
inline constexpr int f0 = 0410;
inline constexpr int delete_char = 0512;
inline constexpr int insert_char = 0513;
inline constexpr int page_down = 0522;
inline constexpr int page_up = 0523;
inline constexpr int enter = 0527;
inline constexpr int keypad_a1 = 0534;  // upper left of the keypad: Home
inline constexpr int keypad_a3 = 0535;  // upper right: PgUp
inline constexpr int keypad_b2 = 0536;  // centre
inline constexpr int keypad_c1 = 0537;  // lower left: End
inline constexpr int keypad_c3 = 0540;  // lower right: PgDn
inline constexpr int back_tab = 0541;
inline constexpr int end = 0550;
}  // namespace curses_key

// The keystroke text of a curses function-key code: code 0 and the PC scan code of the key, or
// nothing for a key the PC keyboard has no code for.
std::optional<KeyEvent> key_for_code(int code);

// The keystroke text of a typed character (a Unicode code point), or nothing when code page 437
// cannot show it.
std::optional<KeyEvent> key_for_character(char32_t character);

// The keystroke text of a key the program has no code for (a sequence the terminal description
// does not know): an extended key that no screen tests, so it is read and ignored.
KeyEvent unknown_key();

// Mouse buttons in the console's bit order.
inline constexpr int left_button = 1;
inline constexpr int right_button = 2;
inline constexpr int middle_button = 4;

// One decoded mouse report: the cell numbered from 0 and the buttons that went down or up in it. A
// report with neither is a move (a drag while a button is held).
struct MouseReport {
  int x = 0;
  int y = 0;
  int pressed = 0;
  int released = 0;
  bool operator==(const MouseReport&) const = default;
};

// Applies `report` to `state`, the button state as last queued, and queues every change: a press
// and a release in one report become two entries, so the press is sampled at least once.
// Cells lie on the 80x25 screen; a pointer outside it counts as on its nearest edge.
void track_mouse(MouseState& state, const MouseReport& report, InputQueue& queue);

}  // namespace console::terminal
