// Which program carries out a command, and starting it.
#include "console/terminal/child_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using console::terminal::command_line;
using Line = std::vector<std::string>;

struct CommandCase {
  const char* name;
  std::string command;
  const char* comspec;
  const char* search_path;  // PATH
  std::string program_dir;
  std::set<std::string> runnable;
  Line expected;
};
void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, FindsTheProgramOnlyWhereItBelongs) {
  const CommandCase& c = GetParam();
  const auto is_runnable = [&](const std::string& path) { return c.runnable.count(path) > 0; };
  EXPECT_EQ(command_line(c.command, c.comspec, c.search_path, c.program_dir, is_runnable),
            c.expected);
}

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

TEST(ProgramDirectory, HoldsTheRunningTest) {
  const std::string dir = console::terminal::program_directory();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(console::terminal::is_runnable_file(dir + "/figurometer_tests"));
}

TEST(RunnableFile, OnlyExecutableRegularFiles) {
  char dir_template[] = "/tmp/fm-child-XXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  const std::string dir = dir_template;
  const std::string plain = dir + "/plain";
  std::ofstream(plain) << "text\n";
  chmod(plain.c_str(), 0644);
  EXPECT_FALSE(console::terminal::is_runnable_file(plain));
  chmod(plain.c_str(), 0755);
  EXPECT_TRUE(console::terminal::is_runnable_file(plain));
  EXPECT_FALSE(console::terminal::is_runnable_file(dir));
  EXPECT_FALSE(console::terminal::is_runnable_file(dir + "/missing"));
  unlink(plain.c_str());
  rmdir(dir.c_str());
}

TEST(RunAndWait, WaitsForTheChildAndReportsWhatCouldNotStart) {
  char path[] = "/tmp/fm-child-out-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  // The child's arguments arrive unparsed, and it has finished when the call returns.
  ASSERT_TRUE(console::terminal::run_and_wait(
      {"/bin/sh", "-c", "sleep 0.1; printf '%s|' \"$@\" > \"$0\"", path, "/C", "a b;c"}));
  std::string written;
  std::getline(std::ifstream(path), written);
  EXPECT_EQ(written, "/C|a b;c|");
  unlink(path);
  EXPECT_FALSE(console::terminal::run_and_wait({"/nonexistent/program"}));
  EXPECT_FALSE(console::terminal::run_and_wait({}));
}

}  // namespace
