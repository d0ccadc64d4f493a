// The choice engine on a small table of its own: which keys and cells a label, the Esc label and
// a hot spot answer to and which they do not, which buttons count, which choice wins when several
// hold, and when a taken choice hides the pointer. The menus' tables only check their own keys
// and spots against this rule.
#include "dialogs/choices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/keys.h"
#include "poll_case.h"
#include "screens/figure_menu.h"

namespace {

using namespace testing_support;
namespace k = console::keys;
using screens::left_label;
using screens::right_label;

void act() {}

// Two labels side by side on row 5 and one below the left one on row 7, the Esc label on row 9,
// a key without a spot, a wide spot on row 11, and two choices that only ever meet earlier ones.
const std::array<dialogs::Choice, 8> fixture = {
    screens::esc_choice(9),
    screens::label_choice(k::f1, 5, left_label, true, act),
    screens::label_choice(k::f2, 5, right_label, false, act),
    screens::label_choice(k::f3, 7, left_label, true, act),
    dialogs::key_choice("k", act),
    dialogs::spot_choice(11, 4, 16, act),
    dialogs::spot_choice(7, 13, 13, act),  // under F3's second cell
    dialogs::key_choice(k::f1, act),       // F1's key again
};
const std::array<const char*, 8> fixture_names = {"esc",   "f1",   "f2",     "f3",
                                                  "key_k", "wide", "shadow", "f1_again"};

std::string taken(const PollCase& c) {
  const dialogs::Choice* choice = dialogs::choice_for(fixture, c.sample());
  return choice == nullptr ? "none"
                           : fixture_names.at(static_cast<std::size_t>(choice - fixture.data()));
}

class ChoiceFor : public ::testing::TestWithParam<PollCase> {};

TEST_P(ChoiceFor, TakesTheFirstChoiceThatHolds) {
  EXPECT_EQ(taken(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ChoiceFor,
    ::testing::Values(
        // Keys.
        key_poll("key_esc", k::esc, "esc"), key_poll("key_f1", k::f1, "f1"),
        key_poll("key_f2", k::f2, "f2"), key_poll("key_f3", k::f3, "f3"),
        key_poll("key_without_spot", "k", "key_k"), key_poll("other_key", "x", "none"),
        key_poll("other_function_key", k::f4, "none"),
        // A label's digit is its function key's: "1" for F1, up to the labels there are.
        key_poll("digit_1", "1", "f1"), key_poll("digit_2", "2", "f2"),
        key_poll("digit_3", "3", "f3"), key_poll("digit_without_label", "4", "none"),
        key_poll("digit_0", "0", "none"),
        // No key and no button: a choice without a key is not taken by the empty key.
        PollCase{"nothing_read", "", 0, 12, 5, "none"},
        // A label is its two cells; the cells around it are not.
        cell_poll("label_first_cell", left_label, 5, "f1"),
        cell_poll("label_second_cell", left_label + 1, 5, "f1"),
        cell_poll("right_label_first_cell", right_label, 5, "f2"),
        cell_poll("right_label_second_cell", right_label + 1, 5, "f2"),
        cell_poll("left_of_label", left_label - 1, 5, "none"),
        cell_poll("right_of_label", left_label + 2, 5, "none"),
        cell_poll("left_of_right_label", right_label - 1, 5, "none"),
        cell_poll("right_of_right_label", right_label + 2, 5, "none"),
        cell_poll("above_label", left_label, 4, "none"),
        cell_poll("below_label", left_label + 1, 6, "none"),
        cell_poll("lower_label", left_label, 7, "f3"),
        // The Esc label is three cells.
        cell_poll("esc_first_cell", left_label, 9, "esc"),
        cell_poll("esc_last_cell", left_label + 2, 9, "esc"),
        cell_poll("left_of_esc", left_label - 1, 9, "none"),
        cell_poll("right_of_esc", left_label + 3, 9, "none"),
        cell_poll("above_esc", left_label + 1, 8, "none"),
        cell_poll("below_esc", left_label + 1, 10, "none"),
        // A spot runs from its first column to its last.
        cell_poll("spot_first_column", 4, 11, "wide"),
        cell_poll("spot_last_column", 16, 11, "wide"), cell_poll("before_spot", 3, 11, "none"),
        cell_poll("after_spot", 17, 11, "none"),
        // Only the left button alone counts.
        PollCase{"right_button", "", 2, left_label, 5, "none"},
        PollCase{"both_buttons", "", 3, right_label, 5, "none"},
        PollCase{"left_with_middle", "", 5, left_label, 9, "none"},
        PollCase{"both_buttons_on_spot", "", 3, 10, 11, "none"},
        // Several choices hold: the first in the table wins, whether by key or by spot.
        PollCase{"earlier_key_beats_later_spot", k::esc, 1, left_label, 5, "esc"},
        PollCase{"earlier_spot_beats_later_key", k::f3, 1, left_label, 5, "f1"},
        PollCase{"key_with_the_button_on_its_own_label", k::f3, 1, left_label + 1, 7, "f3"},
        cell_poll("spot_under_an_earlier_label", left_label + 1, 7, "f3"),
        key_poll("key_of_an_earlier_choice", k::f1, "f1"),
        // A digit meets the other choices as its function key does.
        PollCase{"earlier_spot_beats_later_digit", "3", 1, left_label, 5, "f1"},
        PollCase{"digit_with_the_button_on_its_own_label", "3", 1, left_label + 1, 7, "f3"}),
    [](const auto& p) { return std::string(p.param.name); });

const dialogs::ChoiceScreen& fixture_screen() {
  static const dialogs::ChoiceScreen screen{{}, fixture};
  return screen;
}

// A click always hides the pointer; a key hides it only when its choice asks, even with the
// button held on that choice's own label.
class PointerAfterChoice : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerAfterChoice, IsHiddenByAClickAndByTheKeysThatAsk) {
  const PointerCase& c = GetParam();
  const std::optional<bool> shown = pointer_shown_after_choice(c.screen().choices, c.step);
  ASSERT_TRUE(shown.has_value()) << "no choice was taken";
  EXPECT_EQ(*shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, PointerAfterChoice,
    ::testing::Values(PointerCase{"key_that_hides", fixture_screen, key(k::f1), false},
                      PointerCase{"key_that_does_not", fixture_screen, key(k::f2), true},
                      PointerCase{"digit_of_a_key_that_hides", fixture_screen, key("1"), false},
                      PointerCase{"digit_of_a_key_that_does_not", fixture_screen, key("2"), true},
                      PointerCase{"key_without_spot", fixture_screen, keys("k"), true},
                      PointerCase{"esc_key", fixture_screen, key(k::esc), false},
                      PointerCase{"click_on_a_label_whose_key_does_not_hide", fixture_screen,
                                  click(right_label, 5), false},
                      PointerCase{"click_on_a_spot", fixture_screen, click(10, 11), false},
                      PointerCase{"key_with_the_button_held_on_its_own_label", fixture_screen,
                                  both(key(k::f2), click(right_label + 1, 5)), true},
                      PointerCase{"digit_with_the_button_held_on_its_own_label", fixture_screen,
                                  both(key("2"), click(right_label, 5)), true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
