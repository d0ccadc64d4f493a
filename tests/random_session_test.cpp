// Whole sessions of random keys, clicks, drags, pauses and far-off pointers, from the calculator's
// main menu or the converter's menu. Every frame keeps the screen whole: the cursor on it, every
// cell a code page 437 glyph, no broken number; and at the end a run of Esc brings the program back
// to its menu and out.
//
// FIGUROMETER_RANDOM_EVENTS events in all (default 30000), in sessions of
// FIGUROMETER_RANDOM_LENGTH events (default 500), the first with seed FIGUROMETER_RANDOM_SEED
// (default 1) and each next one with the next seed. `make random-walk` runs ten million.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "angvert/converter_menu.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/keys.h"
#include "console/scripted_backend.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;
using console::keys::extended;

long from_environment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::max(std::strtol(text, nullptr, 10), 1L);
}

// Each character as a key, then the named keys.
std::vector<std::string> keys_of(std::string_view characters, std::vector<std::string> named) {
  std::vector<std::string> keys;
  for (char c : characters) keys.emplace_back(1, c);
  keys.insert(keys.end(), named.begin(), named.end());
  return keys;
}

// Every key some screen reads, and keys that none does.
const std::vector<std::string> read_keys =
    keys_of("0123456789.xyzabcXYZABCdDrR",
            {console::keys::enter, console::keys::backspace, console::keys::right,
             console::keys::esc, console::keys::f1, console::keys::f2, console::keys::f3,
             console::keys::f4, console::keys::f5, console::keys::f6});
const std::vector<std::string> other_keys =
    keys_of("q -+eE\x01\t\x7f\x82\xfe",
            {extended(0), extended(3), extended(15), extended(65), extended(68), extended(71),
             extended(72), extended(73), extended(75), extended(79), extended(80), extended(81),
             extended(82), extended(83), extended(133)});

// Cells with a meaning on some screen: the main menu's boxes and its "Esc - to quit", the figure
// menus' and the converter's key labels, the triangle's letters, its close box and the cells
// below the table, the dialogs' close boxes.
std::vector<std::pair<int, int>> hot_cells() {
  std::vector<std::pair<int, int>> cells;
  for (int row = 6; row <= 18; row += 2) cells.emplace_back(7, row);
  for (int row : {6, 8, 10, 14, 17}) cells.emplace_back(44, row);
  for (int column : {4, 10, 16}) cells.emplace_back(column, 22);
  for (int row : {7, 10, 13, 16}) {
    for (int column : {12, 13, 14, 41, 42}) cells.emplace_back(column, row);
  }
  for (int row : {3, 5, 7, 9, 11, 13}) cells.emplace_back(8, row);
  cells.emplace_back(1, 1);
  for (int column : {12, 13, 14}) cells.emplace_back(column, 16);
  for (int row : {4, 17, 19}) cells.emplace_back(1, row);
  return cells;
}

// Positions no terminal cell has: off every edge, some far enough to overflow a pixel count.
const std::vector<int> far_off = {INT_MIN, -70000, -8191, -1,    0,      81,
                                  82,      4097,   8193,  65537, INT_MAX};

class SessionScript {
 public:
  explicit SessionScript(unsigned seed) : random_(seed) {}

  std::vector<ScriptStep> make(long events) {
    while (events_ < events) add_step();
    return std::move(steps_);
  }

 private:
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  template <class T>
  const T& any(const std::vector<T>& from) {
    return from[pick(from.size())];
  }
  void add(ScriptStep step) {
    events_ += std::max<long>(static_cast<long>(step.size()), 1);
    steps_.push_back(std::move(step));
  }

  std::string a_key() { return pick(8) == 0 ? any(other_keys) : any(read_keys); }
  // A hot cell, or a cell beside one.
  std::pair<int, int> near_hot_cell() {
    auto [column, row] = any(cells_);
    if (pick(4) == 0) column += static_cast<int>(pick(3)) - 1;
    if (pick(4) == 0) row += static_cast<int>(pick(3)) - 1;
    return {column, row};
  }
  std::pair<int, int> random_cell() {
    return {static_cast<int>(pick(80)) + 1, static_cast<int>(pick(25)) + 1};
  }
  std::pair<int, int> far_cell() {
    const auto [column, row] = random_cell();
    switch (pick(3)) {
      case 0:
        return {any(far_off), row};
      case 1:
        return {column, any(far_off)};
      default:
        return {any(far_off), any(far_off)};
    }
  }

