// Where `solve --svg` puts its drawings: a file the user names, standard output ("-"), or for a
// batch a folder that receives one file a line. A path is opened as given, but only a regular
// file is written: a symbolic link in its last part, a fifo or a device is refused.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cli {

struct DrawingOption {
  bool given = false;
  std::string target;  // the file, "-", or a batch's folder

  bool to_standard_output() const { return target == "-"; }
};

// Takes --svg FILE or --svg=FILE at args[at] into `option`, moving `at` onto its last word.
// False when args[at] is not --svg; when it is but its value is missing or the option repeated,
// `error` says so.
bool take_drawing_option(std::span<char* const> args, std::size_t& at, DrawingOption& option,
                         std::string& error);

// Writes `svg` into `path`, created or emptied first: relative to the folder `folder_fd` opened
// from `folder` (as a message names it), or to the working folder for AT_FDCWD and "". On
// failure the file is removed again and the message says why; "" when written.
std::string write_drawing(int folder_fd, std::string_view folder, const std::string& path,
                          std::string_view svg);

// Opens a batch's folder for its drawings: its descriptor, or -1 with `error` set.
int open_drawing_folder(const std::string& path, std::string& error);

// The name of the drawing of a batch's line `line` in its folder: "line-000042.svg".
std::string batch_drawing_name(long line);

}  // namespace cli
