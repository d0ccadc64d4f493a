#include "line/line_mode.h"

#include <editline/readline.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "line/conversation.h"

namespace line {
namespace {

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A prompt stands without its line end: a signal ends the line before the program ends.
volatile sig_atomic_t line_open = 0;
// The terminal's modes before the line editor changed them, restored by a signal's handler.
termios terminal_modes{};
bool terminal_saved = false;
bool output_failed = false;

extern "C" void end_on_signal(int signal_number) {
  if (terminal_saved) ::tcsetattr(STDIN_FILENO, TCSANOW, &terminal_modes);
  if (line_open != 0) {
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, "\n", 1);
  }
  // Ended as the signal ends a program, with its status; it is delivered on return.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void install_handlers() {
  struct sigaction action {};
  action.sa_handler = end_on_signal;
  sigemptyset(&action.sa_mask);
  for (const int s : ending_signals) sigaddset(&action.sa_mask, s);
  for (const int s : ending_signals) ::sigaction(s, &action, nullptr);
}

// Writes all of `text` with the ending signals held, so that no line is cut by one.
void write_out(std::string_view text) {
  if (output_failed || text.empty()) return;
  sigset_t held, before;
  sigemptyset(&held);
  for (const int s : ending_signals) sigaddset(&held, s);
  ::sigprocmask(SIG_BLOCK, &held, &before);
  while (!text.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      output_failed = true;
      break;
    }
    if (text.size() == static_cast<std::size_t>(n)) line_open = text.back() != '\n';
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

// Lines through the line editor, with its editing keys and its history of this session.
bool edited_line(std::string_view prompt, std::string& line) {
  line_open = 1;
  char* read = ::readline(std::string(prompt).c_str());
  if (read == nullptr) return false;
  line_open = 0;
  line = read;
  if (!line.empty()) ::add_history(read);
  std::free(read);
  return true;
}

}  // namespace

int run_line_mode(std::string_view note) {
  install_handlers();
  const bool terminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
  if (terminal) {
    terminal_saved = ::tcgetattr(STDIN_FILENO, &terminal_modes) == 0;
    // The handlers above restore the terminal; the editor's own would signal the whole group.
    rl_catch_signals = 0;
  }
  if (!note.empty()) write_out(std::string(note) + "\n");
  const ReadLine plain = plain_reader(stdin, write_out);
  const ReadLine read = [&](std::string_view prompt, std::string& text) {
    if (output_failed) return false;
    return terminal ? edited_line(prompt, text) : plain(prompt, text);
  };
  converse(read, write_out);
  if (line_open != 0) write_out("\n");
  return output_failed ? 1 : 0;
}

}  // namespace line
