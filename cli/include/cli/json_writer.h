// JSON written straight into a string as it is produced: objects, arrays, keys, numbers and
// strings. A number is the shortest decimal that reads back as the same double (always with a
// point or an exponent, so it reads back as a floating-point number); one that is not finite is
// null. A string keeps its valid UTF-8, escapes what JSON requires and replaces bytes that are not
// UTF-8 with U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace cli {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  // The key of the object's next member: `name` and `suffix`, our own names, which need no
  // escapes.
  void key(std::string_view name, std::string_view suffix = {});
  void number(double value);
  // A count, without a point.
  void integer(long long value);
  void string(std::string_view text);

  // A member: the key, then its value.
  void member(std::string_view name, double value) {
    key(name);
    number(value);
  }
  void member(std::string_view name, std::string_view text) {
    key(name);
    string(text);
  }

 private:
  void before_value();

  std::string& out_;
  bool after_value_ = false;  // the next value or key needs a comma first
};

}  // namespace cli
