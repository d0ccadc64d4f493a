// Running `figurometer solve` in the test process, and the text of a scripted run's frame as
// the command prints a sheet.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/solve_command.h"
#include "console/scripted_backend.h"

namespace testing_support {

struct Solved {
  int status = 0;
  std::string out, err;
};

// The words of `line`, split at blanks.
inline std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

inline std::string text_of(char* buffer, std::size_t size) {
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// `figurometer solve ARGS` reading its standard input from `input_fd`.
inline Solved run_solve_on(int input_fd, std::vector<std::string> args) {
  char* out_buffer = nullptr;
  char* err_buffer = nullptr;
  std::size_t out_size = 0, err_size = 0;
  std::FILE* out = open_memstream(&out_buffer, &out_size);
  std::FILE* err = open_memstream(&err_buffer, &err_size);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  Solved solved;
  solved.status = cli::solve_command(argv, input_fd, out, err);
  std::fclose(out);
  std::fclose(err);
  solved.out = text_of(out_buffer, out_size);
  solved.err = text_of(err_buffer, err_size);
  return solved;
}

// `figurometer solve ARGS`, with `input` on its standard input.
inline Solved run_solve(std::vector<std::string> args, const std::string& input = "") {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  ::lseek(fileno(in), 0, SEEK_SET);
  Solved solved = run_solve_on(fileno(in), std::move(args));
  std::fclose(in);
  return solved;
}

// A refusal as `solve` prints it on standard error: the message line, then the reason on the
// line after it ("why: no triangle: ..."). `lines` counts the lines printed.
struct PrintedRefusal {
  std::string message, reason;
  int lines = 0;
};

inline PrintedRefusal printed_refusal(const std::string& err) {
  PrintedRefusal printed;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line); ++printed.lines) {
    if (printed.lines == 0) printed.message = line;
    if (printed.lines == 1 && line.starts_with("why: ")) printed.reason = line.substr(5);
  }
  return printed;
}

// Whether a reason gives the numbers of the condition it names: a digit at least.
inline bool names_a_number(const std::string& reason) {
  return reason.find_first_of("0123456789") != std::string::npos;
}

// `question` refused by `solve` as the screen words it, `message`, then why with the numbers.
inline void expect_refused_with_reason(const std::string& question, const std::string& message) {
  SCOPED_TRACE(question);
  const Solved solved = run_solve(words_of(question));
  EXPECT_EQ(solved.status, 1);
  EXPECT_EQ(solved.out, "");
  const PrintedRefusal printed = printed_refusal(solved.err);
  EXPECT_EQ(printed.message, "figurometer: " + message);
  EXPECT_EQ(printed.lines, 2) << solved.err;
  EXPECT_TRUE(names_a_number(printed.reason)) << solved.err;
}

// The frame's rows, one a line, trailing blanks and trailing empty rows dropped.
inline std::string frame_text(const console::Frame& frame) {
  std::vector<std::string> rows;
  for (int r = 1; r <= console::screen_rows; ++r) {
    std::string row = frame.row_text(r);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

}  // namespace testing_support
