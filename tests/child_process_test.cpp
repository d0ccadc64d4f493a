// Which program carries out a command, and starting it.
#include "console/terminal/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using console::terminal::ChildEnd;
using console::terminal::command_line;
using console::terminal::run_and_wait;
using console::terminal::SignalWatch;
using Line = std::vector<std::string>;
using Outcome = console::CommandResult::Outcome;

// One decision about what to start, with its whole environment passed in, so no row depends on the
// machine running the test. An empty expected line means that nothing may be run.
struct CommandCase {
  const char* name;
  std::string command;
  // Null and empty both mean that there is no interpreter; the command is then looked for in
  // program_dir.
  const char* comspec;
  const char* search_path;  // PATH
  std::string program_dir;
  // The paths that count as executable. Many rows list decoys here, which must be passed over even
  // though they could run.
  std::set<std::string> runnable;
  Line expected;
};
void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, FindsTheProgramOnlyWhereItBelongs) {
  const CommandCase& c = GetParam();
  // Paths are compared as exact strings, without normalising. "angvert" and "./angvert" are
  // different entries, and a path joined with a doubled slash would not match.
  const auto is_runnable = [&](const std::string& path) { return c.runnable.count(path) > 0; };
  // With an interpreter the line is its path, "/C" and the command as one argument. Without one it
  // is a single path in program_dir, tried as given and then without ".exe".
  EXPECT_EQ(command_line(c.command, c.comspec, c.search_path, c.program_dir, is_runnable),
            c.expected);
}

