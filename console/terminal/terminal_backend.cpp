#include "console/terminal/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "console/terminal/cell_style.h"
#include "console/terminal/child_process.h"
#include "console/terminal/escape_delay.h"
#include "console/terminal/input_decoder.h"
#include "console/terminal/key_mapping.h"
#include "console/terminal/scoped_environment.h"
#include "console/terminal/terminal_probe.h"
#include "console/terminal/terminal_restore.h"

// Last, and without its function-like macros: curses' names (move, clear, timeout) must not
// meet the console's.
#define NCURSES_NOMACROS
#include <curses.h>

namespace console::terminal {
namespace {

namespace key = curses_key;
static_assert(key::down == KEY_DOWN && key::up == KEY_UP && key::left == KEY_LEFT &&
              key::right == KEY_RIGHT && key::home == KEY_HOME && key::backspace == KEY_BACKSPACE);
static_assert(key::f0 == KEY_F0 && key::delete_char == KEY_DC && key::insert_char == KEY_IC &&
              key::page_down == KEY_NPAGE && key::page_up == KEY_PPAGE && key::enter == KEY_ENTER);
static_assert(key::keypad_a1 == KEY_A1 && key::keypad_a3 == KEY_A3 && key::keypad_b2 == KEY_B2 &&
              key::keypad_c1 == KEY_C1 && key::keypad_c3 == KEY_C3 && key::back_tab == KEY_BTAB &&
              key::end == KEY_END);

// Curses asks the terminal for presses and releases only; drags need button-event tracking.
constexpr std::string_view drag_reports_on = "\033[?1002h";
constexpr std::string_view mouse_reports_off = "\033[?1002l\033[?1006l\033[?1000l";

// The smallest terminal the screen fits on: row 25 is only ever cleared, so 24 rows will do.
constexpr int least_rows = 24;

// The most curses is told of a larger terminal. Its screens cost memory for every cell, and
// nothing is drawn past 80 x 25 but the border colour, so however large a size the terminal
// reports, curses is given at most a few times the screen. Beyond that the terminal keeps its
// own background.
constexpr int most_rows = 4 * screen_rows;
constexpr int most_columns = 4 * screen_columns;

void write_raw(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

struct TerminalBackend::State {
  SCREEN* terminal = nullptr;
  bool utf8 = false;
  int colours = 0;                 // 0 on a terminal without colour, or with colour refused
  bool monochrome = false;         // NO_COLOR: the terminal's own colours, attributes only
  std::array<short, 256> pairs{};  // colour pair of foreground * 16 + background; 0: none yet
  short next_pair = 1;
  bool mouse = false;             // the terminal reports the mouse
  bool drag_reports_due = false;  // to be asked for after the next refresh
  MouseState mouse_state;         // the button state as last queued
  bool release_due = false;       // a release may have gone to someone else meanwhile
  Screen drawn;                   // what the terminal shows, unless stale
  bool stale = true;
  int rows = 0;  // the size the terminal reports, which curses may know only in part
  int columns = 0;
  bool too_small = false;
  bool resize_due = false;
  KeyTable keys;             // the key sequences of this terminal
  DecoderState decoder;      // bytes read that do not make a key or report yet
  int escape_delay_ms = 50;  // how long they may wait for the rest
  std::chrono::steady_clock::time_point escape_deadline;
};

namespace {

using State = TerminalBackend::State;

short colour_pair(State& s, int foreground, int background) {
  if (s.colours == 0) return 0;
  short& pair = s.pairs[static_cast<std::size_t>(foreground * 16 + background)];
  if (pair == 0 && s.next_pair < COLOR_PAIRS && s.next_pair < 256 &&
      init_pair(s.next_pair, static_cast<short>(foreground), static_cast<short>(background)) ==
          OK) {
    pair = s.next_pair++;
  }
  return pair;
}

void put_glyph(int y, int x, char32_t glyph, attr_t attributes, short pair, bool wide_ok) {
  if (wide_ok || glyph < 0x80) {
    const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
    cchar_t cell;
    setcchar(&cell, text, attributes, pair, nullptr);
    mvwadd_wch(stdscr, y, x, &cell);
    return;
  }
  // Outside a UTF-8 locale a wide glyph prints as a blank; the line-drawing set stands in.
  const char letter = line_drawing_letter(glyph);
  const chtype shown = letter != 0 ? NCURSES_ACS(letter) : static_cast<chtype>('?');
  mvwaddch(stdscr, y, x, shown | attributes | static_cast<chtype>(COLOR_PAIR(pair)));
}

void draw_cell(State& s, int row, int column, const Cell& cell) {
  if (s.monochrome) {
    const MonochromeStyle style = monochrome_style(cell.attribute);
    const attr_t attributes = (style.bold ? A_BOLD : A_NORMAL) | (style.reverse ? A_REVERSE : 0);
    put_glyph(row - 1, column - 1, cp437_to_unicode(cell.character), attributes, 0, s.utf8);
    return;
  }
  const CellStyle style = cell_style(cell.attribute, s.colours);
  put_glyph(row - 1, column - 1, cp437_to_unicode(cell.character), style.bold ? A_BOLD : A_NORMAL,
            colour_pair(s, style.foreground, style.background), s.utf8);
}

// Whatever lies right of or below the 80x25 screen shows the border colour.
void draw_border(State& s, int border) {
  const int colour = curses_colour(border, s.colours);
  const short pair = colour_pair(s, colour, colour);
  const attr_t attributes =
      s.monochrome && monochrome_border_reversed(border) ? A_REVERSE : A_NORMAL;
  const int screen_bottom = std::min(LINES, screen_rows);
  for (int y = 0; y < LINES; ++y) {
    for (int x = y < screen_bottom ? screen_columns : 0; x < COLS; ++x) {
      put_glyph(y, x, U' ', attributes, pair, s.utf8);
    }
  }
}

// What is typed under the notice is dropped (queue_input), so it says so, and names the one key
// that still acts. Its lines are short, for the narrowest terminals.
void draw_notice(State& s) {
  werase(stdscr);
  char size[64];
  std::snprintf(size, sizeof size, "this one is %d x %d.", s.columns, s.rows);
  const char* lines[] = {"The terminal is too small:", "it needs 80 x 24,", size,
                         "Keys are dropped until it", "grows; Ctrl-C quits."};
  for (int y = 0; y < static_cast<int>(std::size(lines)) && y < LINES; ++y) {
    mvwaddnstr(stdscr, y, 0, lines[y], COLS);
  }
  s.stale = true;
}

void draw_screen(State& s, const Screen& screen) {
  const int rows = std::min(LINES, screen_rows);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= screen_columns; ++c) {
      if (s.stale || !(s.drawn.at(r, c) == screen.at(r, c))) draw_cell(s, r, c, screen.at(r, c));
    }
  }
  if (s.stale || s.drawn.border != screen.border) draw_border(s, screen.border);
  s.drawn = screen;
  s.stale = false;
  // The hardware cursor is hidden (the editors draw their own); should the terminal refuse to
  // hide it, it stands where the screen's cursor is.
  wmove(stdscr, std::min(screen.row, rows) - 1, screen.visible_column() - 1);
}

// Brings the terminal up to date with `screen`; only the cells that changed go out.
void show(State& s, const Screen& screen) {
  s.too_small = s.rows < least_rows || s.columns < screen_columns;
  if (s.too_small) {
    draw_notice(s);
  } else {
    draw_screen(s, screen);
  }
  wrefresh(stdscr);
  if (s.drag_reports_due) {
    // Curses turns its own mouse mode on again in the first refresh after a resume.
    write_raw(drag_reports_on);
    s.drag_reports_due = false;
  }
}

[[noreturn]] void end_without_memory();

// The size the terminal reports as rows and columns; nothing when it reports none.
std::optional<std::pair<int, int>> reported_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return std::nullopt;
  }
  return std::pair<int, int>(size.ws_row, size.ws_col);
}

