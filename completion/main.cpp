// Writes the bash, zsh and fish completions of figurometer into the folder it is given, from
// the figure table it is linked with, so a figure or a name added there is completed at once.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "scripts.h"

namespace {

bool write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (file) return true;
  std::fprintf(stderr, "figurometer_completions: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: figurometer_completions FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "figurometer_completions: cannot create %s: %s\n", argv[1],
                 error.message().c_str());
    return 1;
  }
  const CompletionWords words = completion_words();
  // Each named as its shell looks it up: by the command's name, "_" and the name, NAME.fish.
  const bool written = write(folder / "figurometer", bash_script(words)) &&
                       write(folder / "_figurometer", zsh_script(words)) &&
                       write(folder / "figurometer.fish", fish_script(words));
  return written ? 0 : 1;
}
