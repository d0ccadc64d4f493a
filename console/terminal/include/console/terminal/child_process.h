// Starting a child program and waiting for it: which program carries out a command, the start
// itself, and ending the child when this program must end. No shell is involved anywhere.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/command_result.h"

namespace console::terminal {

// Whether `path` names a program that can be started.
using RunnableCheck = std::function<bool(const std::string& path)>;

// The program `name` names as a command interpreter: an absolute path as given; a bare name
// looked up in the absolute directories of `search_path` (PATH; the shell's default when null),
// first match first. Never anything relative to the working directory: a name with a directory
// part that is not absolute, and empty or relative entries, find nothing. "" when none runs.
std::string find_interpreter(std::string_view name, const char* search_path,
                             const RunnableCheck& is_runnable);

// The program and arguments that carry out `command`. When `comspec` names an interpreter (found
// by find_interpreter), it is started with "/C" and the command. Otherwise the command names a
// program that is looked for only in `program_dir` (the running executable's directory), as given
// and without an ".exe" suffix, so a same-named program elsewhere is never run in its place. Empty
// when there is none.
std::vector<std::string> command_line(std::string_view command, const char* comspec,
                                      const char* search_path, const std::string& program_dir,
                                      const RunnableCheck& is_runnable);

// The result of `command` when command_line found nothing to carry it out: the program named
// as a message should name it, and where it was looked for.
CommandResult nothing_to_run(std::string_view command, const char* comspec,
                             const std::string& program_name);

// How a message names the child started as `argv`: the program's file name alone, or, when it
// is an interpreter, the whole line.
std::string child_name(const std::vector<std::string>& argv, bool interpreter);

// The directory of the running executable, or "" when it cannot be told.
std::string program_directory();

// The running executable's file name, or "" when it cannot be told.
std::string program_name();

// True for a regular file this process may execute.
bool is_runnable_file(const std::string& path);

// What a child's wait watches besides the child: this program's own signals.
struct SignalWatch {
  int wake_fd = -1;                  // readable when a signal has arrived
  std::function<int()> take_ending;  // a signal that ends this program, arrived meanwhile, or 0
};

struct ChildEnd {
  CommandResult result;   // how the child went; its name is the caller's to fill in
  int ending_signal = 0;  // this program is to end by this signal: the child has been ended
};

// How long a child is given to end on the signal passed on to it before it is killed.
inline constexpr int child_grace_ms = 500;

// Starts argv[0] with the arguments `argv` and waits until it has ended. When the child is
// stopped (Ctrl-Z), this process stops too and continues it on resuming. When a signal that ends
// this program arrives meanwhile, the child is ended first (end_child) and the signal returned.
// Should this program die without a word (SIGKILL), the kernel sends the child SIGTERM.
ChildEnd run_and_wait(const std::vector<std::string>& argv, const SignalWatch& watch);

// Passes `signo` on to `child` (continued, should it be stopped), waits child_grace_ms at most
// for it to end, then kills it; returns once it is gone. Safe inside a signal handler.
void end_child(pid_t child, int signo);

}  // namespace console::terminal