// In "::/bin/:" the empty entries are skipped and "/bin/" joins to "/bin/sh" with one slash. A
// null PATH still finds /usr/bin/sh, so a default list takes its place. An absolute interpreter
// that cannot run gives an empty line and is not searched for by its last name, even with
// /usr/bin/cmd there.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandLine,
    ::testing::Values(
        // An interpreter named without a directory is looked up on PATH as a shell would, but
        // never in the working directory: not through an empty entry, ".", or any relative one.
        CommandCase{"bare_interpreter_on_path",
                    "angvert.exe",
                    "angvert",
                    "/usr/bin:/opt/bin:/usr/local/bin",
                    "/opt/fm",
                    {"angvert", "./angvert", "/opt/bin/angvert", "/usr/local/bin/angvert"},
                    {"/opt/bin/angvert", "/C", "angvert.exe"}},
        CommandCase{"bare_interpreter_never_in_working_directory",
                    "angvert.exe",
                    "angvert",
                    ":.:bin::./x/",
                    "/opt/fm",
                    {"angvert", "./angvert", "/angvert", "bin/angvert", "./x/angvert"},
                    {}},
        CommandCase{"bare_interpreter_after_empty_entries",
                    "angvert.exe",
                    "sh",
                    "::/bin/:",
                    "/opt/fm",
                    {"sh", "/bin/sh"},
                    {"/bin/sh", "/C", "angvert.exe"}},
        CommandCase{"bare_interpreter_without_path",
                    "angvert.exe",
                    "sh",
                    nullptr,
                    "/opt/fm",
                    {"sh", "/usr/bin/sh"},
                    {"/usr/bin/sh", "/C", "angvert.exe"}},
        CommandCase{"relative_interpreter_is_none",
                    "angvert.exe",
                    "bin/sh",
                    "/usr/bin",
                    "/opt/fm",
                    {"bin/sh", "/usr/bin/bin/sh"},
                    {}},
        CommandCase{"absolute_interpreter_as_given",
                    "angvert.exe",
                    "/opt/cmd",
                    "/usr/bin",
                    "/opt/fm",
                    {"/opt/cmd", "/usr/bin/opt/cmd"},
                    {"/opt/cmd", "/C", "angvert.exe"}},
        CommandCase{"absolute_interpreter_that_cannot_run",
                    "angvert.exe",
                    "/opt/cmd",
                    "/usr/bin",
                    "/opt/fm",
                    {"/usr/bin/cmd"},
                    {}},
        CommandCase{"interpreter_gets_slash_c",
                    "angvert.exe",
                    "/bin/cmd",
                    "/usr/bin",
                    "/opt/fm",
                    {"/bin/cmd"},
                    {"/bin/cmd", "/C", "angvert.exe"}},
        CommandCase{"empty_interpreter_is_none",
                    "angvert.exe",
                    "",
                    "/usr/bin",
                    "/opt/fm",
                    {"/opt/fm/angvert"},
                    {"/opt/fm/angvert"}},
        CommandCase{"name_as_given",
                    "angvert.exe",
                    nullptr,
                    "/usr/bin",
                    "/opt/fm",
                    {"/opt/fm/angvert.exe", "/opt/fm/angvert"},
                    {"/opt/fm/angvert.exe"}},
        CommandCase{"name_without_exe",
                    "angvert.exe",
                    nullptr,
                    "/usr/bin",
                    "/opt/fm",
                    {"/opt/fm/angvert"},
                    {"/opt/fm/angvert"}},
        CommandCase{"nowhere_else",
                    "angvert.exe",
                    nullptr,
                    "/usr/bin",
                    "/opt/fm",
                    {"./angvert.exe", "/usr/bin/angvert", "angvert"},
                    {}},
        CommandCase{"no_suffix_to_drop",
                    "angvert",
                    nullptr,
                    "/usr/bin",
                    "/opt/fm",
                    {"/opt/fm/angvert"},
                    {"/opt/fm/angvert"}},
        CommandCase{
            "bare_suffix_is_not_a_name", ".exe", nullptr, "/usr/bin", "/opt/fm", {"/opt/fm/"}, {}},
        CommandCase{"path_leaving_the_directory",
                    "../bin/angvert.exe",
                    nullptr,
                    "/usr/bin",
                    "/opt/fm",
                    {"/opt/fm/../bin/angvert.exe"},
                    {}},
        CommandCase{
            "unknown_directory", "angvert.exe", nullptr, "/usr/bin", "", {"/angvert.exe"}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NothingToRun, NamesWhatWasMissingAndWhere) {
  using console::CommandResult;
  using console::terminal::nothing_to_run;
  // Without an interpreter the missing thing is the command's own program, named without ".exe",
  // and the place is given relative to the running program.
  EXPECT_EQ(nothing_to_run("angvert.exe", nullptr, "figurometer"),
            (CommandResult{Outcome::not_found, 0, "angvert", "beside figurometer"}));
  EXPECT_EQ(nothing_to_run("angvert.exe", "", "figurometer"),
            (CommandResult{Outcome::not_found, 0, "angvert", "beside figurometer"}));
  // With an interpreter set, that is what was missing, not the command it would have carried out.
  EXPECT_EQ(nothing_to_run("angvert.exe", "cmd", "figurometer"),
            (CommandResult{Outcome::not_found, 0, "cmd", "on PATH"}));
  // An absolute path already says where it was looked for, so the place stays empty.
  EXPECT_EQ(nothing_to_run("angvert.exe", "/opt/cmd", "figurometer"),
            (CommandResult{Outcome::not_found, 0, "/opt/cmd", ""}));
}

TEST(ChildName, FileNameOrTheWholeInterpreterLine) {
  using console::terminal::child_name;
  // The flag says whether an interpreter carries out the command. Without one, only the last part
  // of the path is the name; with one, the arguments are joined by spaces, since "sh" alone would
  // not tell which command it was.
  EXPECT_EQ(child_name({"/opt/fm/angvert"}, false), "angvert");
  EXPECT_EQ(child_name({"/bin/sh", "/C", "angvert.exe"}, true), "/bin/sh /C angvert.exe");
}

TEST(ProgramDirectory, HoldsTheRunningTest) {
  const std::string dir = console::terminal::program_directory();
  // An empty directory would turn the next check into one on "/figurometer_tests", so the test
  // stops here.
  ASSERT_FALSE(dir.empty());
  // This and the next check hold the file name of the test executable, so renaming that target
  // means changing both.
  EXPECT_TRUE(console::terminal::is_runnable_file(dir + "/figurometer_tests"));
  EXPECT_EQ(console::terminal::program_name(), "figurometer_tests");
}

TEST(RunnableFile, OnlyExecutableRegularFiles) {
  // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
  // literal.
  char dir_template[] = "/tmp/fm-child-XXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  const std::string dir = dir_template;
  const std::string plain = dir + "/plain";
  std::ofstream(plain) << "text\n";
  // The mode is set explicitly because the one a new file gets depends on the umask.
  chmod(plain.c_str(), 0644);
  EXPECT_FALSE(console::terminal::is_runnable_file(plain));
  chmod(plain.c_str(), 0755);
  EXPECT_TRUE(console::terminal::is_runnable_file(plain));
  // A directory made by mkdtemp has its owner's execute bit set, so a check of permissions alone
  // would accept it.
  EXPECT_FALSE(console::terminal::is_runnable_file(dir));
  EXPECT_FALSE(console::terminal::is_runnable_file(dir + "/missing"));
  // rmdir removes only an empty directory, so the file goes first.
  unlink(plain.c_str());
  rmdir(dir.c_str());
}

// After "-c" and the script, sh takes the next argument as $0, here the output file, and the rest
// as "$@". printf repeats its format for each one, giving "/C|a b;c|"; had the last argument been
// split at the space, there would be more bars. The sleep makes a call that returns too early find
// an empty file.
TEST(RunAndWait, WaitsForTheChildAndPassesItsArgumentsUnparsed) {
  char path[] = "/tmp/fm-child-out-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // Only the name is needed, as the shell opens the file again by its path.
  close(fd);
  // The child's arguments arrive unparsed, and it has finished when the call returns.
  const ChildEnd end = run_and_wait(
      {"/bin/sh", "-c", "sleep 0.1; printf '%s|' \"$@\" > \"$0\"", path, "/C", "a b;c"}, {});
  EXPECT_EQ(end.result.outcome, Outcome::ran);
  std::string written;
  std::getline(std::ifstream(path), written);
  EXPECT_EQ(written, "/C|a b;c|");
  unlink(path);
}

// The meaning of code follows the outcome: an exit status for ran and failed, a signal number for
// signalled, an errno value for not_started. A child ended by SIGINT or SIGQUIT counts as ran, yet
// code still holds the signal.
struct EndCase {
  Line argv;
  Outcome outcome;
  int code;
};

TEST(RunAndWait, TellsHowTheChildEnded) {
  const EndCase cases[] = {
      {{"/bin/sh", "-c", "exit 0"}, Outcome::ran, 0},
      {{"/bin/sh", "-c", "exit 3"}, Outcome::failed, 3},
      {{"/bin/sh", "-c", "kill -KILL $$"}, Outcome::signalled, SIGKILL},
      {{"/bin/sh", "-c", "kill -SEGV $$"}, Outcome::signalled, SIGSEGV},
      // Left with Ctrl-C or Ctrl-\, as a person leaves a program.
      {{"/bin/sh", "-c", "kill -INT $$"}, Outcome::ran, SIGINT},
      {{"/bin/sh", "-c", "kill -QUIT $$"}, Outcome::ran, SIGQUIT},
      {{"/nonexistent/program"}, Outcome::not_started, ENOENT},
      {{}, Outcome::not_started, ENOENT},
  };
  for (const EndCase& c : cases) {
    const ChildEnd end = run_and_wait(c.argv, {});
    // back() on an empty vector is undefined, and the last case has an empty argv.
    const std::string shown = c.argv.empty() ? "(none)" : c.argv.back();
    EXPECT_EQ(end.result.outcome, c.outcome) << shown;
    EXPECT_EQ(end.result.code, c.code) << shown;
    // The signal that ended a child belongs in result.code. ending_signal is for one that arrived
    // at this program, and with an empty watch there is none.
    EXPECT_EQ(end.ending_signal, 0) << shown;
  }
}

// A child that writes its pid to a file and waits, and a signal that ends this program arriving
// once it has: the child is ended first, whether it goes on the signal passed on or ignores it.
TEST(RunAndWait, AnEndingSignalEndsTheChildFirst) {
  for (const bool ignores : {false, true}) {
    SCOPED_TRACE(ignores ? "ignores SIGTERM" : "ends on SIGTERM");
    char path[] = "/tmp/fm-child-pid-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    int wake[2];
    ASSERT_EQ(pipe(wake), 0);
    // Reads the file afresh on each call and gives 0 until the shell has written its pid.
    const auto child_pid = [&] {
      pid_t pid = 0;
      std::ifstream(path) >> pid;
      return pid;
    };
    // The script sets its trap before it writes the pid, so waiting for the pid ensures that the
    // signal cannot overtake the trap. The byte then makes wake[0] readable.
    std::thread signal_arrives([&] {
      while (child_pid() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      [[maybe_unused]] const ssize_t written = write(wake[1], "x", 1);
    });
    // The watch pairs a descriptor that wakes the wait with a function naming the signal that
    // arrived, or 0. No real signal is sent to the test process; the function reports SIGTERM as
    // soon as the pid is there.
    const SignalWatch watch{wake[0], [&] { return child_pid() != 0 ? SIGTERM : 0; }};
    // exec lets sleep take over the shell's pid, so the pid in the file is that of the process
    // being waited for. An ignored signal stays ignored across exec, so sleep ignores SIGTERM too.
    const std::string script =
        std::string(ignores ? "trap '' TERM; " : "") + "echo $$ > \"$0\"; exec sleep 30";
    const auto started = std::chrono::steady_clock::now();
    const ChildEnd end = run_and_wait({"/bin/sh", "-c", script, path}, watch);
    const auto took = std::chrono::steady_clock::now() - started;
    // Joined before the first ASSERT below, which may return from the test: destroying a thread
    // that is still joinable ends the whole program.
    signal_arrives.join();
    EXPECT_EQ(end.ending_signal, SIGTERM);
    const pid_t pid = child_pid();
    ASSERT_GT(pid, 0);
    // Signal 0 delivers nothing and only asks whether the pid exists. A zombie still exists, so -1
    // shows that the child has been reaped as well as ended.
    EXPECT_EQ(kill(pid, 0), -1) << "the child is still there";
    const auto grace = std::chrono::milliseconds(console::terminal::child_grace_ms);
    // A child that ignores SIGTERM is left the full grace period before it is ended by force, so
    // the call takes at least that long. The other has to be gone sooner, which shows that the
    // wait stops when the child ends.
    if (ignores) {
      EXPECT_GE(took, grace);
    } else {
      EXPECT_LT(took, grace);
    }
    // Far below the 30 seconds of the sleep, so the child cannot simply have run out.
    EXPECT_LT(took, std::chrono::seconds(5));
    close(wake[0]);
    close(wake[1]);
    unlink(path);
  }
}

// This program killed by SIGKILL, which it cannot pass on: the kernel ends its child with
// SIGTERM. The test stands in as the reaper of orphans, so the child's end can be read.
TEST(RunAndWait, AChildOutlivesNoParentKilledOutright) {
  // waitpid works only on a process's own children. With this set, the kernel hands the orphaned
  // grandchild to the test instead of to init.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int pid_pipe[2];
  ASSERT_EQ(pipe(pid_pipe), 0);
  const pid_t parent = fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    // The parent about to be killed: its child tells its pid through the pipe, then waits.
    dup2(pid_pipe[1], STDOUT_FILENO);
    run_and_wait({"/bin/sh", "-c", "echo $$; exec sleep 60"}, {});
    // _exit skips the exit handlers and buffered output copied from the test process, and keeps
    // this copy from going on into the remaining tests.
    _exit(0);
  }
  // The test's own write end would keep the pipe open, and read would then block for ever if the
  // other side ended without writing.
  close(pid_pipe[1]);
  char text[32] = {};
  // One byte is left over so that the zeroed array stays terminated for stol, which stops at the
  // newline after the pid.
  const ssize_t got = read(pid_pipe[0], text, sizeof text - 1);
  close(pid_pipe[0]);
  ASSERT_GT(got, 0);
  const pid_t child = static_cast<pid_t>(std::stol(text));
  ASSERT_GT(child, 0);
  ASSERT_EQ(kill(parent, SIGKILL), 0);
  // Until the parent is dead the grandchild is not the test's child, and waiting for it would fail
  // with ECHILD.
  ASSERT_EQ(waitpid(parent, nullptr, 0), parent);
  // Its child, an orphan now and so the test's: ended by SIGTERM within a second.
  int status = 0;
  pid_t done = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  // With WNOHANG, 0 means still running. The pid or -1 leaves the loop, and -1 then fails the
  // comparison with child below.
  while ((done = waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // On a timeout the sleep is killed before the ASSERT returns, so that it does not linger for the
  // rest of its minute. done stays 0, so the test still fails.
  if (done == 0) kill(child, SIGKILL);
  ASSERT_EQ(done, child) << "the child outlived its parent";
  // WTERMSIG has a meaning only when WIFSIGNALED holds, hence the order.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  // The setting belongs to the whole process, so it is put back for the tests that follow.
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
