// Keystroke texts the screens compare against.
#pragma once

#include <string>

namespace console::keys {

inline const std::string esc = "\x1b";
inline const std::string enter = "\r";
inline const std::string backspace = "\b";

// An extended key: code 0 followed by the scan code.
inline std::string extended(int scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

inline const std::string right = extended(77);
inline const std::string f1 = extended(59);
inline const std::string f2 = extended(60);
inline const std::string f3 = extended(61);
inline const std::string f4 = extended(62);
inline const std::string f5 = extended(63);
inline const std::string f6 = extended(64);

}  // namespace console::keys
