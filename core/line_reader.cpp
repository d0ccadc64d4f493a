#include "core/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace core {

LineReader::LineReader(int fd, std::function<bool()> before_waiting)
    : fd_(fd), before_waiting_(std::move(before_waiting)) {}

bool LineReader::fill() {
  if (at_end_) return false;
  // Keep the unread part at the front.
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  pollfd ready{fd_, POLLIN, 0};
  if (::poll(&ready, 1, 0) == 0 && !before_waiting_()) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n > 0) {
      end_ += static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    at_end_ = true;
    return false;
  }
}

bool LineReader::next(std::string_view& line, bool& too_long) {
  too_long = false;
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(newline - start);
      begin_ += length + 1;
      if (skipping_) {
        skipping_ = false;
        continue;
      }
      line = std::string_view(start, std::min(length, longest_line));
      too_long = length > longest_line;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      return true;
    }
    if (end_ - begin_ > longest_line) {
      // Hand out the beginning of an overlong line and drop the rest up to its end.
      line = std::string_view(start, skipping_ ? 0 : longest_line);
      begin_ = end_;
      if (!skipping_) {
        skipping_ = true;
        too_long = true;
        return true;
      }
      continue;
    }
    if (!fill()) {
      if (begin_ == end_ || skipping_) return false;
      // The last line has no line end.
      line = std::string_view(buffer_.data() + begin_, end_ - begin_);
      begin_ = end_;
      return true;
    }
  }
}

}  // namespace core
