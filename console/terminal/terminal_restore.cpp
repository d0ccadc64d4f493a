#include "console/terminal/terminal_restore.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace console::terminal {
namespace {

constexpr std::array flagged_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH};
constexpr std::array ending_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array crash_signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything a handler touches: written before the handlers are installed, or atomically.
std::array<std::atomic<bool>, NSIG> arrived{};
int wake_pipe[2] = {-1, -1};

termios saved_modes{};
int saved_modes_fd = -1;
std::array<char, 256> crash_bytes{};
std::size_t crash_length = 0;
int crash_fd = -1;

void on_flagged_signal(int signo) {
  const int saved_errno = errno;
  arrived[static_cast<std::size_t>(signo)].store(true);
  const char byte = static_cast<char>(signo);
  [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

// Runs with the handler reset to the default (SA_RESETHAND) and not blocked (SA_NODEFER), so the
// signal raised again at the end ends the program as it would have without us.
void on_crash_signal(int signo) {
  if (crash_fd >= 0 && crash_length > 0) {
    [[maybe_unused]] const ssize_t written = write(crash_fd, crash_bytes.data(), crash_length);
  }
  if (saved_modes_fd >= 0) tcsetattr(saved_modes_fd, TCSANOW, &saved_modes);
  raise(signo);
}

bool install(int signo, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  return sigaction(signo, &action, nullptr) == 0;
}

}  // namespace

void save_terminal_modes(int fd) {
  if (tcgetattr(fd, &saved_modes) == 0) saved_modes_fd = fd;
}

void set_crash_restore(int fd, std::string_view bytes) {
  crash_length = 0;  // a crash meanwhile writes nothing rather than half a sequence
  const std::size_t length = std::min(bytes.size(), crash_bytes.size());
  std::copy_n(bytes.begin(), length, crash_bytes.begin());
  crash_fd = fd;
  crash_length = length;
}

bool install_signal_handlers() {
  if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  bool ok = true;
  for (int signo : flagged_signals) ok = install(signo, on_flagged_signal, SA_RESTART) && ok;
  for (int signo : crash_signals)
    ok = install(signo, on_crash_signal, SA_RESETHAND | SA_NODEFER) && ok;
  return ok;
}

int signal_wake_fd() {
  return wake_pipe[0];
}

PendingSignals take_pending_signals() {
  char drain[64];
  while (read(wake_pipe[0], drain, sizeof drain) > 0) {
  }
  PendingSignals pending;
  for (int signo : ending_signals) {
    if (arrived[static_cast<std::size_t>(signo)].exchange(false) && pending.end == 0) {
      pending.end = signo;
    }
  }
  pending.stop = arrived[SIGTSTP].exchange(false);
  pending.resize = arrived[SIGWINCH].exchange(false);
  return pending;
}

void forget_keyboard_signals() {
  for (int signo : {SIGINT, SIGQUIT, SIGTSTP})
    arrived[static_cast<std::size_t>(signo)].store(false);
}

void end_by_signal(int signo) {
  install(signo, SIG_DFL, 0);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signo);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signo);
  std::_Exit(128 + signo);  // the default action did not end the program
}

void stop_until_continued() {
  struct sigaction ours {};
  sigaction(SIGTSTP, nullptr, &ours);
  install(SIGTSTP, SIG_DFL, 0);
  raise(SIGTSTP);
  // Continued.
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace console::terminal