// Tells curses the terminal's size, capped. A resize that runs out of memory partway leaves
// curses' screens half resized, not as they were, and any later use of them may corrupt the
// heap: the program cannot go on.
void take_size(State& s) {
  if (const auto size = reported_size()) {
    std::tie(s.rows, s.columns) = *size;
  } else if (s.rows == 0) {
    s.rows = LINES;
    s.columns = COLS;
  }
  if (resize_term(std::min(s.rows, most_rows), std::min(s.columns, most_columns)) != OK) {
    end_without_memory();
  }
  clearok(curscr, TRUE);
  s.stale = true;
}

// The size curses starts at: the one the terminal reports, else the one its entry gives, else
// 80 x 24; capped, since curses allocates its screens for it at once.
std::pair<int, int> start_size(const TerminalFacts& facts) {
  const auto [rows, columns] = reported_size().value_or(
      std::pair<int, int>(facts.database_rows > 0 ? facts.database_rows : least_rows,
                          facts.database_columns > 0 ? facts.database_columns : screen_columns));
  return {std::min(rows, most_rows), std::min(columns, most_columns)};
}

// Starts curses at start_size. Curses takes LINES and COLUMNS over both the terminal's report
// and the database entry, so they carry the size, and only while it starts. Left to itself
// curses would size its screens for whatever the terminal reports, however large, and with the
// report ignored an entry without a size (the Linux console's) would leave it none at all.
SCREEN* new_screen(const TerminalFacts& facts) {
  const auto [rows, columns] = start_size(facts);
  const ScopedEnvironment size(
      {{"LINES", std::to_string(rows)}, {"COLUMNS", std::to_string(columns)}});
  use_env(TRUE);
  use_tioctl(FALSE);
  return newterm(nullptr, stdout, stdin);
}

