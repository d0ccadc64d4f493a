// Starting a child program and waiting for it: which program carries out a command, and the
// start itself. No shell is involved anywhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The directory of the running executable, or "" when it cannot be told.
std::string program_directory();

// True for a regular file this process may execute.
bool is_runnable_file(const std::string& path);

// Starts argv[0] with the arguments `argv` and waits until it has ended. When the child is
// stopped (Ctrl-Z), this process stops too and continues it on resuming. False when it could not
// be started.
bool run_and_wait(const std::vector<std::string>& argv);

}  // namespace console::terminal
