// JSON written as it is produced: objects, arrays, keys, numbers and strings. A number is the
// shortest decimal that reads back as the same double (always with a point or an exponent, so it
// reads back as a floating-point number); one that is not finite is null. A string keeps its
// valid UTF-8, escapes what JSON requires and replaces bytes that are not UTF-8 with U+FFFD.
//
// The text is staged in a buffer of the writer's own and handed to the string in large pieces
// (a batch line is some eighty small pieces): the string holds all of it once flush() is called
// or the writer is gone.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace cli {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}
  ~JsonWriter() { flush(); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }
  // The key of the object's next member: `name` and `suffix`, our own names, which need no
  // escapes. Inline: a line of a batch has some fifty keys, most of a few letters, and the call
  // would cost more than the copy.
  void key(std::string_view name, std::string_view suffix = {}) {
    if (name.size() + suffix.size() + 4 > piece) return long_key(name, suffix);
    char* at = room(piece);
    if (after_value_) *at++ = ',';
    after_value_ = false;
    *at++ = '"';
    at = copy_to(at, name);
    if (!suffix.empty()) at = copy_to(at, suffix);
    *at++ = '"';
    *at++ = ':';
    at_ = at;
  }
  void number(double value);
  // A count, without a point.
  void integer(long long value);
  void string(std::string_view text);
  // A line end after the text, as a batch writes one object a line.
  void end_line() { *room(1)++ = '\n'; }

  // A member: the key, then its value.
  void member(std::string_view name, double value) {
    key(name);
    number(value);
  }
  void member(std::string_view name, std::string_view text) {
    key(name);
    string(text);
  }

  // Hands the staged text to the string.
  void flush() {
    out_.append(stage_, static_cast<std::size_t>(at_ - stage_));
    at_ = stage_;
  }

 private:
  // The longest piece the writer stages at once; longer text goes to the string directly.
  static constexpr std::size_t piece = 64;

  // Where `n` more bytes (at most `piece`) go. The members write through a local copy of the
  // cursor and store it back once: a store through a char pointer may alias the writer itself,
  // which would make the compiler reload the cursor after every byte.
  char*& room(std::size_t n) {
    if (static_cast<std::size_t>(stage_ + sizeof stage_ - at_) < n) flush();
    return at_;
  }
  // Text of any length.
  void put(std::string_view text);
  // A key too long to stage in one piece.
  void long_key(std::string_view name, std::string_view suffix);
  // `text` at `at`, which has room for it; the end of the copy.
  static char* copy_to(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
  }
  void open(char bracket) {
    char* at = room(2);
    if (after_value_) *at++ = ',';
    *at++ = bracket;
    at_ = at;
    after_value_ = false;
  }
  void close(char bracket) {
    *room(1)++ = bracket;
    after_value_ = true;
  }

  std::string& out_;
  bool after_value_ = false;  // the next value or key needs a comma first
  char stage_[4096];
  char* at_ = stage_;
};

}  // namespace cli
