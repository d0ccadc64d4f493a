/*
 * Saves each variable's old value before overwriting it; the destructor puts it back, or unsets
 * the variable if it had none.
 */
#include "console/terminal/scoped_environment.h"

#include <cstdlib>

namespace console::terminal {

ScopedEnvironment::ScopedEnvironment(
    std::initializer_list<std::pair<const char*, std::string>> values) {
  for (const auto& [name, value] : values) {
    const char* old = std::getenv(name);
    // Copied, since setenv may invalidate getenv's pointer; the name stays a bare pointer and must
    // outlive this object.
    saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }
}

ScopedEnvironment::~ScopedEnvironment() {
  for (const auto& [name, old] : saved_) {
    if (old) {
      setenv(name, old->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
}

}  // namespace console::terminal
