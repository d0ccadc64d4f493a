// How long the input waits after Esc for the rest of a key's sequence.
#pragma once

namespace console::terminal {

// The delay in milliseconds that ESCDELAY (`value`, null when unset) asks for: a whole number
// from 1 to 1000. Anything else (unset, empty, negative, a word, more than a second) gets the
// default of 50 ms, short enough that a lone Esc acts at once, long enough for a key's sequence
// over a slow link.
int escape_delay_ms(const char* value);

}  // namespace console::terminal
