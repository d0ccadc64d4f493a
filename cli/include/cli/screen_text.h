// A screen as plain text, for `solve`'s sheets.
#pragma once

#include <string>

#include "console/screen.h"

namespace cli {

// The screen's rows as UTF-8 lines, trailing blanks and trailing empty rows dropped.
void append_screen_text(const console::Screen& screen, std::string& out);

}  // namespace cli
