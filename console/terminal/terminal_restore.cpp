#include "console/terminal/terminal_restore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "console/terminal/child_process.h"

namespace console::terminal {
namespace {

// Signals that stop the program, resize or continue it: flagged and handled by the input wait.
// SIGCHLD only wakes the wait for a child, which may have stopped.
constexpr std::array control_signals = {SIGTSTP, SIGWINCH, SIGCONT, SIGCHLD};
// The signals a terminal's keys send to the foreground: while a child program has the terminal,
// those typed are the child's alone.
constexpr std::array keyboard_signals = {SIGINT, SIGQUIT, SIGTSTP};
// Signals raised by a fault in the program: the terminal is restored from inside their handler,
// which then lets the default action go on.
constexpr std::array crash_signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Every other signal whose default action ends the program comes from outside it: flagged, so
// the input wait restores the terminal and then ends the program by the same signal.
const std::vector<int>& ending_signals() {
  static const std::vector<int> signals = [] {
    std::vector<int> list = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE, SIGIO,  SIGVTALRM,
                             SIGPROF, SIGXCPU, SIGXFSZ, SIGUSR1, SIGUSR2, SIGALRM};
#ifdef SIGSTKFLT
    list.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    list.push_back(SIGPWR);
#endif
    for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo) list.push_back(signo);
    return list;
  }();
  return signals;
}

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
              std::atomic<std::size_t>::is_always_lock_free);

// Everything a handler touches: written before the handlers are installed, or atomically.
std::array<std::atomic<bool>, NSIG> arrived{};
int wake_pipe[2] = {-1, -1};

termios saved_modes{};
int saved_modes_fd = -1;
std::array<char, 256> crash_bytes{};
std::atomic<std::size_t> crash_length = 0;
std::atomic<int> crash_fd = -1;
std::atomic<pid_t> running_child = 0;
static_assert(std::atomic<pid_t>::is_always_lock_free);

// The crash handlers run on a stack of their own, so a stack overflow still restores the terminal.
std::array<char, 64 * 1024> crash_stack{};

// A signal the kernel sent, not a process (kill, sigqueue, raise): for the keyboard signals,
// a key typed at the terminal.
bool typed_at_terminal(int signo, const siginfo_t* info) {
  return info != nullptr && info->si_code > 0 &&
         std::find(keyboard_signals.begin(), keyboard_signals.end(), signo) !=
             keyboard_signals.end();
}

void on_flagged_signal(int signo, siginfo_t* info, void*) {
  if (running_child.load() != 0 && typed_at_terminal(signo, info)) return;
  const int saved_errno = errno;
  arrived[static_cast<std::size_t>(signo)].store(true);
  const char byte = static_cast<char>(signo);
  [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

void write_crash_bytes() {
  const int fd = crash_fd.load();
  const std::size_t length = crash_length.load();
  if (fd >= 0 && length > 0) {
    [[maybe_unused]] const ssize_t written = write(fd, crash_bytes.data(), length);
  }
}

// Runs with the handler reset to the default (SA_RESETHAND) and not blocked (SA_NODEFER), so the
// signal raised again at the end ends the program as it would have without us. A child program
// that has the terminal is ended first, asked with SIGTERM: the fault is not the child's, and it
// should not dump a core as though it were.
void on_crash_signal(int signo) {
  if (const pid_t child = running_child.load(); child > 0) end_child(child, SIGTERM);
  restore_terminal();
  raise(signo);
}

bool install(int signo, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  return sigaction(signo, &action, nullptr) == 0;
}

bool install_flagged(int signo) {
  struct sigaction action {};
  action.sa_sigaction = on_flagged_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  return sigaction(signo, &action, nullptr) == 0;
}

}  // namespace

void save_terminal_modes(int fd) {
  if (tcgetattr(fd, &saved_modes) == 0) saved_modes_fd = fd;
}

void set_crash_restore(int fd, std::string_view bytes) {
  // A crash while the bytes change writes nothing rather than half a sequence; the fences keep
  // the copy between the two stores as the handler sees them.
  crash_length.store(0);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const std::size_t length = std::min(bytes.size(), crash_bytes.size());
  std::copy_n(bytes.begin(), length, crash_bytes.begin());
  crash_fd.store(fd);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  crash_length.store(length);
}

bool install_signal_handlers() {
  if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  bool ok = true;
  for (int signo : ending_signals()) ok = install_flagged(signo) && ok;
  for (int signo : control_signals) ok = install_flagged(signo) && ok;
  stack_t alternate{};
  alternate.ss_sp = crash_stack.data();
  alternate.ss_size = crash_stack.size();
  const int on_stack = sigaltstack(&alternate, nullptr) == 0 ? SA_ONSTACK : 0;
  for (int signo : crash_signals) {
    ok = install(signo, on_crash_signal, SA_RESETHAND | SA_NODEFER | on_stack) && ok;
  }
  return ok;
}

int signal_wake_fd() {
  return wake_pipe[0];
}

namespace {

void empty_wake_pipe() {
  char drain[64];
  while (read(wake_pipe[0], drain, sizeof drain) > 0) {
  }
}

}  // namespace

int take_ending_signal() {
  empty_wake_pipe();
  int first = 0;
  for (int signo : ending_signals()) {
    if (arrived[static_cast<std::size_t>(signo)].exchange(false) && first == 0) first = signo;
  }
  return first;
}

PendingSignals take_pending_signals() {
  PendingSignals pending;
  pending.end = take_ending_signal();
  pending.stop = arrived[SIGTSTP].exchange(false);
  pending.resize = arrived[SIGWINCH].exchange(false);
  pending.continued = arrived[SIGCONT].exchange(false);
  arrived[SIGCHLD].store(false);
  return pending;
}

void set_running_child(pid_t child) {
  running_child.store(child);
}

void write_restore_bytes() {
  write_crash_bytes();
}

void restore_terminal() {
  write_crash_bytes();
  if (saved_modes_fd >= 0) tcsetattr(saved_modes_fd, TCSANOW, &saved_modes);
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
  // Continued: the caller resumes the terminal itself, so this continue needs no handling.
  sigaction(SIGTSTP, &ours, nullptr);
  arrived[SIGCONT].store(false);
}

}  // namespace console::terminal
