// Error lines as the terminal shows them: control characters and malformed UTF-8 made harmless,
// every valid character kept, and arguments quoted no longer than a line can bear.
#include "text/arguments.h"
#include "text/messages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

std::string reported(const std::string& message) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* err = open_memstream(&text, &size);
  text::report_error("prog", message, err);
  std::fclose(err);
  std::string line(text, size);
  std::free(text);
  return line;
}

struct ShownCase {
  const char* name;
  std::string message;
  std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class ErrorLine : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ErrorLine, ShowsTheMessageSafely) {
  EXPECT_EQ(reported(GetParam().message), "prog: " + GetParam().shown + "\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ErrorLine, ::testing::Values(
    // Valid characters stay whole, however their continuation bytes look on their own.
    ShownCase{"ascii", "radius=2.5 'x'", "radius=2.5 'x'"},
    ShownCase{"euro", "radius=\u20ac", "radius=\u20ac"},              // E2 82 AC
    ShownCase{"ellipsis", "a\u2026b", "a\u2026b"},                    // E2 80 A6
    ShownCase{"a_ogonek", "\u0105", "\u0105"},                        // C4 85
    ShownCase{"y_diaeresis", "\u0178", "\u0178"},                     // C5 B8
    ShownCase{"box_and_astral", "\u2554\U0001F600", "\u2554\U0001F600"},
    ShownCase{"highest_code_point", "\U0010FFFF", "\U0010FFFF"},
    // C0 and C1 controls, one '?' per character.
    ShownCase{"escape_sequence", "a\x1b[2Jb", "a?[2Jb"},
    ShownCase{"tab_and_line_end", "a\tb\nc\rd", "a?b?c?d"},
    ShownCase{"delete", "a\x7f" "b", "a?b"},
    ShownCase{"c1_as_code_points", "a\u0085b\u009bc", "a?b?c"},
    // Format controls, one '?' each: the bidirectional ones would reorder the rest of the line.
    ShownCase{"bidi_embeddings_and_overrides", "a\u202ab\u202bc\u202cd\u202de\u202ef",
              "a?b?c?d?e?f"},
    ShownCase{"bidi_isolates", "a\u2066b\u2067c\u2068d\u2069e", "a?b?c?d?e"},
    ShownCase{"bidi_marks", "a\u200eb\u200fc\u061cd", "a?b?c?d"},
    ShownCase{"other_format_controls", "a\u200bb\ufeffc\u2060d\u00ade\U000E0001f",
              "a?b?c?d?e?f"},
    // The joiners and a flag's tags are part of the character they build.
    ShownCase{"joiners_kept", "\U0001F468\u200d\U0001F469 a\u200cb",
              "\U0001F468\u200d\U0001F469 a\u200cb"},
    ShownCase{"flag_tags_kept", "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E007F",
              "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E007F"},
    // Bytes that are not UTF-8, one '?' each.
    ShownCase{"lone_c1_byte", "a\x9b" "2J", "a?2J"},
    ShownCase{"lone_continuation", "\x80x", "?x"},
    ShownCase{"latin1_e_acute", "caf\xe9", "caf?"},
    ShownCase{"cut_short", "\xe2\x82x", "??x"},
    ShownCase{"cut_at_the_end", "x\xf0\x9f\x98", "x???"},
    ShownCase{"overlong_slash", "\xc0\xaf", "??"},
    ShownCase{"overlong_three_bytes", "\xe0\x80\xaf", "???"},
    ShownCase{"surrogate", "\xed\xa0\x80", "???"},
    ShownCase{"above_the_last_code_point", "\xf4\x90\x80\x80", "????"},
    ShownCase{"not_a_lead_byte", "\xf8\x88\x80\x80\x80", "?????"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

struct QuotedCase {
  const char* name;
  std::string argument;
  std::string quoted;
};

void PrintTo(const QuotedCase& c, std::ostream* os) {
  *os << c.name;
}

class QuotedArgument : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedArgument, KeepsTheFirstCharactersOfALongOne) {
  EXPECT_EQ(text::quoted(GetParam().argument), GetParam().quoted);
}

std::string repeated(const std::string& text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

const std::size_t kept = text::quoted_characters;
// The characters before the last one the cap keeps.
const std::string before_cut(kept - 1, '1');
// Man, woman, girl, joined by ZWJs.
const std::string family = "\U0001F468\u200d\U0001F469\u200d\U0001F467";
// Two regional indicators make a flag (France); a waving black flag and tags, Scotland's.
const std::string france = "\U0001F1EB\U0001F1F7";
const std::string scotland =
    "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, QuotedArgument, ::testing::Values(
    QuotedCase{"short", "radius=2", "'radius=2'"},
    QuotedCase{"empty", "", "''"},
    QuotedCase{"just_fits", std::string(kept, '1'), "'" + std::string(kept, '1') + "'"},
    QuotedCase{"one_too_many", std::string(kept + 1, '1'), "'" + std::string(kept, '1') + "...'"},
    QuotedCase{"ten_thousand_digits", "radius=" + std::string(10000, '1'),
               "'radius=" + std::string(kept - 7, '1') + "...'"},
    // Characters are counted, never bytes, and never cut in two.
    QuotedCase{"multibyte_just_fits", repeated("\u20ac", kept), "'" + repeated("\u20ac", kept) + "'"},
    QuotedCase{"multibyte_cut", repeated("\u20ac", kept + 1), "'" + repeated("\u20ac", kept) + "...'"},
    QuotedCase{"malformed_bytes_count_one_each", std::string(kept, '\xff') + "x",
               "'" + std::string(kept, '\xff') + "...'"},
    // A letter's marks stay with it past the cap: the cut comes after them, never before.
    QuotedCase{"combining_acute_kept", before_cut + "e\u0301" + "x", "'" + before_cut + "e\u0301...'"},
    QuotedCase{"two_marks_kept", before_cut + "a\u0323\u0302" + "b",
               "'" + before_cut + "a\u0323\u0302...'"},
    QuotedCase{"marks_of_every_block", before_cut + "a\u1ab0\u1dc0\u20d7\ufe20" + "b",
               "'" + before_cut + "a\u1ab0\u1dc0\u20d7\ufe20...'"},
    QuotedCase{"marks_then_the_end", before_cut + "e\u0301", "'" + before_cut + "e\u0301'"},
    QuotedCase{"precomposed_cut_as_before", before_cut + "\u00e9\u00e9", "'" + before_cut + "\u00e9...'"},
    QuotedCase{"variation_selector_kept", before_cut + "\u2764\ufe0f" + "x",
               "'" + before_cut + "\u2764\ufe0f...'"},
    QuotedCase{"skin_tone_kept", before_cut + "\U0001F44B\U0001F3FD" + "x",
               "'" + before_cut + "\U0001F44B\U0001F3FD...'"},
    // What a zero-width joiner joins is one character: the family emoji is kept whole.
    QuotedCase{"zwj_sequence_kept", before_cut + family + "x", "'" + before_cut + family + "...'"},
    // A run of marks longer than any text carries is no flood: its letter goes with it.
    QuotedCase{"thirty_marks_kept", before_cut + "a" + repeated("\u0301", 30) + "b",
               "'" + before_cut + "a" + repeated("\u0301", 30) + "...'"},
    QuotedCase{"thirty_one_marks_left_out", before_cut + "a" + repeated("\u0301", 31) + "b",
               "'" + before_cut + "...'"},
    QuotedCase{"marks_before_and_after_the_cap",
               std::string(kept - 3, '1') + "a" + repeated("\u0301", 31),
               "'" + std::string(kept - 3, '1') + "...'"},
    QuotedCase{"a_flood_of_marks_alone", repeated("\u0301", 10000), "'...'"},
    // Nor is any other cluster split: a syllable and its vowel sign, a flag's two letters (and
    // the next flag cut off whole), a Hangul syllable of jamo, a flag of tags.
    QuotedCase{"vowel_sign_kept", before_cut + "\u0915\u093f" + "x",
               "'" + before_cut + "\u0915\u093f...'"},
    QuotedCase{"flag_kept", before_cut + france + "x", "'" + before_cut + france + "...'"},
    QuotedCase{"flags_pair_from_the_start", std::string(kept - 2, '1') + france + france,
               "'" + std::string(kept - 2, '1') + france + "...'"},
    QuotedCase{"hangul_jamo_kept", before_cut + "\u1100\u1161\u11a8" + "x",
               "'" + before_cut + "\u1100\u1161\u11a8...'"},
    QuotedCase{"tag_flag_kept", before_cut + scotland + "x", "'" + before_cut + scotland + "...'"},
    // A stray byte stands alone, and what follows it begins anew.
    QuotedCase{"stray_byte_before_a_mark", before_cut + "\xff\u0301" + "x",
               "'" + before_cut + "\xff...'"},
    // Format controls are quoted as '?', a cluster of their own; control characters are left
    // to what shows the message (an error line's '?', JSON's escapes).
    QuotedCase{"bidi_override_hidden", "circ\u202ele", "'circ?le'"},
    QuotedCase{"format_control_at_the_cap", before_cut + "\u202ex", "'" + before_cut + "?...'"},
    QuotedCase{"control_kept_for_the_line", "a\x1b" "b", "'a\x1b" "b'"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(RefusedArgument, IsQuotedCutShort) {
  std::string argument(500, 'x');
  char* args[] = {argument.data()};
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* err = open_memstream(&text, &size);
  const text::ProgramInfo program{.name = "prog", .version = "1", .usage = "Usage: prog\n"};
  EXPECT_EQ(text::answer_arguments(program, args, stdout, err), 2);
  std::fclose(err);
  const std::string line(text, size);
  std::free(text);
  EXPECT_EQ(line,
            "prog: unexpected argument '" + std::string(kept, 'x') + "...' (try 'prog --help')\n");
}

// With SIGPIPE ignored, help into a pipe whose reader has gone fails with EPIPE: status 1 and
// not a word, while any other failure to write still says why.
TEST(HelpOutput, IntoAGonePipeEndsWithoutAMessage) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  ::close(pipe_ends[0]);
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  std::FILE* gone = fdopen(pipe_ends[1], "w");
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(full, nullptr);
  const text::ProgramInfo program{.name = "prog", .version = "1", .usage = "Usage: prog\n"};
  std::string help = "--help";
  char* args[] = {help.data()};
  for (std::FILE* out : {gone, full}) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* err = open_memstream(&text, &size);
    EXPECT_EQ(text::answer_arguments(program, args, out, err), 1);
    std::fclose(err);
    const std::string line(text, size);
    std::free(text);
    EXPECT_EQ(line, out == gone ? "" : "prog: cannot write the output: No space left on device\n");
  }
  std::fclose(gone);
  std::fclose(full);
  std::signal(SIGPIPE, old_handler);
}

}  // namespace
