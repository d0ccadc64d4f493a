#include "console/terminal/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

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

std::string program_directory() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return "";
  std::string path(buffer, static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool is_runnable_file(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool run_and_wait(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // The child starts with no signal blocked; handlers are reset by the exec itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const int error = posix_spawn(&child, args[0], nullptr, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) return false;

  for (;;) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WUNTRACED);
    if (done < 0) {
      if (errno == EINTR) continue;
      return true;
    }
    if (WIFSTOPPED(status)) {
      // Ctrl-Z stopped the child: stop with it, so the shell gets the terminal back.
      raise(SIGSTOP);
      kill(child, SIGCONT);
      continue;
    }
    return true;
  }
}

}  // namespace console::terminal
