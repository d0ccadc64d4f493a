// Lines from a file descriptor through one fixed buffer, so memory stays flat however long the
// input. Before it would wait for more input it calls a hook, so answers already written can be
// flushed to whoever waits for them.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace core {

class LineReader {
 public:
  static constexpr std::size_t longest_line = 4096;

  LineReader(int fd, std::function<bool()> before_waiting);

  // The next line without its line end; false at the end of the input or when the hook fails.
  // A line longer than `longest_line` comes back cut there, with `too_long` set.
  bool next(std::string_view& line, bool& too_long);

 private:
  // Reads more after the unread part; false at the end of the input.
  bool fill();

  int fd_;
  std::function<bool()> before_waiting_;
  std::array<char, 1 << 16> buffer_{};
  std::size_t begin_ = 0, end_ = 0;
  bool at_end_ = false;
  bool skipping_ = false;  // the rest of an overlong line is being dropped
};

}  // namespace core
