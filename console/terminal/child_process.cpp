#include "console/terminal/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "console/terminal/terminal_restore.h"

extern char** environ;

namespace console::terminal {

std::string find_interpreter(std::string_view name, const char* search_path,
                             const RunnableCheck& is_runnable) {
  if (name.empty()) return "";
  if (name.front() == '/') return is_runnable(std::string(name)) ? std::string(name) : "";
  // A name with a directory of its own would be relative to the working directory.
  if (name.find('/') != std::string_view::npos) return "";
  // The search path a shell uses when PATH is unset.
  std::string_view entries = search_path != nullptr ? search_path : "/bin:/usr/bin";
  while (!entries.empty()) {
    const std::size_t colon = entries.find(':');
    const std::string_view entry = entries.substr(0, colon);
    entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
    // An empty or relative entry would mean the working directory.
    if (entry.empty() || entry.front() != '/') continue;
    std::string path(entry);
    if (path.back() != '/') path += '/';
    path += name;
    if (is_runnable(path)) return path;
  }
  return "";
}

std::vector<std::string> command_line(std::string_view command, const char* comspec,
                                      const char* search_path, const std::string& program_dir,
                                      const RunnableCheck& is_runnable) {
  if (comspec != nullptr && *comspec != '\0') {
    std::string interpreter = find_interpreter(comspec, search_path, is_runnable);
    if (interpreter.empty()) return {};
    return {std::move(interpreter), "/C", std::string(command)};
  }
  // The command is a program name only: a path of its own would leave the executable's directory.
  if (command.empty() || program_dir.empty() || command.find('/') != std::string_view::npos) {
    return {};
  }
  std::vector<std::string_view> names = {command};
  constexpr std::string_view suffix = ".exe";
  if (command.size() > suffix.size() && command.ends_with(suffix)) {
    names.push_back(command.substr(0, command.size() - suffix.size()));
  }
  for (std::string_view name : names) {
    std::string path = program_dir + "/" + std::string(name);
    if (is_runnable(path)) return {path};
  }
  return {};
}

CommandResult nothing_to_run(std::string_view command, const char* comspec,
                             const std::string& program_name) {
  using Outcome = CommandResult::Outcome;
  if (comspec != nullptr && *comspec != '\0') {
    const std::string_view name = comspec;
    const bool bare = name.find('/') == std::string_view::npos;
    return {Outcome::not_found, 0, std::string(name), bare ? "on PATH" : ""};
  }
  constexpr std::string_view suffix = ".exe";
  if (command.size() > suffix.size() && command.ends_with(suffix)) {
    command.remove_suffix(suffix.size());
  }
  return {Outcome::not_found, 0, std::string(command),
          program_name.empty() ? "" : "beside " + program_name};
}

std::string child_name(const std::vector<std::string>& argv, bool interpreter) {
  if (argv.empty()) return "";
  if (!interpreter) return argv.front().substr(argv.front().rfind('/') + 1);
  std::string line;
  for (const std::string& arg : argv) line += (line.empty() ? "" : " ") + arg;
  return line;
}

namespace {

std::string executable_path() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return "";
  return {buffer, static_cast<std::size_t>(length)};
}

}  // namespace

std::string program_directory() {
  const std::string path = executable_path();
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string program_name() {
  const std::string path = executable_path();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(slash + 1);
}

bool is_runnable_file(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

namespace {

using Outcome = CommandResult::Outcome;

CommandResult::Outcome outcome_of(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? Outcome::ran : Outcome::failed;
  // Ctrl-C and Ctrl-\ are how a person leaves a terminal program: no failure.
  const int signo = WTERMSIG(status);
  return signo == SIGINT || signo == SIGQUIT ? Outcome::ran : Outcome::signalled;
}

CommandResult ended(int status) {
  return {outcome_of(status), WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status), "", ""};
}

// Readable once `child` has ended, so the wait needs no signal of its own for it; -1 where the
// system has none.
int open_child_fd(pid_t child) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, child, 0));
#else
  (void)child;
  return -1;
