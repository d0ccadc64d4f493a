#include "text/messages.h"

#include <cerrno>
#include <cstring>

#include <utf8proc.h>

#include "text/utf8.h"

namespace text {
namespace {

// C0 and C1 control characters.
bool is_control(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7f && code_point <= 0x9f);
}

// Format characters that steer how the text around them is shown: the bidirectional controls
// that reorder the rest of a line, zero-width spaces, the byte order mark and the like. Those
// that belong inside a character (the joiners of an emoji sequence, the tags of a flag) are
// shown: they reorder nothing and the character would be broken without them.
bool is_format_control(char32_t code_point) {
  const auto c = static_cast<utf8proc_int32_t>(code_point);
  if (utf8proc_category(c) != UTF8PROC_CATEGORY_CF) return false;
  const auto boundclass = utf8proc_get_property(c)->boundclass;
  return boundclass != UTF8PROC_BOUNDCLASS_EXTEND && boundclass != UTF8PROC_BOUNDCLASS_ZWJ;
}

// The length of the character at `at`: its UTF-8 sequence, or the one byte that begins none
// (`valid` false then).
std::size_t character_at(std::string_view text, std::size_t at, char32_t& code_point, bool& valid) {
  const std::size_t length = utf8_sequence(text, at, code_point);
  valid = length != 0;
  return valid ? length : 1;
}

// `text` with each format control shown as '?'.
std::string format_controls_hidden(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    char32_t code_point = 0;
    bool valid = false;
    const std::size_t length = character_at(text, at, code_point, valid);
    if (valid && is_format_control(code_point)) {
      shown += '?';
    } else {
      shown.append(text.substr(at, length));
    }
    at += length;
  }
  return shown;
}

// Where the grapheme clusters of a text begin (what a reader takes for one character: a letter
// and its marks, a syllable, a flag, a joined emoji), told one character at a time. A byte that
// is not UTF-8 stands alone.
class ClusterStarts {
 public:
  bool begins_one(char32_t code_point, bool valid) {
    const bool begins =
        !valid || !last_valid_ ||
        utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(last_),
                                         static_cast<utf8proc_int32_t>(code_point), &state_);
    // The state goes with each pair in order; after a break that was not asked of it, it
    // starts anew.
    if (!valid || !last_valid_) state_ = 0;
    last_ = code_point;
    last_valid_ = valid;
    return begins;
  }

 private:
  char32_t last_ = 0;
  bool last_valid_ = false;  // false before the first character, as after a stray byte
  utf8proc_int32_t state_ = 0;
};

}  // namespace

std::string shown_safely(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    char32_t code_point = 0;
    bool valid = false;
    const std::size_t length = character_at(text, at, code_point, valid);
    if (valid && !is_control(code_point) && !is_format_control(code_point)) {
      shown.append(text.substr(at, length));
    } else {
      shown += '?';
    }
    at += length;
  }
  return shown;
}

void report_error(std::string_view name, const std::string& message, std::FILE* err) {
  const std::string line = shown_safely(std::string(name) + ": " + message) + "\n";
  write_all(line, err);
}

std::string quoted(std::string_view argument) {
  // The cap counts characters, but a cut comes only where a cluster begins. The cluster that
  // reaches past the cap is kept whole up to more than any real text puts in one (Unicode's
  // stream-safe form allows 30 marks in a row); a longer one is left out, so a run of marks
  // cannot flood the message and none is shown without its base.
  constexpr std::size_t most_in_a_cluster = 31;
  std::size_t end = 0;
  std::size_t characters = 0;
  std::size_t cluster = 0;     // where the last cluster begins
  std::size_t in_cluster = 0;  // its characters so far
  ClusterStarts starts;
  while (end < argument.size()) {
    char32_t code_point = 0;
    bool valid = false;
    const std::size_t length = character_at(argument, end, code_point, valid);
    if (starts.begins_one(code_point, valid)) {
      if (characters >= quoted_characters) break;
      cluster = end;
      in_cluster = 0;
    }
    ++characters;
    if (++in_cluster > most_in_a_cluster && characters > quoted_characters) {
      end = cluster;
      break;
    }
    end += length;
  }
  const std::string_view more = end < argument.size() ? "..." : "";
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::string in Release.
  std::string text = "'";
  text.append(format_controls_hidden(argument.substr(0, end))).append(more) += '\'';
  return text;
}

bool write_all(std::string_view text, std::FILE* out) {
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written && std::ferror(out) == 0;
}

}  // namespace text
