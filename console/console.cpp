#include "console/console.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "console/cp437.h"

namespace console {
namespace {

// Used until a real backend is installed: there is no input to wait for.
class NoBackend final : public Backend {
 public:
  void wait_for_input(const Display&, InputQueue&, int) override {
    throw std::logic_error("console: no backend installed");
  }
  CommandResult run_command(std::string_view) override { return {}; }
  [[noreturn]] void end_program(const Display&) override {
    throw std::logic_error("console: no backend installed");
  }
};

#ifdef FIGUROMETER_BENCH_BUSY_POLL
// A bench build only: every wait returns at once, as a loop that polls without waiting would.
constexpr bool busy_poll = true;
#else
constexpr bool busy_poll = false;
#endif

constexpr int left_button = 1;

struct Console {
  NoBackend none;
  Backend* backend = &none;
  Screen screen;
  InputQueue queue;
  MouseState mouse;          // the mouse as the last change left it
  bool press_used = false;   // the left press in `mouse` has acted: it reads as up
  bool input_taken = false;  // a key or mouse change has been taken since the last wait
  int mouse_level = -1;
  MouseRegisters mouse_request;
  MouseRegisters mouse_reply;
  std::string codes;  // the text being printed, in code page 437: one buffer for every print
};

Console& the_console() {
  static Console instance;
  return instance;
}

Display display() {
  const Console& c = the_console();
  return Display{c.screen, c.mouse_level == 0};
}

// Applies the next mouse change when it is the oldest input waiting.
void take_mouse_change() {
  Console& c = the_console();
  if (!c.queue.empty()) {
    if (const auto* change = std::get_if<MouseState>(&c.queue.front())) {
      c.mouse = *change;
      c.queue.pop_front();
      c.input_taken = true;
      if ((c.mouse.buttons & left_button) == 0) c.press_used = false;
    }
  }
}

// The buttons as the driver reports them: a used left press reads as up.
int reported_buttons() {
  const Console& c = the_console();
  return c.press_used ? c.mouse.buttons & ~left_button : c.mouse.buttons;
}

// A cell as the driver's pixel position, 8 per cell. The driver keeps its pointer on the screen,
// so a cell reported off it, however far, counts as on the nearest edge.
std::int16_t pixel_position(int cell, int cells) {
  return static_cast<std::int16_t>((std::clamp(cell, 1, cells) - 1) * 8);
}

// The driver's functions 0 to 3.
void call_mouse_driver() {
  Console& c = the_console();
  MouseRegisters& reply = c.mouse_reply;
  switch (c.mouse_request.ax) {
    case 0:
      c.mouse_level = -1;
      reply.ax = -1;  // driver installed
      reply.bx = 2;   // buttons
      break;
    case 1:
      if (c.mouse_level < 0) ++c.mouse_level;
      break;
    case 2:
      --c.mouse_level;
      break;
    case 3:
      take_mouse_change();
      reply.bx = static_cast<std::int16_t>(reported_buttons());
      reply.cx = pixel_position(c.mouse.column, screen_columns);
      reply.dx = pixel_position(c.mouse.row, screen_rows);
      break;
    default:
      break;
  }
}

void mouse_function(std::int16_t function) {
  the_console().mouse_request.ax = function;
  call_mouse_driver();
}

// Pixel position to cell: a real division, rounded to nearest with ties to even.
int pixel_to_cell(std::int16_t pixels) {
  return static_cast<int>(std::nearbyint(static_cast<double>(pixels) / 8.0 + 1.0));
}

}  // namespace

void install_backend(Backend& backend) {
  Console& c = the_console();
  c.backend = &backend;
  c.screen = Screen{};
  c.queue.clear();
  c.mouse = MouseState{};
  c.press_used = false;
  c.input_taken = false;
  c.mouse_level = -1;
  c.mouse_request = MouseRegisters{};
  c.mouse_reply = MouseRegisters{};
}

const Screen& screen() {
  return the_console().screen;
}

void clear_screen() {
  the_console().screen.clear();
}

void set_colours(int foreground, int background, int border) {
  the_console().screen.set_colours(foreground, background, border);
}

void move_cursor(int row, int column) {
  the_console().screen.move_cursor(row, column);
}
int cursor_row() {
  return the_console().screen.cursor_row();
}
int cursor_column() {
  return the_console().screen.cursor_column();
}

void print_text(std::string_view text) {
  Console& c = the_console();
  to_cp437(text, c.codes);
  c.screen.print_text(c.codes);
}
void print_line(std::string_view text) {
  Console& c = the_console();
  to_cp437(text, c.codes);
  c.screen.print_line(c.codes);
}
void print_codes(std::string_view codes) {
  for (char code : codes) the_console().screen.write_char(static_cast<unsigned char>(code));
}

std::string read_key() {
  Console& c = the_console();
  if (c.queue.empty()) {
    // While the left button alone reads as down, a screen may act on the held state. Input just
    // taken may have changed the screen, or the state, so the pass after it must sample the
    // state before any wait: this wait only looks for input. Once a pass has sampled it with
    // nothing taken since, every pass would do the same until input arrives, so the wait has no
    // limit: holding the button costs nothing.
    const bool sample_first = reported_buttons() == left_button && c.input_taken;
    c.input_taken = false;
    c.backend->wait_for_input(display(), c.queue, busy_poll || sample_first ? 0 : -1);
  }
  return read_pending_key();
}

std::string read_pending_key() {
  Console& c = the_console();
  if (c.queue.empty()) return "";
  if (auto* key = std::get_if<KeyEvent>(&c.queue.front())) {
    std::string text = std::move(key->text);
    c.queue.pop_front();
    c.input_taken = true;
    return text;
  }
  return "";
}

CommandResult run_command(std::string_view command) {
  return the_console().backend->run_command(command);
}

void end_program() {
  the_console().backend->end_program(display());
  std::abort();  // a backend's end_program never returns
}

void mouse_reset() {
  mouse_function(0);
}
void mouse_show() {
  mouse_function(1);
}
void mouse_hide() {
  mouse_function(2);
}

void mouse_status(int& buttons, int& column, int& row) {
  mouse_function(3);
  const MouseRegisters& reply = the_console().mouse_reply;
  column = pixel_to_cell(reply.cx);
  row = pixel_to_cell(reply.dx);
  buttons = reply.bx;
}

void mouse_press_used() {
  Console& c = the_console();
  if ((c.mouse.buttons & left_button) != 0) c.press_used = true;
}

int mouse_level() {
  return the_console().mouse_level;
}

}  // namespace console
