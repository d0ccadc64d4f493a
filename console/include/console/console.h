// The console operations every screen is drawn and read through. They act on one shared
// console: the screen model, the mouse driver state and the backend installed at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/screen.h"

namespace console {

// Installs the backend that shows the screen and delivers input, and resets the console to
// its start state (blank grey-on-black screen, empty input queue, mouse at rest).
void install_backend(Backend& backend);

// The screen model, for backends and tests.
const Screen& screen();

void clear_screen();
void set_colours(int foreground, int background, int border);
void move_cursor(int row, int column);
int cursor_row();
int cursor_column();
// Texts are UTF-8 with the screen's glyphs; lengths count characters, not bytes.
void print_text(std::string_view text);
void print_line(std::string_view text);
// Prints code page 437 codes as they are (used by the number fields).
void print_codes(std::string_view codes);

// The next keystroke text, or "" when the next input is not a key. Shows the screen and waits
// only when nothing is queued: then no polling loop could act until input arrives. While the
// left button alone reads as down, the first wait after input was taken only looks for input
// without waiting, so the pass after it samples the held state on the screen that input left.
std::string read_key();
// The next keystroke text when a key is the oldest input queued, "" otherwise; never waits. For a
// pass that can act without any input.
std::string read_pending_key();

CommandResult run_command(std::string_view command);
[[noreturn]] void end_program();

// The mouse driver's register block (functions 0 to 3 in ax).
struct MouseRegisters {
  std::int16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0;
};

void mouse_reset();
void mouse_show();
void mouse_hide();
void mouse_status(int& buttons, int& column, int& row);
// The left press now down has acted: report the left button up until it is released and pressed
// again, so one click never does two things. Without a left press down it does nothing.
void mouse_press_used();
// Visibility level: -1 after reset, never above 0, visible at 0.
int mouse_level();

}  // namespace console
