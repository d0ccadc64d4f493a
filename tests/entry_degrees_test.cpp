// Splitting decimal degrees into whole degrees, whole minutes and decimal seconds.
#include "calculations/degrees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// An input in decimal degrees and the triple expected from it. The sign is carried by the degrees
// alone; minutes and seconds count upwards from the floored degrees.
struct SplitCase {
  const char* name;
  double value;
  double degrees, minutes, seconds;
  double seconds_tolerance;  // 0: exact
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

class SplitDegrees : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitDegrees, GivesTheTriple) {
  const SplitCase& c = GetParam();
  // No row expects -99, so an output that the split leaves unwritten shows up as a mismatch.
  double degrees = -99, minutes = -99, seconds = -99;
  calculations::split_degrees(c.value, degrees, minutes, seconds);
  EXPECT_EQ(degrees, c.degrees);
  EXPECT_EQ(minutes, c.minutes);
  if (c.seconds_tolerance == 0) {
    EXPECT_EQ(seconds, c.seconds);
  } else {
    EXPECT_NEAR(seconds, c.seconds, c.seconds_tolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entry, SplitDegrees,
    ::testing::Values(
        SplitCase{"half_degree", 30.5, 30, 30, 0, 0}, SplitCase{"whole", 45, 45, 0, 0, 0},
        SplitCase{"zero", 0, 0, 0, 0, 0}, SplitCase{"general", 12.3456789, 12, 20, 44.44404, 1e-6},
        SplitCase{"heptagon_angle", 128.57142857142858, 128, 34, 17.142857, 1e-6},
        SplitCase{"seconds_below_threshold", 29.99999, 29, 59, 59.964, 1e-6},
        SplitCase{"seconds_carry_ripples_into_degrees", 10.999999, 11, 0, 0, 0},
        SplitCase{"seconds_carry_into_minutes", 10.5 + 59.9964 / 3600, 10, 31, 0, 0},
        SplitCase{"negative_floors", -0.5, -1, 30, 0, 0},
        SplitCase{"negative_quarter", -10.25, -11, 45, 0, 0},
        // 1 + value rounds to 1, so the fraction is 1: 60 minutes, carried into the degrees.
        SplitCase{"tiny_negative", -1e-17, 0, 0, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// The carry test is strict and uses the single-precision 59.995, not 59.995 itself.
TEST(SplitDegrees, SecondsCarryOnlyAboveTheSinglePrecisionThreshold) {
  // 59.995 is the telling row: the single-precision value lies about a millionth below it, so it
  // carries despite the strict comparison.
  struct {
    double seconds_part;
    bool carries;
  } cases[] = {{59.995, true}, {59.9949, false}, {59.99, false}, {59.9951, true}};
  for (const auto& c : cases) {
    // Seven degrees and 15 minutes plus the seconds under test, so a carry shows as minute 16 and
    // never reaches the degrees.
    const double value = 7 + 15.0 / 60 + c.seconds_part / 3600;
    double degrees = 0, minutes = 0, seconds = 0;
    calculations::split_degrees(value, degrees, minutes, seconds);
    EXPECT_EQ(degrees, 7) << c.seconds_part;
    EXPECT_EQ(minutes, c.carries ? 16 : 15) << c.seconds_part;
    if (c.carries) {
      EXPECT_EQ(seconds, 0) << c.seconds_part;
    } else {
      EXPECT_NEAR(seconds, c.seconds_part, 1e-6);
    }
  }
  EXPECT_EQ(calculations::carry_threshold, static_cast<double>(59.995f));
}

TEST(SplitDegrees, TripleAddsBackToTheValueAndMinutesStayBelowSixty) {
  // The uneven step varies the fractions over two full turns on either side of zero.
  for (double value = -720; value <= 720; value += 0.3183) {
    double degrees = 0, minutes = 0, seconds = 0;
    calculations::split_degrees(value, degrees, minutes, seconds);
    EXPECT_EQ(degrees, std::floor(degrees));
    EXPECT_EQ(minutes, std::floor(minutes));
    EXPECT_GE(minutes, 0);
    EXPECT_LT(minutes, 60);
    EXPECT_GE(seconds, 0);
    // Equality is allowed because only seconds above the threshold are carried.
    EXPECT_LE(seconds, calculations::carry_threshold);
    // A carry moves at most the 0.005 seconds below 60 into the next unit.
    EXPECT_NEAR(degrees + minutes / 60 + seconds / 3600, value, 0.006 / 3600) << value;
  }
}

}  // namespace
