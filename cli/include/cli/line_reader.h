// Lines from a file descriptor through one fixed buffer, so memory stays flat however long the
// input. Before it would wait for more input it calls a hook, so answers already written can be
// flushed to whoever waits for them. A non-blocking descriptor with nothing in it is waited on,
// not taken for the end; a read that fails ends the lines and is kept for the caller.
#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <string_view>

namespace cli {

class LineReader {
 public:
  static constexpr std::size_t longest_line = 4096;

  LineReader(int fd, std::function<bool()> before_waiting);

  // The next line without its line end: LF, CR and CRLF each end a line, so text from any
  // system reads alike. A line is handed out as soon as its line end arrives, a CR included:
  // the LF that may follow is dropped when it comes. False at the end of the input, when a read
  // fails or when the hook fails. A line longer than
  // `longest_line` without its line end comes back cut there, with `too_long` set. A line cut
  // short by a failed read is not handed out.
  bool next(std::string_view& line, bool& too_long);

  // The errno of the read that failed, or 0.
  int read_error() const { return read_error_; }

 private:
  // Reads more after the unread part; false at the end of the input or when a read fails.
  bool fill();
  // Reads once into the free part of the buffer: the bytes read, 0 at the end, -1 on failure.
  ssize_t read_some();
  // Hands out `length` bytes at `start` as the line, its line end already dropped.
  void hand_out(const char* start, std::size_t length, std::string_view& line, bool& too_long);

  int fd_;
  std::function<bool()> before_waiting_;
  std::array<char, 1 << 16> buffer_{};
  std::size_t begin_ = 0, end_ = 0;
  bool at_end_ = false;
  int read_error_ = 0;
  bool skipping_ = false;  // the rest of an overlong line is being dropped
  bool after_cr_ = false;  // the last line ended in CR: an LF next is part of that line end
};

}  // namespace cli
