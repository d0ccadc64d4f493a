// The rooms the catalogue writes for its givens (how many characters `solve` lets a typed value
// have) against the rooms of the screens that ask for them: every prompt, the central angle's
// three parts, the triangle's side and angle dialogs. Each screen room is measured by typing
// far more digits than fit and counting the ones the editor took.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "catalogue/figures.h"
#include "catalogue/givens.h"
#include "dialogs/angle_entry.h"
#include "dialogs/prompts.h"
#include "screen_harness.h"
#include "screens/dialogs.h"

namespace {

using namespace testing_support;

// More than any row holds.
const std::string overlong(100, '7');

// How many of the typed 7s the editor took: the 7s on `row` once `procedure` has read
// `before` and then the overlong digits. No question or label holds a 7.
std::size_t typed_digits(const std::function<void()>& procedure, const std::string& before,
                         int row) {
  fresh_worksheet();
  const ScriptRun run = run_script(procedure, {keys(before + overlong)});
  const std::string shown = run.last().row_text(row);
  return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '7'));
}

// What finishes the parts of a triple before part `part`: degrees, then minutes, of 1.
std::string parts_before(int part) {
  std::string typed;
  for (int i = 0; i < part; ++i) typed += "1\r";
  return typed;
}

// Every given of the table, once.
std::set<const catalogue::Given*> every_given() {
  std::set<const catalogue::Given*> givens;
  for (const catalogue::Figure& figure : catalogue::figure_table()) {
    for (const catalogue::Choice& choice : figure.choices) {
      givens.insert(choice.givens.begin(), choice.givens.end());
    }
  }
  return givens;
}

TEST(GivenRoom, EveryPromptedGivenHasThePromptsRoom) {
  int prompted = 0;
  for (const catalogue::Given* given : every_given()) {
    if (given->question.empty()) continue;
    ++prompted;
    SCOPED_TRACE(std::string(given->name) + " at " + std::string(given->question));
    // The prompt's box has its top line on row 4, the question on row 5.
    EXPECT_EQ(typed_digits([given] { dialogs::run_prompt(*given); }, "", 5), given->room);
  }
  EXPECT_GT(prompted, 0);
}

// A figure no screen shows asks nothing: its numbers all have the roomiest prompt's room, the
// area's (an angle's parts have the angle entry's rooms, as every angle's).
TEST(GivenRoom, EveryMenuGivenIsAskedByAPromptOrAnAngleEntry) {
  const std::size_t roomiest = catalogue::area.room;
  for (const catalogue::Figure& figure : catalogue::figure_table()) {
    for (const catalogue::Choice& choice : figure.choices) {
      if (choice.derived() && !figure.solve_only) continue;
      for (const catalogue::Given* given : choice.givens) {
        SCOPED_TRACE(std::string(figure.name) + " " + std::string(given->name));
        if (figure.solve_only) {
          EXPECT_TRUE(given->question.empty());
          if (given->angle == nullptr) {
            EXPECT_EQ(given->room, roomiest);
          }
        } else {
          EXPECT_TRUE(given->angle != nullptr || !given->question.empty());
        }
      }
    }
  }
}

TEST(GivenRoom, AngleEntriesGiveEachPartItsRoom) {
  int angles = 0;
  for (const catalogue::Given* given : every_given()) {
    if (given->angle == nullptr) continue;
    ++angles;
    for (int part = 0; part < 3; ++part) {
      SCOPED_TRACE(std::string(given->name) + " part " + std::to_string(part));
      // The triple is typed on row 6, under the question.
      EXPECT_EQ(
          typed_digits([given] { dialogs::enter_central_angle(*given); }, parts_before(part), 6),
          catalogue::angle_part_rooms[part]);
    }
  }
  EXPECT_GT(angles, 0);
  // The triangle's angle dialog types its triple on row 19.
  for (int part = 0; part < 3; ++part) {
    SCOPED_TRACE("triangle angle part " + std::to_string(part));
    EXPECT_EQ(typed_digits(screens::enter_angle_a, parts_before(part), 19),
              catalogue::angle_part_rooms[part]);
  }
}

TEST(GivenRoom, TriangleSideDialogHasTheSidesRoom) {
  // The side dialog's question is on row 20.
  for (void (*dialog)() : {screens::enter_side_x, screens::enter_side_y, screens::enter_side_z}) {
    EXPECT_EQ(typed_digits(dialog, "", 20), catalogue::triangle_side_room);
  }
  EXPECT_EQ(static_cast<std::size_t>(screens::side_room()), catalogue::triangle_side_room);
}

}  // namespace