// Asks for the mouse buttons' presses and releases; true when the terminal reports them.
// Where TERM names the Linux console, curses would hand the mouse to the console's mouse
// library instead, whose events come through a socket of its own that nothing here reads, and
// which writes its complaints ("zero screen dimension") to standard error, onto the screen.
// An empty NCURSES_GPM_TERMS, while curses sets its mouse up, keeps the library unloaded: curses
// asks the terminal for its own reports, as on every other terminal, and the decoder reads them.
bool start_mouse() {
  constexpr mmask_t buttons = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED |
                              BUTTON2_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED;
  const ScopedEnvironment no_console_mouse({{"NCURSES_GPM_TERMS", ""}});
  return mousemask(buttons | REPORT_MOUSE_POSITION, nullptr) != 0 && has_mouse();
}

// Ctrl-S and Ctrl-Q would stop and restart the output: while the program has the terminal they
// are keys like any other. Curses' program mode keeps the change; its shell mode, which every
// way out goes back to, keeps the flow control as found.
void stop_flow_control() {
  termios modes{};
  if (tcgetattr(STDOUT_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  tcsetattr(STDOUT_FILENO, TCSANOW, &modes);
}

// Hands the terminal back in the modes it was found in.
void leave_terminal(const State& s) {
  if (isendwin()) {
    reset_shell_mode();  // a child program may have changed them meanwhile
  } else {
    endwin();
  }
  if (s.mouse) write_raw(mouse_reports_off);
}

// After a suspension or a child program: curses' modes, the key mode at once (a key typed now
// must arrive in it), a full repaint of what was shown, which turns curses' mouse mode on again,
// and the drag reports.
void resume(State& s) {
  reset_prog_mode();
  keypad(stdscr, TRUE);
  take_size(s);
  s.drag_reports_due = s.mouse;
  s.release_due = true;
  show(s, s.drawn);
}

void suspend(State& s) {
  def_prog_mode();
  leave_terminal(s);
  stop_until_continued();
  resume(s);
}

// Curses is not asked to leave the terminal: leaving writes through the screens it can no
// longer trust. The bytes and modes a crash restores do the same without it.
void end_without_memory() {
  restore_terminal();
  static constexpr char message[] = "out of memory for the terminal's screen\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  std::_Exit(1);
}

[[noreturn]] void end_by(State& s, int signo) {
  leave_terminal(s);
  end_by_signal(signo);
}

void handle_signals(State& s) {
  const PendingSignals pending = take_pending_signals();
  if (pending.end != 0) end_by(s, pending.end);
  if (pending.stop) {
    suspend(s);
  } else if (pending.continued) {
    // Stopped from outside (SIGSTOP) and continued: the shell has had the terminal meanwhile.
    resume(s);
  }
  if (pending.resize) s.resize_due = true;
}

// While the notice stands, what is typed or pointed at is dropped: the notice has nothing to act
// on, and kept, it would pile up without limit and act unseen once the screen is back.
void queue_input(State& s, const std::vector<DecodedInput>& inputs, InputQueue& queue) {
  if (s.too_small) return;
  for (const DecodedInput& input : inputs) {
    if (const auto* key = std::get_if<KeyEvent>(&input)) {
      queue.push_back(*key);
    } else {
      track_mouse(s.mouse_state, std::get<MouseReport>(input), queue);
    }
  }
}

// Reads what the terminal has sent and queues the keys and mouse changes it completes.
void read_input(State& s, InputQueue& queue) {
  char bytes[4096];
  const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) end_by(s, SIGHUP);  // the terminal has gone away
  queue_input(s, decode(s.decoder, s.keys, {bytes, static_cast<std::size_t>(got)}), queue);
  if (!s.decoder.pending.empty()) {
    s.escape_deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(s.escape_delay_ms);
  }
}

// The caller's wait, cut short when bytes pending must be settled sooner.
int poll_timeout(const State& s, int timeout_ms) {
  const int wait = s.too_small ? -1 : timeout_ms;
  if (s.decoder.pending.empty()) return wait;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(s.escape_deadline -
                                                                 std::chrono::steady_clock::now());
  const int escape = static_cast<int>(std::clamp<long long>(left.count(), 0, s.escape_delay_ms));
  return wait < 0 ? escape : std::min(wait, escape);
}

}  // namespace

TerminalBackend::TerminalBackend() : state_(std::make_unique<State>()) {}
TerminalBackend::~TerminalBackend() = default;

