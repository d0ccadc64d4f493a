// The terminal's bytes into keys and mouse reports: Esc, key sequences, mouse reports (whole,
// cut off or broken by a later byte) and UTF-8.
#include "console/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "console/keys.h"

namespace {

namespace keys = console::keys;
namespace key = console::terminal::curses_key;
using console::terminal::DatabaseKey;
using console::terminal::DecodedInput;
using console::terminal::left_button;
using console::terminal::middle_button;
using console::terminal::MouseReport;
using console::terminal::right_button;

// Feeds byte strings to the terminal decoder and compares the resulting keys and mouse reports
// with expected lists. A case sends each nonempty read to `decode` and each empty one to
// `finish_pending`, while a single `DecoderState` carries unfinished bytes from call to call.
// Results and expectations both become text through `shown`, so a mismatch is readable. The suites
// differ in their data and share one constant key table. `all_buttons` is the release mask
// expected when a report does not say which button was let go.
constexpr int all_buttons = left_button | middle_button | right_button;

// Keys as an xterm-like terminal database names them, with two it has no place for (a key
// without ESC [ or ESC O, and one the PC has no code for) and linux's F1, which does not follow
// the usual shape of a sequence.
const console::terminal::KeyTable table = console::terminal::key_table({
    DatabaseKey{"\x1bOC", key::right},
    DatabaseKey{"\x1bOP", key::f0 + 1},
    DatabaseKey{"\x1b[15~", key::f0 + 5},
    DatabaseKey{"\x1b[[A", key::f0 + 6},
    DatabaseKey{"\x7f", key::backspace},
    DatabaseKey{"\x1b"
                "A",
                key::up},
    DatabaseKey{"\x1b[99~", 0777},
    // xterm's names for some keypad keys in application mode.
    DatabaseKey{"\x1bOw", key::keypad_a1},
    DatabaseKey{"\x1bOu", key::keypad_b2},
    DatabaseKey{"\x1bOM", key::enter},
});

// A decoded input as a line of text, so a failure shows what came out.
std::string shown(const DecodedInput& input) {
  // Bytes are written as decimal numbers so control codes stay readable. Reading them as unsigned
  // gives "key 130" for "\x82", where a signed char would give -126.
  if (const auto* k = std::get_if<console::KeyEvent>(&input)) {
    std::string text = "key";
    for (unsigned char c : k->text) text += " " + std::to_string(c);
    return text;
  }
  const auto& m = std::get<MouseReport>(input);
  return "mouse " + std::to_string(m.x) + "," + std::to_string(m.y) + " +" +
         std::to_string(m.pressed) + " -" + std::to_string(m.released);
}

std::string k(const std::string& text) {
  return shown(console::KeyEvent{text});
}
// Cells count from 0 here but from 1 in the terminal's reports, so column 12, row 5 is expected as
// 11, 4.
std::string mouse(int x, int y, int pressed, int released) {
  return shown(MouseReport{x, y, pressed, released});
}

// Stands for a complete sequence that names no key the program knows. It is a single key, so the
// sequence's tail is not taken for typed characters.
const std::string unknown = k(keys::extended(0));

struct DecodeCase {
  const char* name;
  // What the terminal sends, one read each; an empty one stands for the Esc delay passing with
  // nothing more. The delay always passes at the end.
  std::vector<std::string> reads;
  std::vector<std::string> decoded;
};
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.name;
}

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheKeysAndReportsInOrder) {
  // One state serves all reads of a case; a fresh one per read would lose the start of a split
  // sequence.
  console::terminal::DecoderState state;
  std::vector<std::string> decoded;
  const auto take = [&](const std::vector<DecodedInput>& inputs) {
    for (const DecodedInput& input : inputs) decoded.push_back(shown(input));
  };
  for (const std::string& read : GetParam().reads) {
    take(read.empty() ? console::terminal::finish_pending(state, table)
                      : console::terminal::decode(state, table, read));
  }
  // Without this last delay a lone Esc would stay pending and be missing from the results.
  take(console::terminal::finish_pending(state, table));
  EXPECT_EQ(decoded, GetParam().decoded);
  EXPECT_TRUE(state.pending.empty());
}