  void add_mouse() {
    const auto [column, row] =
        pick(10) < 6 ? near_hot_cell() : (pick(3) == 0 ? far_cell() : random_cell());
    switch (pick(6)) {
      case 0:
        add(click(column, row));
        break;
      case 1:
        for (ScriptStep& step : held_click(column, row, static_cast<int>(pick(6)) * 10)) {
          add(std::move(step));
        }
        break;
      case 2: {
        // A drag from here to a hot cell, then the release there.
        add(press(column, row));
        const auto [to_column, to_row] = near_hot_cell();
        add(mouse(1, std::midpoint(column, to_column), std::midpoint(row, to_row)));
        add(mouse(1, to_column, to_row));
        if (pick(2) == 0) add(release(to_column, to_row));
        break;
      }
      default:
        add(mouse(pick(3) == 0 ? static_cast<int>(pick(8)) : 1 - static_cast<int>(pick(2)), column,
                  row));
    }
  }

  // A number typed and accepted, key by key or typed ahead: small, zero, huge or tiny, so the
  // sheets show the overflow forms and the refusals too.
  void add_number() {
    std::string typed;
    switch (pick(5)) {
      case 0:
        typed = "0";
        break;
      case 1:
        typed = std::string(pick(20) + 7, '9');
        break;
      case 2:
        typed = "." + std::string(pick(12), '0') + "1";
        break;
      default:
        for (std::size_t k = pick(4) + 1; k > 0; --k)
          typed.push_back(static_cast<char>('0' + pick(10)));
        if (pick(2) == 0) typed += "." + std::to_string(pick(1000));
    }
    ScriptStep burst;
    for (char c : typed) burst.push_back(console::KeyEvent{std::string(1, c)});
    burst.push_back(console::KeyEvent{pick(4) == 0 ? console::keys::right : console::keys::enter});
    if (pick(2) == 0) {
      add(std::move(burst));
    } else {
      for (console::InputEvent& event : burst) add({std::move(event)});
    }
  }

  void add_step() {
    switch (pick(20)) {
      case 9:
      case 10:
      case 11:
        add_number();
        break;
      case 0:
      case 1: {
        // A burst typed ahead, as a paste arrives.
        ScriptStep burst;
        for (std::size_t k = pick(30) + 2; k > 0; --k) burst.push_back(console::KeyEvent{a_key()});
        add(std::move(burst));
        break;
      }
      case 2:
        add(idle());
        break;
      case 3:
        add(both(key(a_key()), click(near_hot_cell().first, near_hot_cell().second)));
        break;
      case 4:
      case 5:
      case 6:
      case 7:
      case 8:
        add_mouse();
        break;
      default:
        add(key(a_key()));
    }
  }

  std::mt19937 random_;
  std::vector<std::pair<int, int>> cells_ = hot_cells();
  std::vector<ScriptStep> steps_;
  long events_ = 0;
};

// What a frame must never show or hold; "" when it is whole.
std::string fault_in(const console::Screen& screen) {
  if (screen.row < 1 || screen.row > console::screen_rows || screen.column < 1 ||
      screen.column > console::past_the_end) {
    return "cursor off the screen at row " + std::to_string(screen.row) + ", column " +
           std::to_string(screen.column);
  }
  for (int r = 1; r <= console::screen_rows; ++r) {
    for (int c = 1; c <= console::screen_columns; ++c) {
      const std::uint8_t code = screen.at(r, c).character;
      // Code 0 has no glyph; every other code shows one the code page maps back to it.
      if (code == 0 || console::unicode_to_cp437(console::cp437_to_unicode(code)) != code) {
        return "row " + std::to_string(r) + " column " + std::to_string(c) + " holds code " +
               std::to_string(code);
      }
    }
    std::string codes;
    for (const console::Cell& cell : screen.cells[r - 1]) {
      codes.push_back(static_cast<char>(std::tolower(cell.character)));
    }
    for (const char* broken : {"nan", "inf", "%*"}) {
      if (codes.find(broken) != std::string::npos) {
        return "row " + std::to_string(r) + " shows \"" + broken + "\"";
      }
    }
  }
  return "";
}

