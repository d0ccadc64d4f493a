// Arbitrary terminal bytes through the input decoder, as the terminal backend feeds it: in reads
// of any size, with the Esc delay running out between some of them, and the mouse reports
// tracked into the console's states. Checks what the decoder promises: every key a keystroke
// text a screen can compare against, every mouse state on the screen, nothing pending beyond
// the longest sequence, nothing left after the delay, and the same input whatever the reads
// when the delay never runs out.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/terminal/input_decoder.h"
#include "console/terminal/key_mapping.h"

namespace {

using namespace console;
using namespace console::terminal;

// What an xterm and an rxvt-like terminal describe (the keys, in keypad transmit mode).
KeyTable table_of(bool rxvt) {
  namespace k = curses_key;
  std::vector<DatabaseKey> keys = {
      {"\x1bOA", k::up},        {"\x1bOB", k::down},         {"\x1bOC", k::right},
      {"\x1bOD", k::left},      {"\x1b[2~", k::insert_char}, {"\x1b[3~", k::delete_char},
      {"\x1b[5~", k::page_up},  {"\x1b[6~", k::page_down},   {"\x1b[Z", k::back_tab},
      {"\x1bOE", k::keypad_b2}, {"\x1bOM", k::enter},        {"\x7f", k::backspace}};
  if (rxvt) {
    const char* f[] = {"\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~", "\x1b[15~", "\x1b[17~",
                       "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
    for (int n = 1; n <= 12; ++n) keys.push_back({f[n - 1], k::f0 + n});
    keys.push_back({"\x1b[7~", k::home});
    keys.push_back({"\x1b[8~", k::end});
  } else {
    const char* f[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
                       "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
    for (int n = 1; n <= 12; ++n) keys.push_back({f[n - 1], k::f0 + n});
    const char* shifted[] = {"\x1b[1;2P", "\x1b[1;2Q", "\x1b[1;2R", "\x1b[1;2S"};
    for (int n = 13; n <= 16; ++n) keys.push_back({shifted[n - 13], k::f0 + n});
    keys.push_back({"\x1bOH", k::home});
    keys.push_back({"\x1bOF", k::end});
  }
  return key_table(keys);
}

// The scan codes an extended key can carry: those of the PC keys curses names, Ctrl+@ and the
// code of keys the program has none for. Built on first use, after the key texts it reads.
const std::set<char>& scan_codes() {
  static const std::set<char> codes = [] {
    std::set<char> all = {unknown_key().text[1], '\x03'};
    for (int code = 0; code < 01000; ++code) {
      const auto key = key_for_code(code);
      if (key && key->text.size() == 2) all.insert(key->text[1]);
    }
    return all;
  }();
  return codes;
}

// The decoder's longest key or report: more bytes than that never wait for the rest.
constexpr std::size_t longest_sequence = 64;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "input decoder: %s\n", what);
  std::abort();
}

void check_key(const KeyEvent& key) {
  const std::string& t = key.text;
  const bool character = t.size() == 1 && t[0] != '\0';
  const bool extended = t.size() == 2 && t[0] == '\0' && scan_codes().count(t[1]) != 0;
  if (!character && !extended) fail("a key that is no keystroke text");
}

// Queues `inputs` as the backend does and checks each of them.
void take(const std::vector<DecodedInput>& inputs, MouseState& mouse,
          std::vector<DecodedInput>& seen) {
  for (const DecodedInput& input : inputs) {
    seen.push_back(input);
    if (const auto* key = std::get_if<KeyEvent>(&input)) {
      check_key(*key);
      continue;
    }
    const MouseReport& report = std::get<MouseReport>(input);
    constexpr int all_buttons = left_button | middle_button | right_button;
    if ((report.pressed & ~all_buttons) != 0 || (report.released & ~all_buttons) != 0) {
      fail("a report of a button the mouse does not have");
    }
    InputQueue queue;
    track_mouse(mouse, report, queue);
    for (const InputEvent& event : queue) {
      const MouseState& state = std::get<MouseState>(event);
      if (state.column < 1 || state.column > screen_columns || state.row < 1 ||
          state.row > screen_rows) {
        fail("a mouse state off the screen");
      }
      if ((state.buttons & ~all_buttons) != 0) fail("a button state of unknown buttons");
    }
  }
}

// How the bytes arrive: in one read, or in reads of 1 to 9 bytes with or without the Esc delay
// running out after some of them.
enum class Reads { one, short_ones, short_ones_with_delays };

// Decodes `bytes` as they arrive in `reads`, cut where `seed` says.
std::vector<DecodedInput> decode_in_reads(std::string_view bytes, const KeyTable& table,
                                          Reads reads, unsigned seed) {
  std::minstd_rand random(seed);
  const bool delays = reads == Reads::short_ones_with_delays;
  DecoderState state;
  MouseState mouse;
  std::vector<DecodedInput> seen;
  while (!bytes.empty()) {
    const std::size_t length =
        reads == Reads::one ? bytes.size() : std::min<std::size_t>(bytes.size(), random() % 9 + 1);
    take(decode(state, table, bytes.substr(0, length)), mouse, seen);
    bytes.remove_prefix(length);
    if (state.pending.size() > longest_sequence) fail("more pending than any sequence is long");
    if (delays && random() % 4 == 0) {
      take(finish_pending(state, table), mouse, seen);
      if (!state.pending.empty()) fail("bytes pending after the delay ran out");
    }
  }
  take(finish_pending(state, table), mouse, seen);
  if (!state.pending.empty()) fail("bytes pending after the delay ran out");
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  unsigned seed = static_cast<unsigned>(size);
  for (std::size_t i = 0; i < size && i < 8; ++i) seed = seed * 131 + data[i];
  static const KeyTable xterm = table_of(false);
  static const KeyTable rxvt = table_of(true);
  const KeyTable& table = (seed & 1) != 0 ? rxvt : xterm;

  const std::vector<DecodedInput> whole = decode_in_reads(bytes, table, Reads::one, seed);
  decode_in_reads(bytes, table, Reads::short_ones_with_delays, seed);
  // Without the delay running out, how the bytes were cut into reads changes nothing, so long
  // as no run of them outgrows the longest sequence.
  if (size <= longest_sequence && decode_in_reads(bytes, table, Reads::short_ones, seed) != whole) {
    fail("the same bytes in other reads decode differently");
  }
  return 0;
}
