#include "console/terminal/input_decoder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <optional>

#include "console/keys.h"
#include "text/utf8.h"

namespace console::terminal {
namespace {

constexpr char esc = '\x1b';
// No key or report is longer; bytes that still do not settle one are dropped.
constexpr std::size_t longest_sequence = 64;

// How the bytes at the front are taken: their length (0 while more are needed) and what they
// are, when they are anything.
struct Step {
  std::size_t length = 0;
  std::optional<DecodedInput> input;
};

constexpr Step more_needed{};

std::optional<DecodedInput> typed(char32_t character) {
  if (auto key = key_for_character(character)) return *key;
  return std::nullopt;
}

// A byte that does not begin valid UTF-8 is taken as the Latin-1 character of its value.
Step character(std::string_view bytes, bool settle) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const Step single{1, typed(lead)};
  const std::size_t length = text::utf8_lead_length(lead);
  if (length <= 1) return single;  // ASCII, or not a lead byte
  // A sequence still arriving waits for the rest, unless what came so far already breaks it.
  if (bytes.size() < length) return text::utf8_unfinished(bytes) && !settle ? more_needed : single;
  char32_t code = 0;
  if (text::utf8_sequence(bytes, 0, code) == 0) return single;
  return Step{length, typed(code)};
}

// A mouse report: the xterm button code (0 left, 1 middle, 2 right, 3 none; +32 a move; +64 a
// wheel) and the 1-based cell.
std::optional<DecodedInput> mouse_report(int code, int column, int row, bool released) {
  if ((code & 64) != 0) return std::nullopt;  // the wheel neither presses nor releases
  constexpr std::array<int, 4> buttons = {left_button, middle_button, right_button, 0};
  const int button = buttons[static_cast<std::size_t>(code & 3)];
  MouseReport report{column - 1, row - 1, 0, 0};
  if (released) {
    // The older reports do not say which button went up.
    report.released = (code & 3) == 3 ? left_button | middle_button | right_button : button;
  } else if ((code & 32) == 0) {
    report.pressed = button;
  }
  return report;
}

// ESC [ M and three bytes: the button code, the column and the row, each plus 32.
Step x10_report(std::string_view bytes, bool settle) {
  constexpr std::size_t length = 6;
  for (std::size_t i = 3; i < std::min(bytes.size(), length); ++i) {
    // A control character cannot be part of the report: it is dropped and the control acts.
    if (static_cast<unsigned char>(bytes[i]) < 0x20) return Step{i, std::nullopt};
  }
  if (bytes.size() < length) return settle ? Step{bytes.size(), std::nullopt} : more_needed;
  const auto value = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - 32; };
  const int code = value(3);
  const bool released = (code & 3) == 3 && (code & 32) == 0;
  return Step{length, mouse_report(code, value(4), value(5), released)};
}

// ESC [ < code ; column ; row, then M for a press or move, m for a release.
Step sgr_report(std::string_view bytes, bool settle) {
  std::array<int, 3> numbers{};
  std::size_t field = 0;
  for (std::size_t i = 3; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c >= '0' && c <= '9') {
      int& n = numbers[field];
      n = n > (INT_MAX - (c - '0')) / 10 ? INT_MAX : n * 10 + (c - '0');
    } else if (c == ';' && field < 2) {
      ++field;
    } else if (c == 'M' || c == 'm') {
      if (field < 2) return Step{i + 1, std::nullopt};  // a report without its cell
      return Step{i + 1, mouse_report(numbers[0], numbers[1], numbers[2], c == 'm')};
    } else {
      return Step{i, std::nullopt};  // a byte that cannot belong: the report is dropped
    }
  }
  return settle ? Step{bytes.size(), std::nullopt} : more_needed;
}

// A sequence no table names: after ESC [ parameters and intermediates up to a final byte, after
// ESC O a final byte (with parameters on some terminals). Read to its end and ignored.
Step unknown_sequence(std::string_view bytes, bool settle) {
  const bool csi = bytes[1] == '[';
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c >= 0x40 && c <= 0x7e) return Step{i + 1, unknown_key()};
    const bool inside = (c >= 0x30 && c <= 0x3f) || (csi && c >= 0x20 && c <= 0x2f);
    if (!inside) return Step{i, std::nullopt};  // broken off: dropped, and the byte acts
  }
  return settle ? Step{bytes.size(), std::nullopt} : more_needed;
}