// An Esc is held back until the next byte or the delay settles what it is. A finished but unknown
// sequence yields one key, while a cut off or broken one yields nothing itself: "\x1b[1\r" gives
// just Enter. The overlong case has no delay before its "2", so the sequence must already be
// discarded by then, or the "2" would be swallowed as one more parameter.
INSTANTIATE_TEST_SUITE_P(
    Keys, Decode,
    ::testing::Values(
        DecodeCase{"plain_keys", {"12\x7f"}, {k("1"), k("2"), k(keys::backspace)}},
        DecodeCase{"lone_esc_after_the_delay", {"\x1b"}, {k(keys::esc)}},
        // The program has no Alt keys: what follows an Esc acts on its own.
        DecodeCase{"esc_esc_digit",
                   {"\x1b\x1b"
                    "3"},
                   {k(keys::esc), k(keys::esc), k("3")}},
        DecodeCase{"esc_then_letter", {"\x1bx"}, {k(keys::esc), k("x")}},
        DecodeCase{"esc_then_enter", {"\x1b\r"}, {k(keys::esc), k(keys::enter)}},
        DecodeCase{"esc_then_letter_a_database_names",
                   {"\x1b"
                    "A"},
                   {k(keys::esc), k("A")}},
        DecodeCase{
            "known_keys", {"\x1bOP\x1b[15~\x1bOC"}, {k(keys::f1), k(keys::f5), k(keys::right)}},
        DecodeCase{"split_across_reads", {"\x1b", "O", "P"}, {k(keys::f1)}},
        DecodeCase{"sequence_of_its_own_shape", {"\x1b[[", "A"}, {k(keys::f6)}},
        DecodeCase{"unknown_sequence_is_one_key",
                   {"\x1b[1;5C"
                    "2"},
                   {unknown, k("2")}},
        DecodeCase{"unknown_ss3_key", {"\x1bOQ"}, {unknown}},
        DecodeCase{"key_without_a_pc_code", {"\x1b[99~"}, {unknown}},
        DecodeCase{"broken_off_by_a_control", {"\x1b[1\r"}, {k(keys::enter)}},
        DecodeCase{"cut_off_then_a_key", {"\x1b[2", "", "2"}, {k("2")}},
        DecodeCase{"ss3_cut_off", {"\x1bO", "", "5"}, {k("5")}},
        DecodeCase{"overlong_sequence_dropped", {"\x1b[" + std::string(100, '1'), "2"}, {k("2")}}),
    [](const auto& p) { return std::string(p.param.name); });

// ESC O p to ESC O y are the digits 0 to 9 in order. The table names ESC O w and ESC O u as
// keypad_a1 and keypad_b2, yet 7 and 5 are expected, so the keypad's digits must win over the
// database's names.
INSTANTIATE_TEST_SUITE_P(
    Keypad, Decode,
    ::testing::Values(DecodeCase{"digits",
                                 {"\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy"},
                                 {k("0"), k("1"), k("2"), k("3"), k("4"), k("5"), k("6"), k("7"),
                                  k("8"), k("9")}},
                      DecodeCase{"point_enter_and_operators",
                                 {"\x1bOn\x1bOM\x1bOk\x1bOm\x1bOj\x1bOo"},
                                 {k("."), k(keys::enter), k("+"), k("-"), k("*"), k("/")}}),
    [](const auto& p) { return std::string(p.param.name); });

// A character comes out as its one code page byte: c3 a9 is é, byte 82. In "\xe9" "1" the second
// byte cannot continue a UTF-8 character, so e9 is read alone and the "1" survives as a key.
INSTANTIATE_TEST_SUITE_P(
    Characters, Decode,
    ::testing::Values(DecodeCase{"utf8", {"\xc3\xa9\xc2\xb0"}, {k("\x82"), k("\xf8")}},
                      DecodeCase{"utf8_split_across_reads", {"\xc3", "\xa9"}, {k("\x82")}},
                      // Not UTF-8: the byte is the Latin-1 character.
                      DecodeCase{"latin1_byte",
                                 {"\xe9"
                                  "1"},
                                 {k("\x82"), k("1")}},
                      DecodeCase{"cut_off_utf8", {"\xc3\xa9\xc3", "", "1"}, {k("\x82"), k("1")}},
                      DecodeCase{"outside_the_code_page",
                                 {"\xe2\x82\xac"
                                  "1"},
                                 {k("1")}}),
    [](const auto& p) { return std::string(p.param.name); });

