#include "console/terminal/key_mapping.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/screen.h"

namespace console::terminal {
namespace {

KeyEvent extended(int scan_code) {
  return KeyEvent{keys::extended(scan_code)};
}

// Function keys as xterm-like terminals number them: F1-F12, then the same twelve with Shift,
// Ctrl, Ctrl+Shift and Alt. The PC gives scan codes to all but the Ctrl+Shift ones.
std::optional<int> function_key_scan_code(int n) {
  const int group = (n - 1) / 12;  // 0 plain, 1 Shift, 2 Ctrl, 3 Ctrl+Shift, 4 Alt
  const int key = (n - 1) % 12;    // 0 for F1
  constexpr int first_of_f1_to_f10[] = {59, 84, 94, 0, 104};
  constexpr int first_of_f11_f12[] = {133, 135, 137, 0, 139};
  if (n < 1 || group > 4 || group == 3) return std::nullopt;
  return key < 10 ? first_of_f1_to_f10[group] + key : first_of_f11_f12[group] + key - 10;
}

}  // namespace

std::optional<KeyEvent> key_for_code(int code) {
  namespace k = curses_key;
  switch (code) {
    case k::enter:
      return KeyEvent{keys::enter};
    case k::backspace:
      return KeyEvent{keys::backspace};
    case k::right:
      return KeyEvent{keys::right};
    case k::left:
      return extended(75);
    case k::up:
      return extended(72);
    case k::down:
      return extended(80);
    case k::home:
    case k::keypad_a1:
      return extended(71);
    case k::end:
    case k::keypad_c1:
      return extended(79);
    case k::page_up:
    case k::keypad_a3:
      return extended(73);
    case k::page_down:
    case k::keypad_c3:
      return extended(81);
    case k::keypad_b2:
      return extended(76);
    case k::insert_char:
      return extended(82);
    case k::delete_char:
      return extended(83);
    case k::back_tab:
      return extended(15);
    default:
      break;
  }
  if (code > k::f0 && code <= k::f0 + 64) {
    if (const auto scan = function_key_scan_code(code - k::f0)) return extended(*scan);
  }
  return std::nullopt;
}

std::optional<KeyEvent> key_for_character(char32_t character) {
  // Terminals send DEL (127) or BS for the Backspace key.
  if (character == 0x7f || character == 0x08) return KeyEvent{keys::backspace};
  // Ctrl+@ types code 0, which would read as the start of an extended key; the PC gives it a
  // scan code of its own.
  if (character == 0) return extended(3);
  if (character < 0x80) return KeyEvent{std::string(1, static_cast<char>(character))};
  // C1 controls and glyphs outside code page 437 cannot be typed on the PC keyboard.
  if (character < 0xa0) return std::nullopt;
  const unsigned char code = unicode_to_cp437(character);
  if (code == '?') return std::nullopt;
  return KeyEvent{std::string(1, static_cast<char>(code))};
}

KeyEvent unknown_key() {
  return extended(0);
}

void track_mouse(MouseState& state, const MouseReport& report, InputQueue& queue) {
  MouseState next = state;
  // Clamped before the step to 1-based cells, which could overflow for the largest numbers.
  next.column = std::clamp(report.x, 0, screen_columns - 1) + 1;
  next.row = std::clamp(report.y, 0, screen_rows - 1) + 1;
  const auto queue_change = [&] {
    if (next == state) return;
    queue.push_back(next);
    state = next;
  };
  if (report.pressed != 0) {
    next.buttons |= report.pressed;
    queue_change();
  }
  if (report.released != 0) {
    next.buttons &= ~report.released;
    queue_change();
  }
  queue_change();  // a move
}

}  // namespace console::terminal
