// Text from outside shown in a message: quoted and capped, with what could steer the terminal
// shown as '?', and written as one error line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace text {

// Writes "name: message" as one line on `err`. Control characters (C0 and C1, as code points),
// format controls (Unicode's Cf: the bidirectional controls that reorder the rest of a line, a
// zero-width space, a byte order mark; not the joiners and tags that are part of a character)
// and bytes that are not UTF-8, as text from outside may hold (an argument, TERM), are each shown
// as '?', so a message can never send a control sequence to the terminal nor reorder what it
// shows; every other character is shown as it is.
void report_error(std::string_view name, const std::string& message, std::FILE* err);

// `text` as report_error shows it: each control character, format control and byte that is not
// UTF-8 as '?', every other character as it is.
std::string shown_safely(std::string_view text);

// How many characters of an argument a message quotes.
inline constexpr std::size_t quoted_characters = 60;

// `argument` in single quotes for a message: its first `quoted_characters` characters (code
// points; a byte that is not UTF-8 counts as one), then "..." when there are more, so a runaway
// argument cannot flood the message. The cut comes only between grapheme clusters (what a reader
// sees as one character: a letter and its marks, a syllable with its vowel sign, a flag, a
// joined emoji), so the cluster that reaches past the cap is kept whole; one of more than 31
// characters is left out whole instead. Format controls are quoted as '?', so that the quote
// reads the same wherever it is shown (a JSON error too); control characters are left to what
// shows the message.
std::string quoted(std::string_view argument);

// Writes `text` and flushes it; false when it could not all be written.
bool write_all(std::string_view text, std::FILE* out);

}  // namespace text