// The numbers are button, column and row; a final M is a press and m a release. In the button
// number 32 marks motion, 16 Ctrl and 64 the wheel, so 32 presses nothing and 16 is still the left
// button. Numbers too large for an int stop at INT_MAX before 1 is taken off, hence INT_MAX - 1
// for both. A report lacking its row is dropped together with its M.
INSTANTIATE_TEST_SUITE_P(
    SgrMouse, Decode,
    ::testing::Values(
        DecodeCase{"press_and_release_in_one_read",
                   {"\x1b[<0;12;5M\x1b[<0;12;5m"},
                   {mouse(11, 4, left_button, 0), mouse(11, 4, 0, left_button)}},
        DecodeCase{"right_and_middle",
                   {"\x1b[<2;1;1M\x1b[<1;2;1m"},
                   {mouse(0, 0, right_button, 0), mouse(1, 0, 0, middle_button)}},
        DecodeCase{"drag_and_ctrl_press",
                   {"\x1b[<32;13;5M\x1b[<16;3;3M"},
                   {mouse(12, 4, 0, 0), mouse(2, 2, left_button, 0)}},
        DecodeCase{"wheel_is_nothing",
                   {"\x1b[<64;1;1M"
                    "2"},
                   {k("2")}},
        DecodeCase{"numbers_past_the_largest_int",
                   {"\x1b[<0;2147483648;99999999999M"},
                   {mouse(INT_MAX - 1, INT_MAX - 1, left_button, 0)}},
        DecodeCase{"split_across_reads", {"\x1b[<0;1", "2;5", "M"}, {mouse(11, 4, left_button, 0)}},
        DecodeCase{"cut_off_then_a_key", {"\x1b[<", "", "2"}, {k("2")}},
        DecodeCase{"cut_off_in_the_numbers_then_a_key", {"\x1b[<0;3", "", "2"}, {k("2")}},
        DecodeCase{"broken_by_an_esc", {"\x1b[<0;3\x1b"}, {k(keys::esc)}},
        DecodeCase{"broken_by_a_letter", {"\x1b[<0;3x"}, {k("x")}},
        DecodeCase{"without_its_cell",
                   {"\x1b[<0;3M"
                    "2"},
                   {k("2")}}),
    [](const auto& p) { return std::string(p.param.name); });

// Three bytes follow ESC [ M, each raised by 32: a space is button 0, "," (44) is column 12 and so
// cell 11, "%" (37) is cell 4. "@" (64) carries the motion bit. "#" (35) is button value 3, a
// release that names no button, so all are released. A byte below 32 cannot belong to a report, so
// Esc or Enter ends it and acts as a key.
INSTANTIATE_TEST_SUITE_P(
    X10Mouse, Decode,
    ::testing::Values(
        DecodeCase{
            "press_release_drag",
            {"\x1b[M ,%\x1b[M@-%\x1b[M#-%"},
            {mouse(11, 4, left_button, 0), mouse(12, 4, 0, 0), mouse(12, 4, 0, all_buttons)}},
        DecodeCase{"right_press", {"\x1b[M\"!!"}, {mouse(0, 0, right_button, 0)}},
        // Columns past 95 arrive as single bytes of 128 and more, never as UTF-8.
        DecodeCase{"far_column_is_a_raw_byte", {"\x1b[M \xff!"}, {mouse(222, 0, left_button, 0)}},
        DecodeCase{"cut_off_then_a_key", {"\x1b[M", "", "2"}, {k("2")}},
        DecodeCase{"cut_off_after_a_byte_then_a_key", {"\x1b[M ", "", "2"}, {k("2")}},
        DecodeCase{"broken_by_an_esc", {"\x1b[M \x1b"}, {k(keys::esc)}},
        DecodeCase{"broken_by_enter", {"\x1b[M  \r"}, {k(keys::enter)}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Decode, KeepsAnUnfinishedSequenceUntilTheDelayPasses) {
  console::terminal::DecoderState state;
  EXPECT_TRUE(console::terminal::decode(state, table, "7\x1b[<0;3").size() == 1);
  EXPECT_EQ(state.pending, "\x1b[<0;3");
  // An empty read is not the delay: it yields nothing and must leave the pending bytes to
  // `finish_pending`.
  EXPECT_TRUE(console::terminal::decode(state, table, "").empty());
  EXPECT_TRUE(console::terminal::finish_pending(state, table).empty());
  EXPECT_TRUE(state.pending.empty());
}

}  // namespace
