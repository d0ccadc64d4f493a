// Leaving the terminal as it was found, whatever ends the program. Signals that end, stop or
// resize the program only raise a flag and wake the input wait through a pipe, so the terminal is
// restored outside the handler; crash signals restore it from inside theirs with precomputed
// bytes, then let the crash go on.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace console::terminal {

// Remembers the terminal modes of `fd` as they are now, for the crash path. Call before curses
// changes them.
void save_terminal_modes(int fd);

// The bytes a crash writes to `fd` to undo the program's terminal modes; kept in a fixed buffer
// (truncated if longer).
void set_crash_restore(int fd, std::string_view bytes);

// Installs the flag-only handlers (TSTP, WINCH, CONT, CHLD, and every signal from outside whose
// default action ends the program: INT, TERM, HUP, QUIT, PIPE, ALRM, USR1, the real-time ones and
// the rest) and the crash handlers (SEGV, BUS, FPE, ILL, ABRT, TRAP, SYS), on an alternate stack.
// Call before curses starts, so it keeps its own hands off them.
// False when the wake-up pipe cannot be made.
bool install_signal_handlers();

// Becomes readable when a flagged signal arrives.
int signal_wake_fd();

struct PendingSignals {
  int end = 0;  // a signal that ends the program, or 0
  bool stop = false;
  bool resize = false;
  bool continued = false;  // continued after a stop the program did not make itself
};

// The flagged signals that arrived since the last call; clears them and empties the pipe.
PendingSignals take_pending_signals();

// The first signal that ends the program to have arrived since the last call, or 0; clears the
// ending ones and empties the pipe, and leaves the other flags as they are.
int take_ending_signal();

// The child program that has the terminal now, or 0. Meanwhile Ctrl-C, Ctrl-\ and Ctrl-Z typed
// at the terminal are the child's alone (the same signals sent by a process still count), and a
// crash ends the child before it restores the terminal.
void set_running_child(pid_t child);

// Writes the bytes that undo the program's terminal modes (set_crash_restore); also after a child
// program that may have left its own modes behind.
void write_restore_bytes();

// Puts the terminal back without curses, as a crash does: the restore bytes, then the modes saved
// by save_terminal_modes. For when curses' own state cannot be trusted.
void restore_terminal();

// Ends the program the way `signo` would have, with its default action (the exit status a shell
// shows is 128 + signo); the caller has restored the terminal.
[[noreturn]] void end_by_signal(int signo);

// Stops the program as the default SIGTSTP action would; returns once it is continued.
void stop_until_continued();

}  // namespace console::terminal
