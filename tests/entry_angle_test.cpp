// The central-angle entry: its boxed screen, the three entries on one row, the checks in order
// with their messages, the two degree bounds, and the restarts after a cancel.
#include "dialogs/angle_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "console/console.h"
#include "screen_harness.h"
#include "worksheet/worksheet.h"

namespace {

using namespace testing_support;
using console::keys::esc;
using console::keys::right;

using Procedure = void (*)();
const Procedure sector = dialogs::enter_sector_angle;
const Procedure annulus = dialogs::enter_annulus_angle;

const std::string question = "║ Enter Central Angle: [degrees/minutes/seconds]";
const std::string zero_message = "║ Angle cannot be zero! <hit any key to continue>";
const std::string range_message = "║ Angle angle error! <hit any key to continue>";

// An inner row of the narrow box with its left part overwritten by `left`.
std::string inner(const std::string& left) {
  return box_inner_row(left, 64);
}

// Rows 4 to 10 with the given contents of rows 6 and 7.
std::vector<std::string> angle_box(const std::string& row6, const std::string& row7 = "║") {
  return {
      "■══════════════════════════════════════════════════════════════╗",
      inner(question),
      inner(row6),
      inner(row7),
      "╠══════════════════════════════════════════════════════════════╣",
      "║ Degree <enter>   Minute <enter>    Second <enter>            ║",
      "╚══════════════════════════════════════════════════════════════╝",
  };
}

// The screen while the degrees of a fresh entry are awaited.
const std::vector<std::string> fresh = angle_box("║ Deg: _");

// Nothing outside the box: the screen was cleared.
bool rest_is_blank(const Frame& f) {
  for (int r : {1, 2, 3, 11, 12, 24, 25}) {
    if (!trimmed_row(f, r).empty()) return false;
  }
  return true;
}

class AngleEntry : public FreshWorksheet {
 protected:
  void SetUp() override {
    FreshWorksheet::SetUp();
    worksheet::Worksheet& w = worksheet::ws;
    w.central_angle = w.entry_deg = w.entry_min = w.entry_sec = -1;
  }
};

TEST_F(AngleEntry, ScreenShowsEachEntryInTurnOnRowSix) {
  ScriptRun run = run_script(sector, {keys("30\r"), keys("15\r"), keys("36\r")});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  EXPECT_TRUE(rows_are(run.frame(0), 4, fresh));
  EXPECT_TRUE(rows_are(run.frame(1), 4, angle_box("║ Deg: 30   Min: _")));
  EXPECT_TRUE(rows_are(run.frame(2), 4, angle_box("║ Deg: 30   Min: 15   Sec: _")));
  EXPECT_TRUE(rest_is_blank(run.frame(0)));
  Frame final{console::screen(), false};
  EXPECT_TRUE(rows_are(final, 4, angle_box("║ Deg: 30   Min: 15   Sec: 36")));
  EXPECT_EQ(run.frame(1).screen.row, 6);
  EXPECT_EQ(run.frame(1).screen.column, 18);
  EXPECT_EQ(run.frame(2).screen.column, 28);
}

TEST_F(AngleEntry, DecimalDegreesShowTheirSplitWhereMinutesAndSecondsGo) {
  ScriptRun run = run_script(sector, {keys("22"), keys(".5"), keys("\r")});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  EXPECT_TRUE(rows_are(run.frame(2), 4, angle_box("║ Deg: 22.5_")));
  Frame final{console::screen(), false};
  EXPECT_TRUE(rows_are(final, 4, angle_box("║ Deg: 22.5 Min: 30   Sec: 0")));
  // Where a typed triple leaves it: column 1 of the next row.
  EXPECT_EQ(console::cursor_row(), 7);
  EXPECT_EQ(console::cursor_column(), 1);
}

// The row a decimal-degrees entry leaves, accepted or over its refusal: the degrees' field holds
// the value where it fits and else the whole degrees the split carried to, so that the row reads
// as the triple that was checked; nothing typed is left beside it.
struct DecimalRowCase {
  const char* name;
  Procedure procedure;
  std::string typed;
  std::string row6;
  std::string refusal;  // row 7 while the refusal waits; empty when accepted
};

void PrintTo(const DecimalRowCase& c, std::ostream* os) {
  *os << c.name;
}

class DecimalDegreesRow : public FreshWorksheetTable<DecimalRowCase> {};

TEST_P(DecimalDegreesRow, ReadsAsTheCheckedTriple) {
  const DecimalRowCase& c = GetParam();
  if (c.refusal.empty()) {
    const ScriptRun run = run_script(c.procedure, {keys(c.typed)});
    ASSERT_FALSE(run.script_ended);
    EXPECT_TRUE(rows_are(Frame{console::screen(), false}, 4, angle_box(c.row6)));
    return;
  }
  const ScriptRun run = run_script(c.procedure, {keys(c.typed), keys("x"), key(esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  EXPECT_TRUE(rows_are(run.frame(1), 4, angle_box(c.row6, c.refusal)));
}

INSTANTIATE_TEST_SUITE_P(
    Entry, DecimalDegreesRow,
    ::testing::Values(
        DecimalRowCase{"as_typed", sector, "22.5\r", "║ Deg: 22.5 Min: 30   Sec: 0", ""},
        DecimalRowCase{"comma_fills_the_field", annulus, "26,57\r", "║ Deg: 26.57Min: 34   Sec: 12",
                       ""},
        DecimalRowCase{"seconds_to_four_decimals", annulus, "1.001\r",
                       "║ Deg: 1.001Min: 0    Sec: 3.6", ""},
        DecimalRowCase{"leading_point", sector, ".5\r", "║ Deg: 0.5  Min: 30   Sec: 0", ""},
        DecimalRowCase{"leading_and_trailing_zeros", sector, "022.50\r",
                       "║ Deg: 22.5 Min: 30   Sec: 0", ""},
        DecimalRowCase{"too_long_shows_whole_degrees", annulus, "30.2578125\r",
                       "║ Deg: 30   Min: 15   Sec: 28.125", ""},
        DecimalRowCase{"carried_into_the_degrees", annulus, "10.999999\r",
                       "║ Deg: 11   Min: 0    Sec: 0", ""},
        // Past the box's border: the row is drawn again, border and all.
        DecimalRowCase{"typed_past_the_border", sector, "30.25" + std::string(55, '0') + "\r",
                       "║ Deg: 30.25Min: 15   Sec: 0", ""},
        DecimalRowCase{"refused_as_carried", sector, "179.9999999\r",
                       "║ Deg: 180  Min: 0    Sec: 0", range_message},
        DecimalRowCase{"annulus_refused_as_carried", annulus, "360.9999999\r",
                       "║ Deg: 361  Min: 0    Sec: 0", range_message},
        // Whole degrees too wide for the field are cut as typed ones are: still out of range.
        DecimalRowCase{"huge_cut_to_the_field", annulus, "1234567.5\r",
                       "║ Deg: 12345Min: 30   Sec: 0", range_message}),
    [](const auto& p) { return std::string(p.param.name); });

struct AcceptCase {
  const char* name;
  Procedure procedure;
  ScriptStep typed;  // degrees, minutes and seconds, each finished
  double degrees, minutes, seconds;
  double central_angle;
};

void PrintTo(const AcceptCase& c, std::ostream* os) {
  *os << c.name;
}

class AcceptedAngle : public FreshWorksheetTable<AcceptCase> {};

TEST_P(AcceptedAngle, StoresTheTripleAndTheDecimalAngle) {
  const AcceptCase& c = GetParam();
  ScriptRun run = run_script(c.procedure, {c.typed});
  ASSERT_FALSE(run.script_ended);
  const worksheet::Worksheet& w = worksheet::ws;
  EXPECT_EQ(w.cancel_flag, worksheet::CancelFlag::donot);
  EXPECT_EQ(w.entry_deg, c.degrees);
  EXPECT_EQ(w.entry_min, c.minutes);
  EXPECT_EQ(w.entry_sec, c.seconds);
  EXPECT_DOUBLE_EQ(w.central_angle, c.central_angle);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, AcceptedAngle,
    ::testing::Values(
        AcceptCase{"sector_general", sector, keys("30\r15\r36\r"), 30, 15, 36, 30.26},
        AcceptCase{"sector_largest", sector, keys("179\r59\r59.99\r"), 179, 59, 59.99,
                   179.99999722222222},
        AcceptCase{"half_second", sector, keys("\r\r0.5\r"), 0, 0, 0.5, 1.3888888888888889e-4},
        AcceptCase{"seconds_just_under_60", sector, keys("10\r59\r59.9\r"), 10, 59, 59.9,
                   10.999972222222222},
        AcceptCase{"right_arrow_finishes_parts", sector,
                   both(both(keys("7"), key(right)), both(both(keys("2"), key(right)), keys("\r"))),
                   7, 2, 0, 7.033333333333333},
        AcceptCase{"annulus_full_turn", annulus, keys("360\r\r\r"), 360, 0, 0, 360},
        AcceptCase{"annulus_past_full_turn", annulus, keys("360\r30\r\r"), 360, 30, 0, 360.5},
        AcceptCase{"annulus_small", annulus, keys("45\r0\r0\r"), 45, 0, 0, 45},
        // Degrees with a fraction are the whole angle, split into the triple; no minutes or
        // seconds are asked for (the script holds none).
        AcceptCase{"decimal_degrees", sector, keys("22.5\r"), 22, 30, 0, 22.5},
        AcceptCase{"decimal_degrees_comma", sector, keys("22,5\r"), 22, 30, 0, 22.5},
        AcceptCase{"decimal_degrees_to_seconds", annulus, keys("30.2578125\r"), 30, 15, 28.125,
                   30.2578125},
        AcceptCase{"under_one_degree", sector, keys(".5\r"), 0, 30, 0, 0.5},
        AcceptCase{"annulus_past_full_turn_decimal", annulus, keys("360.5\r"), 360, 30, 0, 360.5},
        // A point without a fraction leaves the degrees whole: minutes and seconds follow.
        AcceptCase{"trailing_point_whole", sector, keys("30.\r15\r36\r"), 30, 15, 36, 30.26},
        AcceptCase{"zero_fraction_whole", sector, keys("30.00\r15\r36\r"), 30, 15, 36, 30.26}),
    [](const auto& p) { return std::string(p.param.name); });

struct RefuseCase {
  const char* name;
  Procedure procedure;
  std::string typed;
  std::string message;
  double degrees, minutes, seconds;  // left in the worksheet after the refusal
};

void PrintTo(const RefuseCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedAngle : public FreshWorksheetTable<RefuseCase> {
 protected:
  void SetUp() override {
    FreshWorksheet::SetUp();
    worksheet::ws.central_angle = -1;
  }
};

// The refusal is acknowledged, the fresh entry is cancelled in the degrees.
TEST_P(RefusedAngle, MessageOnRowSevenThenTheEmptyBoxAgain) {
  const RefuseCase& c = GetParam();
  ScriptRun run = run_script(c.procedure, {keys(c.typed), keys("x"), key(esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 3u);
  EXPECT_EQ(trimmed_row(run.frame(1), 7), inner(c.message));
  EXPECT_TRUE(rows_are(run.frame(2), 4, fresh));
  const worksheet::Worksheet& w = worksheet::ws;
  EXPECT_EQ(w.cancel_flag, worksheet::CancelFlag::start);
  EXPECT_EQ(w.central_angle, -1);
  EXPECT_EQ(w.entry_deg, c.degrees);
  EXPECT_EQ(w.entry_min, c.minutes);
  EXPECT_EQ(w.entry_sec, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, RefusedAngle,
    ::testing::Values(
        RefuseCase{"sector_zero", sector, "0\r0\r0\r", zero_message, 0, 0, 0},
        RefuseCase{"annulus_empty_parts", annulus, "\r\r\r", zero_message, 0, 0, 0},
        RefuseCase{"zero_point_zero", sector, "0\r0\r0.000\r", zero_message, 0, 0, 0},
        RefuseCase{"sixty_minutes_not_zero", sector, "0\r60\r0\r", range_message, 0, 60, 0},
        RefuseCase{"sector_180", sector, "180\r0\r0\r", range_message, 180, 0, 0},
        RefuseCase{"annulus_361", annulus, "361\r0\r0\r", range_message, 361, 0, 0},
        RefuseCase{"sixty_seconds", sector, "10\r0\r60\r", range_message, 10, 0, 60},
        RefuseCase{"annulus_sixty_seconds", annulus, "360\r0\r60\r", range_message, 360, 0, 60},
        RefuseCase{"bound_before_minutes", sector, "200\r75\r0\r", range_message, 200, 75, 0},
        RefuseCase{"sector_decimal_180", sector, "180.25\r", range_message, 180, 15, 0},
        RefuseCase{"annulus_decimal_361", annulus, "361.5\r", range_message, 361, 30, 0},
        RefuseCase{"zero_with_point", sector, "0.\r0\r0\r", zero_message, 0, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AngleEntry, RefusalIsAcknowledgedByAClickToo) {
  ScriptRun run = run_script(sector, {keys("0\r0\r0\r"), click(40, 12), keys("1\r\r\r")});
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(worksheet::ws.central_angle, 1);
}

TEST_F(AngleEntry, CancelInTheDegreesReturnsAtOnce) {
  for (const ScriptStep& cancel : {key(esc), click(1, 4), both(keys("12"), key(esc))}) {
    SetUp();
    ScriptRun run = run_script(sector, {cancel});
    EXPECT_FALSE(run.script_ended);
    const worksheet::Worksheet& w = worksheet::ws;
    EXPECT_EQ(w.cancel_flag, worksheet::CancelFlag::start);
    EXPECT_EQ(w.central_angle, -1);
    EXPECT_EQ(w.entry_deg, -1);
  }
}

// A cancel in the minutes or seconds clears the screen and asks for the degrees again.
struct RestartCase {
  const char* name;
  std::vector<ScriptStep> until_cancel;
};

void PrintTo(const RestartCase& c, std::ostream* os) {
  *os << c.name;
}

class AngleRestart : public FreshWorksheetTable<RestartCase> {
 protected:
  void SetUp() override {
    FreshWorksheet::SetUp();
    worksheet::ws.central_angle = -1;
  }
};

TEST_P(AngleRestart, StartsAgainFromTheDegrees) {
  std::vector<ScriptStep> script = GetParam().until_cancel;
  const std::size_t restart_frame = script.size();
  script.push_back(keys("20\r30\r\r"));
  ScriptRun run = run_script(annulus, script);
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), restart_frame + 1);
  EXPECT_TRUE(rows_are(run.frame(restart_frame), 4, fresh));
  EXPECT_TRUE(rest_is_blank(run.frame(restart_frame)));
  const worksheet::Worksheet& w = worksheet::ws;
  EXPECT_EQ(w.cancel_flag, worksheet::CancelFlag::donot);
  EXPECT_EQ(w.entry_min, 30);
  EXPECT_EQ(w.entry_sec, 0);
  EXPECT_DOUBLE_EQ(w.central_angle, 20.5);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, AngleRestart,
    ::testing::Values(RestartCase{"esc_in_minutes", {keys("12\r5\x1b")}},
                      RestartCase{"close_box_in_minutes", {keys("12\r"), click(1, 4)}},
                      RestartCase{"esc_in_seconds", {keys("12\r5\r7\x1b")}},
                      RestartCase{"close_box_in_seconds", {keys("12\r5\r7"), click(1, 4)}},
                      RestartCase{"row_19_in_seconds", {keys("12\r5\r"), click(1, 19)}},
                      RestartCase{"twice", {keys("1\r\x1b"), keys("12\r5\x1b")}}),
    [](const auto& p) { return std::string(p.param.name); });

// The close box's press restarts the dialog and nothing more, however long it is held: the
// restarted degrees do not take the same press as a cancel of their own.
struct HeldCloseBoxCase {
  const char* part;
  std::string typed;  // up to the close box
};

void PrintTo(const HeldCloseBoxCase& c, std::ostream* os) {
  *os << c.part;
}

class HeldCloseBox : public ::testing::TestWithParam<std::tuple<HeldCloseBoxCase, int>> {
 protected:
  void SetUp() override {
    worksheet::ws = worksheet::Worksheet{};
    worksheet::ws.central_angle = -1;
  }
};

TEST_P(HeldCloseBox, RestartsOnlyTheAngleDialog) {
  const auto& [c, hold_ms] = GetParam();
  ScriptRun run = run_script(
      sector, joined({{keys(c.typed)}, held_click(1, 4, hold_ms), {keys("20\r30\r\r")}}));
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(run.backend->steps_left(), 0u);
  EXPECT_EQ(worksheet::ws.cancel_flag, worksheet::CancelFlag::donot);
  EXPECT_DOUBLE_EQ(worksheet::ws.central_angle, 20.5);
  // The press arrived in the second wait; every later one shows the fresh dialog's degrees.
  ASSERT_GE(run.frames().size(), 3u);
  for (std::size_t i = 2; i < run.frames().size(); ++i) {
    EXPECT_TRUE(rows_are(run.frame(i), 4, fresh)) << "frame " << i;
  }
  // The used press holds nothing up: every wait is for new input.
  for (const Frame& f : run.frames()) EXPECT_EQ(f.timeout_ms, -1);
}

INSTANTIATE_TEST_SUITE_P(Entry, HeldCloseBox,
                         ::testing::Combine(::testing::Values(HeldCloseBoxCase{"minutes", "12\r"},
                                                              HeldCloseBoxCase{"seconds",
                                                                               "12\r5\r7"}),
                                            ::testing::Values(0, 50, 200)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).part) + "_" +
                                  std::to_string(std::get<1>(p.param)) + "_ms";
                         });

}  // namespace
