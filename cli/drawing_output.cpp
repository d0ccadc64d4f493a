#include "drawing_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "text/messages.h"

namespace cli {
namespace {

constexpr std::string_view needs_a_name = "--svg needs a file name (or - for standard output)";

std::string cannot_write(const std::string& path, std::string_view why) {
  return "cannot write the drawing " + text::quoted(path) + ": " + std::string(why);
}

// Why what stands at `path` cannot take a drawing, or "" when nothing does or a regular file.
std::string not_writable(int folder_fd, const std::string& path) {
  struct stat status {};
  if (::fstatat(folder_fd, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
  if (S_ISLNK(status.st_mode)) return "it is a symbolic link";
  if (S_ISDIR(status.st_mode)) return "it is a folder";
  if (!S_ISREG(status.st_mode)) return "it is not a regular file";
  return {};
}

}  // namespace

bool take_drawing_option(std::span<char* const> args, std::size_t& at, DrawingOption& option,
                         std::string& error) {
  const std::string_view word = args[at];
  std::string_view value;
  if (word == "--svg") {
    if (at + 1 >= args.size()) {
      error = needs_a_name;
      return true;
    }
    value = args[++at];
  } else if (word.starts_with("--svg=")) {
    value = word.substr(6);
  } else {
    return false;
  }
  if (option.given) {
    error = "--svg is given twice";
  } else if (value.empty()) {
    error = needs_a_name;
  } else if (value.starts_with('-') && value != "-") {
    // An option where the name should be, as in --svg --json: a file of such a name is
    // written as ./-name.
    error = std::string(needs_a_name) + ", not " + text::quoted(value);
  } else {
    option = {true, std::string(value)};
  }
  return true;
}

std::string write_drawing(int folder_fd, std::string_view folder, const std::string& path,
                          std::string_view svg) {
  const std::string shown =
      folder.empty() ? path : std::string(folder) + (folder.ends_with('/') ? "" : "/") + path;
  if (const std::string why = not_writable(folder_fd, path); !why.empty()) {
    return cannot_write(shown, why);
  }
  // O_NOFOLLOW and the check after opening keep a link or a fifo put there meanwhile unwritten;
  // O_NONBLOCK keeps a fifo from holding the open.
  const int fd =
      ::openat(folder_fd, path.c_str(),
               O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    return cannot_write(shown, errno == ELOOP ? "it is a symbolic link" : std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return cannot_write(shown, "it is not a regular file");
  }
  int error = 0;
  for (std::size_t done = 0; done < svg.size() && error == 0;) {
    const ssize_t written = ::write(fd, svg.data() + done, svg.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno != EINTR) {
      error = errno;
    }
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return {};
  // Half a drawing is no drawing.
  ::unlinkat(folder_fd, path.c_str(), 0);
  return cannot_write(shown, std::strerror(error));
}

int open_drawing_folder(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot write drawings into " + text::quoted(path) + ": " + std::strerror(errno);
  }
  return fd;
}

std::string batch_drawing_name(long line) {
  char name[40];
  std::snprintf(name, sizeof name, "line-%06ld.svg", line);
  return name;
}

}  // namespace cli
