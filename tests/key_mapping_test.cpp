// Curses key codes, typed characters and mouse reports into the console's input.
#include "console/terminal/key_mapping.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/keys.h"

namespace {

namespace keys = console::keys;
namespace key = console::terminal::curses_key;
using console::terminal::key_for_character;
using console::terminal::key_for_code;

// Checks three conversions: curses codes to keys, typed characters to keys, and mouse reports to
// queued button states. The first two are tables of single calls whose optional event `text_of`
// reduces to its text, with no value meaning that the key is dropped. The mouse cases instead run
// a series of reports through one `MouseState`, since what is queued depends on the reports before
// it.
std::optional<std::string> text_of(std::optional<console::KeyEvent> event) {
  if (!event) return std::nullopt;
  return event->text;
}

struct CodeCase {
  const char* name;
  int code;
  // No value means that the code yields no event at all, which differs from an event with empty
  // text.
  std::optional<std::string> text;
};
void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyForCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(KeyForCode, GivesThePcKeystrokeText) {
  EXPECT_EQ(text_of(key_for_code(GetParam().code)), GetParam().text);
}

// Function keys come in blocks of twelve: plain from 1, Shift from 13, Ctrl from 25, Ctrl with
// Shift from 37 (no PC code) and Alt from 49. Within a block the first ten scan codes run on: f0 +
// 34 is the tenth Ctrl key, 94 + 9 = 103. The eleventh and twelfth have codes of their own,
// because continuing the Shift run from 84 would give 94 for Shift F11, which is already Ctrl F1.
INSTANTIATE_TEST_SUITE_P(
    TerminalKeys, KeyForCode,
    ::testing::Values(
        // The keys the screens test.
        CodeCase{"keypad_enter", key::enter, keys::enter},
        CodeCase{"backspace", key::backspace, keys::backspace},
        CodeCase{"right", key::right, keys::right}, CodeCase{"f1", key::f0 + 1, keys::f1},
        CodeCase{"f6", key::f0 + 6, keys::f6},
        // Keys read and ignored: their own scan codes, never one of the above.
        CodeCase{"left", key::left, keys::extended(75)},
        CodeCase{"up", key::up, keys::extended(72)},
        CodeCase{"down", key::down, keys::extended(80)},
        CodeCase{"home", key::home, keys::extended(71)},
        CodeCase{"keypad_home", key::keypad_a1, keys::extended(71)},
        CodeCase{"end", key::end, keys::extended(79)},
        CodeCase{"keypad_end", key::keypad_c1, keys::extended(79)},
        CodeCase{"page_up", key::page_up, keys::extended(73)},
        CodeCase{"page_down", key::keypad_c3, keys::extended(81)},
        CodeCase{"insert", key::insert_char, keys::extended(82)},
        CodeCase{"delete", key::delete_char, keys::extended(83)},
        CodeCase{"shift_tab", key::back_tab, keys::extended(15)},
        CodeCase{"f7", key::f0 + 7, keys::extended(65)},
        CodeCase{"f10", key::f0 + 10, keys::extended(68)},
        CodeCase{"f11", key::f0 + 11, keys::extended(133)},
        CodeCase{"f12", key::f0 + 12, keys::extended(134)},
        // Shifted, Ctrl and Alt function keys, as xterm-like terminals number them.
        CodeCase{"shift_f1", key::f0 + 13, keys::extended(84)},
        CodeCase{"shift_f12", key::f0 + 24, keys::extended(136)},
        CodeCase{"ctrl_f1", key::f0 + 25, keys::extended(94)},
        CodeCase{"ctrl_f10", key::f0 + 34, keys::extended(103)},
        CodeCase{"alt_f1", key::f0 + 49, keys::extended(104)},
        CodeCase{"alt_f12", key::f0 + 60, keys::extended(140)},
        // Keys without a PC code.
        CodeCase{"ctrl_shift_f1", key::f0 + 37, std::nullopt},
        CodeCase{"f61", key::f0 + 61, std::nullopt}, CodeCase{"f0", key::f0, std::nullopt},
        CodeCase{"unknown", 0777, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

struct CharacterCase {
  const char* name;
  // A Unicode code point, not a code page byte; the expected text holds the byte.
  char32_t character;
  std::optional<std::string> text;
};
void PrintTo(const CharacterCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyForCharacter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(KeyForCharacter, GivesTheCodePageCharacter) {
  EXPECT_EQ(text_of(key_for_character(GetParam().character)), GetParam().text);
}

// Characters are looked up in the code page, not cut down to a byte: 0x4e2d would otherwise turn
// into 0x2d, a minus sign, and the control 0x85 into a printable character. Both 127 and 8 are
// Backspace, as terminals differ in which one that key sends. Character 0 becomes an extended key
// instead of a text holding just a zero byte.
INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, KeyForCharacter,
    ::testing::Values(CharacterCase{"digit", U'7', "7"}, CharacterCase{"point", U'.', "."},
                      CharacterCase{"letter", U'd', "d"}, CharacterCase{"question_mark", U'?', "?"},
                      CharacterCase{"esc", 27, keys::esc}, CharacterCase{"return", 13, keys::enter},
                      CharacterCase{"delete_is_backspace", 127, keys::backspace},
                      CharacterCase{"ctrl_h_is_backspace", 8, keys::backspace},
                      CharacterCase{"tab", 9, "\t"}, CharacterCase{"ctrl_at", 0, keys::extended(3)},
                      CharacterCase{"e_acute", U'é', "\x82"}, CharacterCase{"degree", U'°', "\xf8"},
                      CharacterCase{"not_in_code_page", U'€', std::nullopt},
                      CharacterCase{"c1_control", 0x85, std::nullopt},
                      CharacterCase{"cjk", 0x4e2d, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

using console::MouseState;
using console::terminal::left_button;
using console::terminal::middle_button;
using console::terminal::MouseReport;
using console::terminal::right_button;

struct MouseCase {
  const char* name;
  std::vector<MouseReport> reports;
  // Each state is the button mask, then column and row counted from 1. The mask adds 1 for left, 2
  // for right and 4 for middle.
  std::vector<MouseState> queued;
};
void PrintTo(const MouseCase& c, std::ostream* os) {
  *os << c.name;
}

class TrackMouse : public ::testing::TestWithParam<MouseCase> {};

std::vector<MouseState> queued_states(const console::InputQueue& queue) {
  std::vector<MouseState> queued;
  // `std::get` throws if the queue holds anything but a mouse state, so a stray key event fails
  // the test.
  for (const console::InputEvent& event : queue) queued.push_back(std::get<MouseState>(event));
  return queued;
}

TEST_P(TrackMouse, QueuesEveryChangeOfTheButtonState) {
  // Held buttons and the last cell carry over from report to report, so a drag that names no
  // button still shows the one pressed earlier.
  MouseState state;
  console::InputQueue queue;
  for (const MouseReport& report : GetParam().reports) {
    console::terminal::track_mouse(state, report, queue);
  }
  EXPECT_EQ(queued_states(queue), GetParam().queued);
}

// A state is queued when the buttons or the cell change, so the second of two equal moves adds
// nothing. A press and release in one report must give two states, press first, or the click would
// vanish. With right held (2), pressing left gives 3 and letting go of right leaves 1. Cells are
// limited to the 80 by 25 screen and shifted by one: 6, 5 becomes 7, 6, and 99, 40 becomes 80, 25.
// The limit has to come before the shift, since adding 1 to the largest int overflows.
INSTANTIATE_TEST_SUITE_P(
    Reports, TrackMouse,
    ::testing::Values(
        MouseCase{"press_then_release",
                  {{6, 5, left_button, 0}, {6, 5, 0, left_button}},
                  {{1, 7, 6}, {0, 7, 6}}},
        MouseCase{"click_in_one_report_is_two_changes",
                  {{43, 13, left_button, left_button}},
                  {{1, 44, 14}, {0, 44, 14}}},
        MouseCase{"drag_keeps_the_button_held",
                  {{2, 21, left_button, 0}, {3, 21, 0, 0}, {4, 21, 0, 0}},
                  {{1, 3, 22}, {1, 4, 22}, {1, 5, 22}}},
        MouseCase{
            "move_within_the_cell_changes_nothing", {{9, 9, 0, 0}, {9, 9, 0, 0}}, {{0, 10, 10}}},
        MouseCase{"release_of_a_button_not_held", {{0, 0, 0, left_button}}, {}},
        MouseCase{"left_and_right_together",
                  {{6, 5, right_button, 0}, {6, 5, left_button, 0}, {6, 5, 0, right_button}},
                  {{2, 7, 6}, {3, 7, 6}, {1, 7, 6}}},
        MouseCase{"middle_button", {{0, 0, middle_button, 0}}, {{4, 1, 1}}},
        MouseCase{"outside_the_screen_is_its_edge", {{99, 40, left_button, 0}}, {{1, 80, 25}}},
        // A report may carry any number; the cell one past the largest int is still an edge.
        MouseCase{
            "largest_cell_is_the_far_edge",
            {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), left_button, 0}},
            {{1, 80, 25}}},
        MouseCase{"negative_cell_is_the_near_edge",
                  {{std::numeric_limits<int>::min(), -1, right_button, 0}},
                  {{2, 1, 1}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
