// Environment variables set for a while, then put back as they were.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace console::terminal {

// Sets each name to its value for as long as it lives; afterwards each holds its old value
// again, or is unset if it was. Curses reads some settings only from the environment, and only
// while it starts, but the programs run from here must see the user's own.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(std::initializer_list<std::pair<const char*, std::string>> values);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace console::terminal