std::string TerminalBackend::start() {
  if (isatty(STDIN_FILENO) == 0) return "standard input is not a terminal";
  if (isatty(STDOUT_FILENO) == 0) return "standard output is not a terminal";
  // The user's character set for the glyphs; numbers keep the C locale's decimal point.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  const TerminalFacts facts = probe_terminal(STDOUT_FILENO);
  if (!facts.error.empty()) return facts.error;

  // Before curses: it leaves alone the signals that already have a handler.
  save_terminal_modes(STDOUT_FILENO);
  if (!install_signal_handlers()) return "cannot watch for signals";
  // A failed resize ends the program with these bytes before the start is complete.
  set_crash_restore(STDOUT_FILENO, facts.leave_sequence);
  State& s = *state_;
  s.terminal = new_screen(facts);
  if (s.terminal == nullptr) return "the terminal cannot be set up";
  set_term(s.terminal);
  take_size(s);

  s.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  cbreak();  // Ctrl-C and Ctrl-Z still send their signals
  noecho();
  nonl();  // Enter arrives as 13
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // the keypad's own sequences; curses reads none of them, the decoder does
  typeahead(-1);         // a screen is drawn whole, even with keys waiting
  curs_set(0);
  // Tells a lone Esc from the start of a key's sequence; curses waits a whole second by default.
  s.escape_delay_ms = escape_delay_ms(std::getenv("ESCDELAY"));
  set_escdelay(s.escape_delay_ms);
  s.keys = key_table(facts.keys);
  // NO_COLOR leaves curses' colours unstarted, so no colour is ever sent.
  s.monochrome = colour_refused(std::getenv("NO_COLOR"));
  if (!s.monochrome && has_colors() && start_color() == OK) s.colours = COLORS;
  s.mouse = start_mouse();
  s.drag_reports_due = s.mouse;
  // Last of the modes: curses sets the terminal from a copy of its own modes that knows nothing
  // of this change.
  stop_flow_control();
  def_prog_mode();

  std::string leave = s.mouse ? std::string(mouse_reports_off) : std::string();
  set_crash_restore(STDOUT_FILENO, leave + facts.leave_sequence);
  return "";
}

void TerminalBackend::wait_for_input(const Display& display, InputQueue& queue, int timeout_ms) {
  State& s = *state_;
  for (;;) {
    if (s.resize_due) {
      s.resize_due = false;
      take_size(s);
    }
    show(s, display.screen);
    // A release missed while the terminal was elsewhere, or while the notice stood: the button
    // counts as up again.
    if ((s.release_due || s.too_small) && s.mouse_state.buttons != 0) {
      s.mouse_state.buttons = 0;
      queue.push_back(s.mouse_state);
    }
    s.release_due = false;
    // Nothing acts unseen: input queued before the notice waits until the screen is back.
    if (!queue.empty() && !s.too_small) return;

    pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {signal_wake_fd(), POLLIN, 0}};
    const int ready = poll(watched, 2, poll_timeout(s, timeout_ms));
    if (ready < 0 && errno != EINTR) end_by(s, SIGHUP);
    handle_signals(s);
    if ((watched[0].revents & POLLIN) != 0) read_input(s, queue);
    // The terminal has gone away.
    if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) end_by(s, SIGHUP);
    if (!s.decoder.pending.empty() && std::chrono::steady_clock::now() >= s.escape_deadline) {
      queue_input(s, finish_pending(s.decoder, s.keys), queue);
    }
    if (!queue.empty() && !s.too_small) return;
    if (ready == 0 && !s.too_small && timeout_ms >= 0) return;
  }
}

CommandResult TerminalBackend::run_command(std::string_view command) {
  State& s = *state_;
  const char* comspec = std::getenv("COMSPEC");
  const std::vector<std::string> argv =
      command_line(command, comspec, std::getenv("PATH"), program_directory(), is_runnable_file);
  // With nothing to start the terminal is not even handed over.
  if (argv.empty() || s.terminal == nullptr)
    return nothing_to_run(command, comspec, program_name());
  def_prog_mode();
  leave_terminal(s);
  ChildEnd end = run_and_wait(argv, SignalWatch{signal_wake_fd(), take_ending_signal});
  if (end.ending_signal != 0) {
    // The child has been ended, perhaps killed in the middle of its own screen.
    write_restore_bytes();
    end_by(s, end.ending_signal);
  }
  // A signal that ends the program, arrived as the child ended, ends it now; the rest that came
  // meanwhile are stale.
  if (const int signo = take_pending_signals().end; signo != 0) end_by(s, signo);
  resume(s);
  end.result.program = child_name(argv, comspec != nullptr && *comspec != '\0');
  return end.result;
}

void TerminalBackend::end_program(const Display& display) {
  State& s = *state_;
  if (s.terminal != nullptr) {
    show(s, display.screen);
    leave_terminal(s);
  }
  std::exit(0);
}

}  // namespace console::terminal
