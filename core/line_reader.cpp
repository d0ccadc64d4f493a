#include "core/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace core {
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
  // One CR before the line end belongs to it, and does not count towards the limit.
  if (length > 0 && start[length - 1] == '\r') --length;
  too_long = length > longest_line;
  line = std::string_view(start, std::min(length, longest_line));
}

bool LineReader::next(std::string_view& line, bool& too_long) {
  too_long = false;
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const std::size_t unread = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', unread));
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(newline - start);
      begin_ += length + 1;
      if (skipping_) {
        skipping_ = false;
        continue;
      }
      hand_out(start, length, line, too_long);
      return true;
    }
    // With no line end yet, the longest line and a CR may still be a whole line; more is not.
    if (unread > longest_line + 1) {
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

}  // namespace core
