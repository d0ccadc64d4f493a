// The calculator as a conversation of lines: numbered menus of the figure table, one prompt a
// line, each answer as "Name: value" lines. Nothing is drawn and nothing moves the cursor, so a
// screen reader, a braille display, a plain terminal or a script can follow it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace line {

// Reads the next line after showing `prompt`, without its line end; false at the end of input.
using ReadLine = std::function<bool(std::string_view prompt, std::string& line)>;
// Writes text for whoever follows the conversation.
using Write = std::function<void(std::string_view text)>;

// The whole conversation, the main menu first and again after each answer, until q (or quit) or
// the end of the input.
void converse(const ReadLine& read, const Write& write);

// Lines read plainly from `in`, each prompt shown through `write` and its line ended once the
// answer is read, as a terminal's echo would end it: the output reads as a whole whoever typed.
ReadLine plain_reader(std::FILE* in, const Write& write);

}  // namespace line
