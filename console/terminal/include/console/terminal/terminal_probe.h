// What the terminal database says about the terminal TERM names, asked before curses starts so
// that an unusable terminal is refused without a byte written to it.
#pragma once

#include <string>
#include <vector>

#include "console/terminal/input_decoder.h"

namespace console::terminal {

struct TerminalFacts {
  std::string error;  // why the terminal cannot be used, in one line; empty when it can
  // Attributes off, cursor shown, keypad off, alternate screen left: what a crash writes.
  std::string leave_sequence;
  std::vector<DatabaseKey> keys;  // the sequences of the keys the database names
  // The size the entry gives, or 0 where it gives none (the Linux console's gives neither).
  int database_rows = 0;
  int database_columns = 0;
};

// Looks up TERM for the terminal on `fd`: it must be known and able to place the cursor.
TerminalFacts probe_terminal(int fd);

}  // namespace console::terminal
