// Why `solve` refuses: for each kind of refusal of each figure, derived choice and triangle
// combination, the reason after the message names the condition that failed with its numbers,
// in the text, the JSON, the batch and the library alike.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "figurometer/geometry.h"
#include "solve_support.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// One refused question with the two texts it must produce. The numbers in a reason are worked out
// from the question: an arc of 4 on radius 1 is 4 radians, or 229 whole degrees; a perimeter of 6
// encloses at most (6 / 4)² = 2.25; x = 10 with A = 30 needs a facing side of at least 10 · sin
// 30° = 5.
struct Case {
  // Written as one line of words, which serves as command-line arguments once split, as a batch
  // line and as the library's input.
  const char* question;
  const char* message;
  // Compared to the last character, so the wording, the signs and the number of digits shown are
  // all part of what is tested.
  const char* reason;
};

// clang-format off
const std::vector<Case> cases = {
    // A typed value the prompt refuses, and an angle its entry refuses.
    {"circle radius=0", "Radius cannot be zero!", "radius is 0: it must be more than 0"},
    {"polygon sides=2 side=1", "Number of Sides must be greater than 2!",
     "sides is 2: it must be more than 2"},
    {"cube surface=0", "Surface cannot be zero!", "surface is 0: it must be more than 0"},
    {"sector radius=2 angle=180", "Angle angle error!",
     "the angle must be more than 0 and less than 180 degrees, and its degrees are 180"},
    {"sector radius=2 angle=0", "Angle cannot be zero!",
     "the angle is 0: it must be more than 0 and less than 180 degrees"},
    {"sector radius=2 angle=30:0:60", "Angle angle error!",
     "the seconds of the angle, 60, must be less than 60"},
    {"annulus radius1=1 radius2=2 angle=361", "Angle angle error!",
     "the angle must be more than 0 and at most 360 degrees, and its degrees are 361"},
    {"triangle x=1 y=1 A=30:60:0", "Angle error!", "the minutes of A, 60, must be less than 60"},
    // Derived givens the menu's checks refuse.
    {"sector radius=1 arc=4", "Arc too long for the radius!",
     "the angle these give must be more than 0 and less than 180 degrees, and its degrees are 229"},
    {"rectangle perimeter=14 length=7", "Error in Data",
     "the width these give is 0: it must be more than 0"},
    // Derivations that admit no figure.
    {"rectangle perimeter=6 area=10", "Error in Data",
     "no rectangle: a perimeter of 6 encloses at most 2.25, less than area = 10"},
    {"rectangle perimeter=6 length=4", "Error in Data",
     "no rectangle: perimeter = 6 is less than 2·length = 8"},
    {"rectangle perimeter=14 diagonal=8", "Error in Data",
     "no rectangle: diagonal = 8 is not shorter than half the perimeter, 7"},
    {"rectangle perimeter=14 diagonal=4", "Error in Data",
     "no rectangle: diagonal = 4 is shorter than the square's of that perimeter, "
     "(perimeter/2)/√2 = 4.9497"},
    {"cylinder surface=1 radius=1", "Error in Data",
     "the surface 1 is less than the two ends' 2·π·r² = 6.2832"},
    {"cone slant=3 height=5", "Error in Data", "no cone: slant = 3 is shorter than height = 5"},
    {"frustum slant=0.5 radius1=1 radius2=2", "Error in Data",
     "no frustum: slant = 0.5 is shorter than the radii's difference |radius1 − radius2| = 1"},
    {"trapezoid area=1 side1=3 height=2", "Error in Data",
     "no trapezoid: area = 1 is less than the given parallel side's share, side·height/2 = 3"},
    {"box volume=1e308 length=1e-10 width=1e-10", "Error in Data",
     "the edge these give comes to more than 1.8e+308, too large to compute"},
    // Calculations that admit no figure.
    {"rectangle length=5 diagonal=3", "Error in Data",
     "no rectangle: diagonal = 3 is shorter than length = 5"},
    {"rectangle area=20 diagonal=5", "Error in Data",
     "no rectangle: a diagonal of 5 encloses at most 12.5, less than area = 20"},
    {"cap radius=1 height=3", "Error in Data",
     "no cap: height = 3 is more than the sphere's diameter 2·radius = 2"},
    {"torus major_radius=1 minor_radius=2", "Error in Data",
     "no torus: minor_radius = 2 is more than major_radius = 1"},
    {"sphere radius=1e200", "Overflow: a result is too large to compute",
     "volume comes to infinity, beyond the largest number a double holds (about 1.8e+308)"},
    {"segment radius=1 chord=2.5", "Error in Data",
     "no segment: chord = 2.5 is longer than the diameter 2·radius = 2"},
    {"segment radius=1 height=2.5", "Error in Data",
     "no segment: height = 2.5 is more than the diameter 2·radius = 2"},
    {"tank radius=1 length=1 depth=2.5", "Error in Data",
     "no tank: depth = 2.5 is more than the diameter 2·radius = 2"},
    {"tank diameter=2 length=1 fill_volume=3.15", "Error in Data",
     "no tank: fill_volume = 3.15 is more than the whole tank's π·radius²·length = 3.1416"},
    // The triangle: three sides, one side and two angles, two sides and an angle facing one.
    {"triangle x=3 y=4 z=8", "Error in Data", "no triangle: z = 8 is longer than x + y = 7"},
    {"triangle x=10 A=100 B=90", "Error in Data",
     "no triangle: A + B = 190°, which leaves nothing of 180°"},
    {"triangle z=10 A=100 C=90", "Error in Data",
     "no triangle: A + C = 190°, which leaves nothing of 180°"},
    {"triangle x=10 z=3 A=30", "Error in Data",
     "no triangle: z = 3, the side facing A, is shorter than x·sin A = 5"},
    {"triangle y=10 z=5 A=100", "Error in Data",
     "no triangle: z = 5, the side facing A, is shorter than y·sin A = 9.8481"},
    {"triangle x=10 z=9.9 A=100", "Error in Data",
     "no triangle: A = 100° is not acute, so z, the side facing it, must be longer than x = 10, "
     "and it is 9.9"},
    {"triangle x=1e300 y=1e300 A=90", "Error in Data",
     "no triangle: the area comes to more than 1.8e+308, too large to compute"},
    {"triangle x=3 y=4 area=100", "Error in Data", "no triangle has x = 3, y = 4 and area = 100"},
    {"triangle A_xy=1,2 B_xy=5,2 C_xy=3,2", "Error in Data",
     "no triangle: the corners A (1, 2), B (5, 2) and C (3, 2) lie on one line"},
    {"triangle x=0 y=4 z=5",
     "the screen still asks for more (a triangle side of 0 counts as not given)",
     "x = 0 counts as not given, which leaves fewer than three givens"},
};
// clang-format on