#endif
}

// In the child, between fork and exec: only calls that are safe after fork. Ends the child
// when it cannot go on; the errno of a failed exec goes to `report`.
[[noreturn]] void become(char* const* args, pid_t parent, int report) {
  // Should this program die without passing a signal on (SIGKILL), the kernel ends the child
  // with SIGTERM, so it is not left running on the terminal. The setting goes with the thread
  // that forked: this program starts children from its main thread alone, which lives as long as
  // the program. A parent that died before the setting took effect sends nothing: end now.
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
  // This program's handlers must not run here: each signal caught is reset before any is let
  // through (a signal ignored stays ignored, as across any exec).
  struct sigaction reset {};
  reset.sa_handler = SIG_DFL;
  sigemptyset(&reset.sa_mask);
  for (int signo = 1; signo < NSIG; ++signo) {
    struct sigaction current {};
    if (sigaction(signo, nullptr, &current) == 0 && current.sa_handler != SIG_IGN &&
        current.sa_handler != SIG_DFL) {
      sigaction(signo, &reset, nullptr);
    }
  }
  // The child starts with no signal blocked.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(args[0], args, environ);
  const int failure = errno;
  [[maybe_unused]] const ssize_t written = write(report, &failure, sizeof failure);
  _exit(127);
}

pid_t start(const std::vector<std::string>& argv, int& error) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // Closed by a successful exec; a failed one leaves its errno in it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = errno;
    return -1;
  }
  const pid_t parent = getpid();
  // Every signal waits until the child has reset the handlers it inherits; here they are
  // handled once the fork is done.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t child = fork();
  if (child == 0) become(args.data(), parent, report[1]);
  const int fork_error = errno;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    error = fork_error;
    return -1;
  }
  int failure = 0;
  ssize_t got = 0;
  while ((got = read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    error = failure;
    return -1;
  }
  error = 0;
  return child;
}

ChildEnd wait_for(pid_t child, const SignalWatch& watch) {
  const int child_fd = open_child_fd(child);
  ChildEnd end;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG | WUNTRACED);
    if (done == child && WIFSTOPPED(status)) {
      // Ctrl-Z stopped the child: stop with it, so the shell gets the terminal back.
      raise(SIGSTOP);
      kill(child, SIGCONT);
      continue;
    }
    if (done == child) {
      end.result = ended(status);
      break;
    }
    if (done < 0 && errno != EINTR) break;  // no longer ours to wait for
    if (const int signo = watch.take_ending ? watch.take_ending() : 0; signo != 0) {
      end_child(child, signo);
      end.ending_signal = signo;
      break;
    }
    // The child's end, a stop (SIGCHLD) or another signal wakes the wait. Without a descriptor
    // for the child's end, its end is looked for every so often.
    pollfd watched[] = {{child_fd, POLLIN, 0}, {watch.wake_fd, POLLIN, 0}};
    poll(watched, 2, child_fd < 0 ? 100 : -1);
  }
  if (child_fd >= 0) close(child_fd);
  return end;
}

}  // namespace

ChildEnd run_and_wait(const std::vector<std::string>& argv, const SignalWatch& watch) {
  if (argv.empty()) return {{Outcome::not_started, ENOENT, "", ""}, 0};
  int error = 0;
  const pid_t child = start(argv, error);
  if (child < 0) return {{Outcome::not_started, error, "", ""}, 0};
  set_running_child(child);
  const ChildEnd end = wait_for(child, watch);
  set_running_child(0);
  return end;
}

void end_child(pid_t child, int signo) {
  kill(child, signo);
  kill(child, SIGCONT);
  constexpr int step_ms = 10;
  const timespec step{0, step_ms * 1'000'000L};
  for (int waited = 0; waited < child_grace_ms; waited += step_ms) {
    if (waitpid(child, nullptr, WNOHANG) != 0) return;  // gone, or not ours
    nanosleep(&step, nullptr);
  }
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace console::terminal
