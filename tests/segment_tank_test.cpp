// The circular segment and the horizontal tank, which only `solve` takes: their sheet, what
// refuses their givens, and the tank's depth from its fill volume, which has no closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "calculations/derived_givens.h"
#include "solve_support.h"
#include "worksheet/arithmetic.h"

namespace {

using testing_support::run_solve;
using testing_support::words_of;

// A double as text that reads back as the same double.
std::string exact(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

nlohmann::json result_of(const std::string& question) {
  std::vector<std::string> args = words_of(question);
  args.insert(args.begin(), "--json");
  const testing_support::Solved solved = run_solve(args);
  EXPECT_EQ(solved.status, 0) << question << ": " << solved.err;
  return nlohmann::json::parse(solved.out)["result"];
}

TEST(Segment, ShowsItsSheetWithTheAngleAsDegreesMinutesAndSeconds) {
  const testing_support::Solved solved = run_solve(words_of("segment chord=2 height=0.5"));
  EXPECT_EQ(solved.status, 0);
  EXPECT_EQ(solved.out,
            "\n                              Circular Segment\n"
            "\n                              Radius  =        1.2500"
            "\n\n                               Chord  =        2.0000"
            "\n\n                              Height  =        0.5000"
            "\n\n                       Central Angle  =   106 deg 15 min 36.7369 sec"
            "\n\n                       Length of Arc  =        2.3182"
            "\n\n                     Area of Segment  =        0.6989\n");
}

// The three choices of one segment (1.25, 2 and 0.5 are exact in binary) show one answer; a
// height above the radius makes the larger segment, its angle above 180 degrees.
TEST(Segment, EachChoiceShowsTheSameSegment) {
  const nlohmann::json smaller = result_of("segment chord=2 height=0.5");
  EXPECT_EQ(result_of("segment radius=1.25 chord=2"), smaller);
  const nlohmann::json rest = result_of("segment radius=1.25 height=0.5");
  EXPECT_EQ(rest["chord"], 2.0);
  EXPECT_EQ(rest["area"], smaller["area"]);
  const nlohmann::json larger = result_of("segment radius=1.25 height=2");
  EXPECT_EQ(larger["chord"], 2.0);
  EXPECT_NEAR(larger["angle"].get<double>(), 360 - smaller["angle"].get<double>(), 1e-12);
  EXPECT_NEAR(larger["area"].get<double>() + smaller["area"].get<double>(),
              std::numbers::pi * 1.25 * 1.25, 1e-14);
  EXPECT_EQ(larger["angle_dms"], (nlohmann::json{253, 44, 23.263050076943728}));
}

struct Refused {
  std::string question;
  std::string message;
};

TEST(SegmentAndTank, RefuseWhatFixesNoFigureNamingTheQuantity) {
  const Refused cases[] = {
      {"segment chord=0 height=1", "Chord cannot be zero!"},
      {"segment chord=2 height=0", "Height cannot be zero!"},
      {"segment radius=0 chord=1", "Radius cannot be zero!"},
      {"segment radius=1 chord=2.5", "Error in Data"},
      {"segment radius=1 height=2.5", "Error in Data"},
      // A height of the whole diameter leaves a chord of 0: no segment.
      {"segment radius=1 height=2", "Error in Data"},
      {"segment chord=1e300 height=1e-300", "Overflow: a result is too large to compute"},
      {"tank radius=1 length=0 depth=1", "Length cannot be zero!"},
      {"tank diameter=0 length=1 depth=0", "Diameter cannot be zero!"},
      {"tank radius=1 length=1 depth=2.5", "Error in Data"},
      {"tank diameter=2 length=1 fill_volume=3.15", "Error in Data"},
      {"tank radius=1e200 length=1e200 fill_volume=1",
       "Overflow: a result is too large to compute"},
  };
  for (const Refused& c : cases) {
    testing_support::expect_refused_with_reason(c.question, c.message);
  }
}

// A depth of 0 or of the whole diameter, and a fill volume of 0 or of the whole tank, are
// answers: an empty tank and a full one.
TEST(Tank, EmptyAndFullAreAnswers) {
  const nlohmann::json empty = result_of("tank radius=1 length=2 depth=0");
  EXPECT_EQ(empty["fill_volume"], 0.0);
  EXPECT_EQ(empty["fill_percent"], 0.0);
  EXPECT_EQ(result_of("tank radius=1 length=2 fill_volume=0")["depth"], 0.0);
  const nlohmann::json full = result_of("tank diameter=2 length=2 depth=2");
  EXPECT_EQ(full["fill_volume"], full["volume"]);
  EXPECT_EQ(full["fill_percent"], 100.0);
  // The tank's volume as a double is a little below the true one: the depth that holds it
  // is as little below the diameter, shown as the diameter.
  const double whole = full["volume"].get<double>();
  const nlohmann::json brim = result_of("tank radius=1 length=2 fill_volume=" + exact(whole));
  EXPECT_NEAR(brim["depth"].get<double>(), 2.0, 1e-10);
  EXPECT_LT(brim["depth"].get<double>(), 2.0);
  EXPECT_NEAR(brim["fill_percent"].get<double>(), 100.0, 1e-12);
}

// The depth found from a fill volume fills the tank back to that volume, at every share of it,
// the nearly empty and nearly full ones too; a fill volume above the tank's is refused.
TEST(Tank, DepthFromTheFillVolumeGivesThatVolumeBack) {
  const double pi = worksheet::circle_constant();
  const double radius = 0.75, length = 3;
  const double whole = pi * radius * radius * length;
  for (const double share : {1e-15, 1e-9, 0.001, 0.3, 0.5, 0.7, 0.999, 1 - 1e-9, 1 - 1e-15}) {
    SCOPED_TRACE(share);
    const double fill = whole * share;
    const worksheet::Result<double> depth =
        calculations::tank_depth_from_fill(fill, radius, length, pi);
    ASSERT_FALSE(depth.refused());
    ASSERT_GE(depth.value, 0);
    ASSERT_LE(depth.value, 2 * radius);
    const nlohmann::json back = result_of("tank radius=0.75 length=3 depth=" + exact(depth.value));
    EXPECT_NEAR(back["fill_volume"].get<double>(), fill, 4e-15 * fill);
  }
  EXPECT_TRUE(
      calculations::tank_depth_from_fill(whole * (1 + 1e-15), radius, length, pi).refused());
}

}  // namespace