TEST(RefusalReasons, FollowTheMessageInTextJsonBatchAndLibrary) {
  // Collects the questions while they are asked one at a time, so that the same list can be put
  // again in a single batch afterwards.
  std::string batch;
  for (const Case& c : cases) {
    // Adds the question to a failure inside the loop, which would otherwise not tell which of the
    // cases it belongs to.
    SCOPED_TRACE(c.question);
    const Solved text = run_solve(words_of(c.question));
    // Status 1 stands for a question that was understood but has no answer; one that cannot be
    // read ends with 2, as the last test shows.
    EXPECT_EQ(text.status, 1);
    // The whole error output is compared, so the reason must follow the message on a line of its
    // own, with nothing before, between or after.
    EXPECT_EQ(text.err,
              "figurometer: " + std::string(c.message) + "\nwhy: " + std::string(c.reason) + "\n");
    std::vector<std::string> args = words_of(c.question);
    // The option goes ahead of the figure's name, and the rest of the words stay as they were for
    // the text run.
    args.insert(args.begin(), "--json");
    const Solved in_json = run_solve(args);
    // Both sides are parsed objects, so spacing and the order of the keys do not matter, but a
    // missing or additional key fails.
    EXPECT_EQ(json::parse(in_json.out), json({{"error", c.message}, {"reason", c.reason}}));
    // The library takes the question as one string and hands back the message and the reason
    // apart, without the "figurometer: " and "why: " that the text output puts before them.
    const figurometer::Answer answer = figurometer::solve(c.question);
    EXPECT_EQ(answer.error, c.message);
    EXPECT_EQ(answer.reason, c.reason);
    batch += std::string(c.question) + "\n";
  }
  // A batch answers each line with its reason, and a solved line between has none.
  batch += "circle radius=1\n";
  // The second argument supplies the collected questions as the batch's input.
  const Solved answered = run_solve({"--batch"}, batch);
  std::vector<json> lines;
  // Cuts the output at each line feed: "a\nb\n" gives "a" from 0 to 1, then "b" from 2 to 3, and
  // the search from 4 finds nothing and ends the loop. A last line without its line feed would be
  // left out, and the count below would then be one short.
  for (std::size_t at = 0, end; (end = answered.out.find('\n', at)) != std::string::npos;
       at = end + 1) {
    lines.push_back(json::parse(answered.out.substr(at, end - at)));
  }
  // One answer for each refused question and one for the circle. It must hold before the answers
  // are matched by index and the last one is read.
  ASSERT_EQ(lines.size(), cases.size() + 1);
  // Matching by index also checks that the batch answers in the order asked.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i]["reason"], cases[i].reason);
  // The solved circle was added last, so its answer is the last line. The key has to be absent
  // altogether, not present with an empty text.
  EXPECT_FALSE(lines.back().contains("reason"));
  EXPECT_EQ(figurometer::solve("circle radius=1").reason, "");
}

// Reasons elsewhere show rounded values such as 4.9497, but here four decimals would make the two
// sides of the comparison look equal. The reason must then show enough digits to tell them apart.
TEST(RefusalReasons, TellApartNumbersThatWouldShowAlike) {
  // The shortfall is in the ninth digit: four decimals would print 1 < 1.
  const Solved solved = run_solve(words_of("triangle x=1 y=1 z=2.000000001"));
  // Only the reason is taken from the printed refusal, as the message is covered by the table
  // above.
  EXPECT_EQ(printed_refusal(solved.err).reason,
            "no triangle: z = 2.000000001 is longer than x + y = 2");
  // The same demand on a rectangle, where the long number is the one being compared against:
  // 1.00000001 would round to 1.0000, the same as the diagonal.
  const Solved close = run_solve(words_of("rectangle length=1.00000001 diagonal=1"));
  EXPECT_EQ(printed_refusal(close.err).reason,
            "no rectangle: diagonal = 1 is shorter than length = 1.00000001");
}

// Separates input that cannot be read from figures that cannot exist; only the latter get a second
// line with a reason.
TEST(RefusalReasons, AreNotGivenForACommandLineThatCannotBeRead) {
  // The message of a bad command line is its own reason: one line, status 2.
  const Solved solved = run_solve(words_of("circle radius=-1"));
  EXPECT_EQ(solved.status, 2);
  // Counts the printed lines, so an added "why: " line would fail; the full output is shown when
  // it does.
  EXPECT_EQ(printed_refusal(solved.err).lines, 1) << solved.err;
  // The library follows the same rule: a figure name it does not know leaves the reason empty.
  EXPECT_EQ(figurometer::solve("cirle radius=1").reason, "");
}

}  // namespace
