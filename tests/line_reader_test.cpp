// Reading the batch's lines: LF, CR and CRLF as line ends, the length limit, and input that
// arrives in pieces.
#include "cli/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Read {
  std::string line;
  bool too_long = false;

  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& r, std::ostream* os) {
  *os << '"' << r.line.substr(0, 20) << (r.line.size() > 20 ? "...\"" : "\"") << " ("
      << r.line.size() << " chars" << (r.too_long ? ", too long)" : ")");
}

// Every line read from a pipe that receives `pieces` one at a time, each only when the reader
// would otherwise wait, then closes.
std::vector<Read> lines_of(const std::vector<std::string>& pieces) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  std::size_t sent = 0;
  cli::LineReader reader(pipe_ends[0], [&] {
    if (sent == pieces.size()) {
      ::close(pipe_ends[1]);
      return true;
    }
    const std::string& piece = pieces[sent++];
    return ::write(pipe_ends[1], piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
  });
  std::vector<Read> lines;
  std::string_view line;
  bool too_long = false;
  while (reader.next(line, too_long)) lines.push_back({std::string(line), too_long});
  ::close(pipe_ends[0]);
  return lines;
}

const std::size_t limit = cli::LineReader::longest_line;
const std::string longest(limit, '7');
const std::string one_more(limit + 1, '7');

struct LineCase {
  const char* name;
  std::vector<std::string> pieces;
  std::vector<Read> lines;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class LineEnds : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEnds, GiveTheLinesWithoutTheirEnds) {
  EXPECT_EQ(lines_of(GetParam().pieces), GetParam().lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LineEnds, ::testing::Values(
    LineCase{"lf", {"a\nb\n"}, {{"a"}, {"b"}}},
    LineCase{"crlf", {"a\r\nb\r\n"}, {{"a"}, {"b"}}},
    LineCase{"last_line_without_end", {"a\nb"}, {{"a"}, {"b"}}},
    LineCase{"last_line_ending_in_cr", {"a\r\nb\r"}, {{"a"}, {"b"}}},
    // A lone CR ends a line as LF and CRLF do; only an LF right after a CR joins it.
    LineCase{"lone_cr", {"a\rb\r"}, {{"a"}, {"b"}}},
    LineCase{"lone_cr_last_line_without_end", {"a\rb"}, {{"a"}, {"b"}}},
    LineCase{"all_three_mixed", {"a\rb\nc\r\nd\re\n"}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}},
    LineCase{"cr_then_crlf", {"a\r\r\n"}, {{"a"}, {""}}},
    LineCase{"lf_then_cr_is_two_ends", {"a\n\rb\n"}, {{"a"}, {""}, {"b"}}},
    LineCase{"crlf_crlf_is_two_ends", {"a\r\n\r\nb"}, {{"a"}, {""}, {"b"}}},
    LineCase{"empty_lines", {"\n\r\n\r"}, {{""}, {""}, {""}}},
    LineCase{"line_split_across_reads", {"ab", "c\r", "\nd"}, {{"abc"}, {"d"}}},
    LineCase{"cr_at_the_end_of_a_read", {"a\r", "b\r", "\r", "\n"}, {{"a"}, {"b"}, {""}}},
    LineCase{"longest_line", {longest + "\n"}, {{longest}}},
    LineCase{"longest_line_with_crlf", {longest + "\r\n"}, {{longest}}},
    LineCase{"longest_line_with_cr_last", {longest + "\r"}, {{longest}}},
    LineCase{"longest_line_cr_then_lf_later", {longest + "\r", "\nx\n"}, {{longest}, {"x"}}},
    LineCase{"one_too_many", {one_more + "\n", "x\n"}, {{longest, true}, {"x"}}},
    LineCase{"one_too_many_with_crlf", {one_more + "\r\n", "x\n"}, {{longest, true}, {"x"}}},
    LineCase{"one_too_many_last", {one_more}, {{longest, true}}},
    LineCase{"one_too_many_with_cr_last", {one_more + "\r"}, {{longest, true}}},
    LineCase{"one_too_many_with_lone_cr", {one_more + "\rx\r"}, {{longest, true}, {"x"}}},
    LineCase{"one_too_many_cr_then_lf_later", {one_more + "\r", "\nx\n"},
             {{longest, true}, {"x"}}},
    LineCase{"overlong_in_pieces", {one_more, one_more, "\r\nx\n"}, {{longest, true}, {"x"}}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

// A line ended by CR is answered at once: the reader does not wait to see whether an LF follows,
// so a batch fed one CR-ended question at a time is never left waiting for the next.
TEST(LoneCr, EndsTheLineWithoutWaitingForMore) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  bool waited = false;
  cli::LineReader reader(pipe_ends[0], [&] {
    waited = true;
    return false;  // ends the lines: nothing more comes while the first is outstanding
  });
  std::string_view line;
  bool too_long = false;
  ASSERT_EQ(::write(pipe_ends[1], "a\r", 2), 2);
  ASSERT_TRUE(reader.next(line, too_long));
  EXPECT_EQ(line, "a");
  EXPECT_FALSE(waited);
  // The LF of a CRLF split across two writes is still part of the first line's end.
  ASSERT_EQ(::write(pipe_ends[1], "\nb\n", 3), 3);
  ASSERT_TRUE(reader.next(line, too_long));
  EXPECT_EQ(line, "b");
  EXPECT_FALSE(waited);
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
}

}  // namespace
