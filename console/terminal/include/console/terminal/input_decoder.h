// Turns the bytes the terminal sends into keys and mouse reports. The terminal database names
// the key sequences; the decoder knows the rest: Esc and the sequences that begin with "ESC [" or
// "ESC O", the two kinds of xterm mouse report, and UTF-8. Pure: the caller reads the bytes and
// keeps the time.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/input.h"
#include "console/terminal/key_mapping.h"

namespace console::terminal {

// A key the terminal database names: the bytes the terminal sends and the curses key code.
struct DatabaseKey {
  std::string sequence;
  int code = 0;
};

// A sequence and the keystroke it stands for.
struct KeySequence {
  std::string sequence;
  KeyEvent key;
};
using KeyTable = std::vector<KeySequence>;

// The numeric keypad's keys in application mode, as the characters printed on them, and the
// sequences of `database` that begin with "ESC [" or "ESC O" and stand for a key the PC has a
// code for.
KeyTable key_table(const std::vector<DatabaseKey>& database);

using DecodedInput = std::variant<KeyEvent, MouseReport>;

// Bytes that may still become a key or report when more arrive.
struct DecoderState {
  std::string pending;
};

// Decodes `bytes`, which follow what is pending, and returns what they complete, in order.
// What only later bytes can settle stays pending.
std::vector<DecodedInput> decode(DecoderState& state, const KeyTable& table,
                                 std::string_view bytes);

// Nothing more arrived within the Esc delay: a lone Esc is an Esc, a sequence or mouse report
// that is not finished is dropped, a cut-off UTF-8 character is taken byte by byte.
std::vector<DecodedInput> finish_pending(DecoderState& state, const KeyTable& table);

}  // namespace console::terminal
