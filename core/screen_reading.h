// Reading what a screen shows: a row's beginning, a refusal waiting for a key, the
// "Error in Data" box, and the screen as plain text.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace core {

// Row `row` begins with the code page 437 text `codes`.
bool row_begins_with(const console::Screen& screen, int row, std::string_view codes);

// The message of a refusal on show, the text between "║ " and " <" of the row that holds
// "<Hit any key to continue>" (or "<hit ..."); false when there is none.
bool find_refusal(const console::Screen& screen, std::string& message);

bool shows_data_error(const console::Screen& screen);

// The screen's rows as UTF-8 lines, trailing blanks and trailing empty rows dropped.
void append_screen_text(const console::Screen& screen, std::string& out);

}  // namespace core