struct FrameFault {
  std::string what;
};

// The scripted backend, with every frame checked as the program shows it.
class CheckedBackend final : public console::Backend {
 public:
  explicit CheckedBackend(std::vector<ScriptStep> script) : scripted_(std::move(script)) {}

  void wait_for_input(const console::Display& display, console::InputQueue& queue,
                      int timeout_ms) override {
    last_wait_ = display.screen;
    check(display.screen);
    scripted_.wait_for_input(display, queue, timeout_ms);
  }
  console::CommandResult run_command(std::string_view command) override {
    return scripted_.run_command(command);
  }
  [[noreturn]] void end_program(const console::Display& display) override {
    check(display.screen);
    scripted_.end_program(display);
  }

  std::size_t steps_left() const { return scripted_.steps_left(); }
  // The screen shown at the last wait for input.
  const console::Screen& last_wait() const { return last_wait_; }

 private:
  void check(const console::Screen& screen) {
    if (std::string fault = fault_in(screen); !fault.empty()) throw FrameFault{fault};
  }

  console::ScriptedBackend scripted_;
  console::Screen last_wait_;
};

std::string shown_rows(const console::Screen& screen) {
  const Frame frame{screen};
  std::string text;
  for (int r = 1; r <= console::screen_rows; ++r) text += "  |" + trimmed_row(frame, r) + "|\n";
  return text;
}

bool shows_rows(const console::Screen& screen, std::span<const std::string_view> rows) {
  std::vector<std::string> expected(rows.begin(), rows.end());
  return static_cast<bool>(rows_are(Frame{screen}, 1, expected));
}

// Enough for the deepest screen: a figure menu, a prompt, a sheet, its message.
constexpr std::size_t esc_run = 12;

// Runs one session; "" when every frame was whole and the run of Esc ended the program from
// its menu.
std::string run_session(unsigned seed, long events) {
  const bool converter = seed % 4 == 0;
  std::vector<ScriptStep> script = SessionScript(seed).make(events);
  script.insert(script.end(), esc_run, key(console::keys::esc));
  const std::size_t steps = script.size();
  fresh_worksheet();
  CheckedBackend backend(std::move(script));
  console::install_backend(backend);
  const auto at_step = [&] {
    return " (" + std::string(converter ? "converter" : "calculator") + ", step " +
           std::to_string(steps - backend.steps_left()) + " of " + std::to_string(steps) + ")";
  };
  for (;;) {
    try {
      if (converter) {
        angvert::start_up();
      } else {
        app::start_up();
      }
      return "the program's start-up returned";
    } catch (const console::ProgramEnded&) {
      // Quitting before the run of Esc starts the program afresh, as the user would.
      if (backend.steps_left() >= esc_run) continue;
      const auto menu =
          converter ? angvert::converter_menu_screen().rows : app::main_menu_screen().rows;
      if (shows_rows(backend.last_wait(), menu)) return "";
      return "the program ended from another screen" + at_step() + ":\n" +
             shown_rows(backend.last_wait());
    } catch (const console::ScriptEnded&) {
      return "a run of Esc left the program on" + at_step() + ":\n" +
             shown_rows(backend.last_wait());
    } catch (const FrameFault& fault) {
      return fault.what + at_step() + ":\n" + shown_rows(backend.last_wait());
    }
  }
}

TEST(RandomSessions, EveryFrameIsWholeAndARunOfEscReturnsToTheMenu) {
  const long length = from_environment("FIGUROMETER_RANDOM_LENGTH", 500);
  const long total = from_environment("FIGUROMETER_RANDOM_EVENTS", 30000);
  const auto first = static_cast<unsigned>(from_environment("FIGUROMETER_RANDOM_SEED", 1));
  const long sessions = (total + length - 1) / length;
  for (unsigned seed = first; seed < first + sessions; ++seed) {
    const std::string fault = run_session(seed, length);
    ASSERT_TRUE(fault.empty()) << fault << "again with FIGUROMETER_RANDOM_SEED=" << seed
                               << " FIGUROMETER_RANDOM_LENGTH=" << length
                               << " FIGUROMETER_RANDOM_EVENTS=" << length;
  }
}

}  // namespace
