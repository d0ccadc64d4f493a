// The JSON writer, read back by a JSON library: numbers come back as the same doubles, strings
// as the same text (bytes that are not UTF-8 as U+FFFD), and members and elements in order.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Writes values through the JSON writer into a string, then compares the text itself or what a
// JSON library parses from it. The single-value tests use a temporary writer, which is gone before
// the string is read. The nesting test keeps its writer alive and therefore flushes it before
// parsing.
std::string number_text(double value) {
  std::string out;
  cli::JsonWriter(out).number(value);
  return out;
}

TEST(JsonWriter, NumbersReadBackAsTheSameDoubles) {
  std::mt19937_64 bits(7);
  for (int i = 0; i < 100000; ++i) {
    // Random bit patterns reach every exponent, tiny subnormals included, which a uniform range of
    // values would hardly touch. The fixed seed repeats the same values on each run.
    const double value = std::bit_cast<double>(bits());
    // Infinities and NaNs are written as null, so they cannot be read back as numbers.
    if (!std::isfinite(value)) continue;
    const json read = json::parse(number_text(value));
    // The library would read bare digits as an integer, so this fails if a whole number loses its
    // ".0" or exponent.
    ASSERT_TRUE(read.is_number_float()) << number_text(value);
    ASSERT_EQ(read.get<double>(), value) << number_text(value);
  }
}

TEST(JsonWriter, NumbersAreShortestAndAlwaysFloatingPoint) {
  struct {
    double value;
    const char* text;
  } cases[] = {
      {2, "2.0"},
      {0.1, "0.1"},
      {30.5, "30.5"},
      {0.001, "0.001"},
      {0.0001, "1e-04"},  // shorter than 0.0001
      {-0.5, "-0.5"},
      {9.999999999999999e-05, "9.999999999999999e-05"},
      {2.0943951240272073e+15, "2094395124027207.2"},  // shorter than the exponent form
      {1e300, "1e+300"},
      {0, "0.0"},
      {-0.0, "-0.0"},
      {-3, "-3.0"},
      {123456789012345, "123456789012345.0"},
      {1e15, "1e+15"},
      {9007199254740992, "9007199254740992.0"},  // bare digits are shorter than the exponent
      {-1e17, "-1e+17"},
      {-123456789012345, "-123456789012345.0"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

// What a number is written as: its shortest form as std::to_chars finds it, a whole number
// below 1e15 as its digits and ".0".
std::string shortest_text(double value) {
  char digits[40];
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(std::fabs(value)));
    return (std::signbit(value) ? "-" : "") + std::string(digits, end.ptr) + ".0";
  }
  const auto end = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, end.ptr);
}

// Values of at most four decimals are written from their count of ten-thousandths: each must
// come out as the shortest form would, at the edges of that range too (0.001, where fixed and
// exponent forms are as long; below it, where the exponent form is shorter; near 1e10), and
// the doubles next to them, which have more decimals, as well.
TEST(JsonWriter, ValuesOfFewDecimalsAreTheirShortestForm) {
  std::vector<double> values = {
      0.001, 0.0009,     0.0001,         0.0005,  0.0012,          0.01,
      0.1,   2.5,        30.5,           59.9999, 9999999999.9999, 9999999999.5,
      1e10,  1e10 + 0.5, 123456789.0001, 1e-4 * 3};
  for (int count = 0; count <= 200000; ++count) values.push_back(count / 1e4);
  std::mt19937_64 random(11);
  for (int i = 0; i < 200000; ++i) {
    // Counts below 1e14, whose doubles are exact.
    const auto count = static_cast<double>(random() % 100000000000000);
    values.push_back(count / 1e4);
    values.push_back(std::fmod(count, 1e8) / 1e4);
  }
  for (const double base : values) {
    for (const double value :
         {base, -base, std::nextafter(base, 0.0), std::nextafter(base, 2e10)}) {
      ASSERT_EQ(number_text(value), shortest_text(value)) << value;
    }
  }
}

TEST(JsonWriter, StringsReadBackAsTheirText) {
  struct {
    // The two differ just for invalid UTF-8, where each bad byte becomes its own U+FFFD: the cut
    // e2 82 gives two.
    std::string text, read;
  } cases[] = {
      {"plain", "plain"},
      {std::string(61, 'a'), std::string(61, 'a')},  // the longest staged in one piece
      {std::string(200, 'b') + "\"", std::string(200, 'b') + "\""},
      {"quote \" and \\ backslash", "quote \" and \\ backslash"},
      {"line\nend\r\ttab \x01 \x1f", "line\nend\r\ttab \x01 \x1f"},
      {"radius=€ 30°", "radius=€ 30°"},
      {"bad \xff byte, cut \xe2\x82", "bad \xEF\xBF\xBD byte, cut \xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    std::string out;
    cli::JsonWriter(out).string(c.text);
    EXPECT_EQ(json::parse(out).get<std::string>(), c.read) << out;
  }
}

TEST(JsonWriter, MembersAndElementsKeepTheirOrderAndNesting) {
  std::string out;
  cli::JsonWriter w(out);
  w.begin_object();
  w.member("figure", "triangle");
  w.key("solutions");
  w.begin_array();
  for (double side : {3.0, 4.0}) {
    w.begin_object();
    w.member("x", side);
    w.key("A_dms");
    w.begin_array();
    w.number(30);
    w.number(15);
    w.end_array();
    w.end_object();
  }
  w.end_array();
  w.key("empty");
  w.begin_object();
  w.end_object();
  w.end_object();
  w.flush();
  // The ordered variant keeps members as they were written; plain `json` sorts them by name and
  // would hide a wrong order.
  const nlohmann::ordered_json read = nlohmann::ordered_json::parse(out);
  EXPECT_EQ(read.dump(), R"({"figure":"triangle","solutions":[{"x":3.0,"A_dms":[30.0,15.0]},)"
                         R"({"x":4.0,"A_dms":[30.0,15.0]}],"empty":{}})");
}

}  // namespace
