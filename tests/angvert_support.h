// What the degree converter's screen tests share: its menu as the user sees it.
#pragma once

#include <string>
#include <vector>

#include "golden_screens.h"

namespace testing_support {

// The converter's menu, and the empty row under it.
inline const std::vector<std::string> converter_menu_rows = [] {
  std::vector<std::string> rows = golden_screen("converter_menu");
  rows.emplace_back();
  return rows;
}();

}  // namespace testing_support
