// ESCDELAY: a whole number of milliseconds from 1 to 1000 is used as it is; anything else falls
// back to 50 ms rather than to curses' second.
#include "console/terminal/escape_delay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DelayCase {
  const char* name;
  const char* value;  // ESCDELAY, or null when unset
  int delay_ms;
};

class EscapeDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(EscapeDelay, IsTheValueInRangeOtherwiseTheDefault) {
  EXPECT_EQ(console::terminal::escape_delay_ms(GetParam().value), GetParam().delay_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Values, EscapeDelay,
    ::testing::Values(DelayCase{"unset", nullptr, 50}, DelayCase{"empty", "", 50},
                      DelayCase{"least", "1", 1}, DelayCase{"typical", "25", 25},
                      DelayCase{"most", "1000", 1000}, DelayCase{"zero", "0", 50},
                      DelayCase{"negative", "-1", 50}, DelayCase{"past_a_second", "1001", 50},
                      DelayCase{"overflowing", "99999999999999999999", 50},
                      DelayCase{"word", "fast", 50}, DelayCase{"trailing_text", "25ms", 50},
                      DelayCase{"leading_blank", " 25", 50}, DelayCase{"fraction", "2.5", 50}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
