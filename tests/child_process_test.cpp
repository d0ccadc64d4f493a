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
  EXPECT_EQ(command_line(c.command, c.comspec, c.program_dir, is_runnable), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandLine,
    ::testing::Values(
        CommandCase{"interpreter_gets_slash_c",
                    "angvert.exe",
                    "/bin/cmd",
                    "/opt/fm",
                    {},
                    {"/bin/cmd", "/C", "angvert.exe"}},
        CommandCase{"empty_interpreter_is_none",
                    "angvert.exe",
                    "",
                    "/opt/fm",
                    {"/opt/fm/angvert"},
                    {"/opt/fm/angvert"}},
        CommandCase{"name_as_given",
                    "angvert.exe",
                    nullptr,
                    "/opt/fm",
                    {"/opt/fm/angvert.exe", "/opt/fm/angvert"},
                    {"/opt/fm/angvert.exe"}},
        CommandCase{"name_without_exe",
                    "angvert.exe",
                    nullptr,
                    "/opt/fm",
                    {"/opt/fm/angvert"},
                    {"/opt/fm/angvert"}},
        CommandCase{"nowhere_else",
                    "angvert.exe",
                    nullptr,
                    "/opt/fm",
                    {"./angvert.exe", "/usr/bin/angvert", "angvert"},
                    {}},
        CommandCase{"no_suffix_to_drop",
                    "angvert",
                    nullptr,
                    "/opt/fm",
                    {"/opt/fm/angvert"},
                    {"/opt/fm/angvert"}},
        CommandCase{"bare_suffix_is_not_a_name", ".exe", nullptr, "/opt/fm", {"/opt/fm/"}, {}},
        CommandCase{"path_leaving_the_directory",
                    "../bin/angvert.exe",
                    nullptr,
                    "/opt/fm",
                    {"/opt/fm/../bin/angvert.exe"},
                    {}},
        CommandCase{"unknown_directory", "angvert.exe", nullptr, "", {"/angvert.exe"}, {}}),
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