Step escape(std::string_view bytes, const KeyTable& table, bool settle) {
  if (bytes.size() == 1) return settle ? Step{1, KeyEvent{keys::esc}} : more_needed;
  // Only ESC [ and ESC O begin a sequence; the program has no Alt keys.
  if (bytes[1] != '[' && bytes[1] != 'O') return Step{1, KeyEvent{keys::esc}};
  const KeySequence* known = nullptr;
  bool longer_possible = false;
  for (const KeySequence& entry : table) {
    const std::string_view sequence = entry.sequence;
    if (bytes.starts_with(sequence)) {
      if (known == nullptr || sequence.size() > known->sequence.size()) known = &entry;
    } else if (sequence.starts_with(bytes)) {
      longer_possible = true;
    }
  }
  if (longer_possible && !settle) return more_needed;
  if (known != nullptr) return Step{known->sequence.size(), known->key};
  if (bytes.starts_with("\x1b[M")) return x10_report(bytes, settle);
  if (bytes.starts_with("\x1b[<")) return sgr_report(bytes, settle);
  return unknown_sequence(bytes, settle);
}

std::vector<DecodedInput> take(DecoderState& state, const KeyTable& table, bool final) {
  std::vector<DecodedInput> out;
  std::string_view rest = state.pending;
  while (!rest.empty()) {
    // Only an unfinished sequence can need more bytes, so all the rest belongs to it.
    const bool settle = final || rest.size() > longest_sequence;
    const Step step = rest[0] == esc ? escape(rest, table, settle) : character(rest, settle);
    if (step.length == 0) break;
    if (step.input) out.push_back(*step.input);
    rest.remove_prefix(step.length);
  }
  state.pending.erase(0, state.pending.size() - rest.size());
  return out;
}

// The numeric keypad in application mode (curses' keypad mode turns it on): ESC O and a letter
// for each key. They type what is printed on them, whatever names the database gives them.
struct KeypadKey {
  std::string_view sequence;
  std::string_view text;
};
constexpr KeypadKey keypad[] = {
    {"\x1bOp", "0"}, {"\x1bOq", "1"}, {"\x1bOr", "2"}, {"\x1bOs", "3"},
    {"\x1bOt", "4"}, {"\x1bOu", "5"}, {"\x1bOv", "6"}, {"\x1bOw", "7"},
    {"\x1bOx", "8"}, {"\x1bOy", "9"}, {"\x1bOn", "."}, {"\x1bOM", "\r"},
    {"\x1bOk", "+"}, {"\x1bOm", "-"}, {"\x1bOj", "*"}, {"\x1bOo", "/"},
};

bool names_keypad_key(std::string_view sequence) {
  return std::any_of(std::begin(keypad), std::end(keypad),
                     [&](const KeypadKey& k) { return k.sequence == sequence; });
}

}  // namespace

KeyTable key_table(const std::vector<DatabaseKey>& database) {
  KeyTable table;
  for (const KeypadKey& k : keypad) {
    table.push_back(KeySequence{std::string(k.sequence), KeyEvent{std::string(k.text)}});
  }
  for (const DatabaseKey& entry : database) {
    const std::string& s = entry.sequence;
    if (s.size() < 3 || s[0] != esc || (s[1] != '[' && s[1] != 'O')) continue;
    if (names_keypad_key(s)) continue;
    if (auto key = key_for_code(entry.code)) table.push_back(KeySequence{s, *key});
  }
  return table;
}

std::vector<DecodedInput> decode(DecoderState& state, const KeyTable& table,
                                 std::string_view bytes) {
  state.pending += bytes;
  return take(state, table, false);
}

std::vector<DecodedInput> finish_pending(DecoderState& state, const KeyTable& table) {
  return take(state, table, true);
}

}  // namespace console::terminal
