#include "cli/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cli {
namespace {

// Sleeps until `fd` has input, has reached its end or has failed (the next read tells which).
// The errno of a failed wait, or 0.
int wait_for_input(int fd) {
  pollfd ready{fd, POLLIN, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

LineReader::LineReader(int fd, std::function<bool()> before_waiting)
    : fd_(fd), before_waiting_(std::move(before_waiting)) {}

ssize_t LineReader::read_some() {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n >= 0) return n;
    int error = errno;
    if (error == EINTR) continue;
    // A non-blocking input with nothing in it for now: wait, asleep, and read again.
    if (error == EAGAIN || error == EWOULDBLOCK) error = wait_for_input(fd_);
    if (error != 0) {
      read_error_ = error;
      return -1;
    }
  }
}

bool LineReader::fill() {
  if (at_end_) return false;
  // Keep the unread part at the front.
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  pollfd ready{fd_, POLLIN, 0};
  if (::poll(&ready, 1, 0) <= 0 && !before_waiting_()) return false;
  const ssize_t n = read_some();
  if (n > 0) {
    end_ += static_cast<std::size_t>(n);
    return true;
  }
  at_end_ = true;
  return false;
}

void LineReader::hand_out(const char* start, std::size_t length, std::string_view& line,
                          bool& too_long) {
  too_long = length > longest_line;
  line = std::string_view(start, std::min(length, longest_line));
}

bool LineReader::next(std::string_view& line, bool& too_long) {
  too_long = false;
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const std::size_t unread = end_ - begin_;
    if (after_cr_ && unread > 0) {
      // The LF of a CRLF whose CR ended the last line.
      after_cr_ = false;
      if (*start == '\n') ++begin_;
      continue;
    }
    const char* stop = start + unread;
    const char* line_end = std::find_if(start, stop, [](char c) { return c == '\n' || c == '\r'; });
    if (line_end != stop) {
      const auto length = static_cast<std::size_t>(line_end - start);
      begin_ += length + 1;
      after_cr_ = *line_end == '\r';
      if (skipping_) {
        skipping_ = false;
        continue;
      }
      hand_out(start, length, line, too_long);
      return true;
    }
    if (unread > longest_line) {
      // Hand out the beginning of an overlong line and drop the rest up to its end.
      begin_ = end_;
      if (!skipping_) {
        line = std::string_view(start, longest_line);
        skipping_ = true;
        too_long = true;
        return true;
      }
      continue;
    }
    if (!fill()) {
      if (begin_ == end_ || skipping_ || read_error_ != 0) return false;
      // The last line has no line end.
      hand_out(buffer_.data() + begin_, end_ - begin_, line, too_long);
      begin_ = end_;
      return true;
    }
  }
}

}  // namespace cli
