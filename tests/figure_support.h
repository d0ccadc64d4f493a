// Helpers shared by the figure tests: the rows of a result sheet and which choice of a figure
// menu one poll takes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "figures/figure_menu.h"
#include "screen_harness.h"

namespace testing_support {

// A sheet's rows: an empty row, the title, then each line after an empty row.
inline std::vector<std::string> sheet(const std::string& title,
                                      const std::vector<std::string>& lines) {
  std::vector<std::string> rows = {"", title};
  for (const std::string& line : lines) {
    rows.push_back("");
    rows.push_back(line);
  }
  return rows;
}

// One poll's key and mouse sample, and the index of the choice it should take (-1: none).
struct PollCase {
  const char* name;
  std::string key;
  int buttons, column, row;
  int expected;
};

inline void PrintTo(const PollCase& c, std::ostream* os) {
  *os << c.name;
}

// The index in the menu's table of the choice the poll takes, -1 for none.
inline long choice_taken(const figures::FigureMenu& menu, const PollCase& c) {
  const entry::Choice* choice =
      entry::choice_for(menu.choices, {c.key, c.buttons, c.column, c.row});
  return choice ? choice - menu.choices.data() : -1;
}

// For menus whose every choice hides the pointer, a key choice included: each of `menus` takes
// the choice the case expects.
inline void expect_poll_takes(std::initializer_list<const figures::FigureMenu*> menus,
                              const PollCase& c) {
  for (const figures::FigureMenu* menu : menus) {
    const long taken = choice_taken(*menu, c);
    EXPECT_EQ(taken, c.expected);
    if (taken >= 0) {
      EXPECT_TRUE(menu->choices[static_cast<std::size_t>(taken)].key_hides_pointer);
    }
  }
}

// One poll's key and mouse sample, and the key of the choice it should take ("" for none).
struct PickCase {
  const char* name;
  std::string key;
  int buttons, column, row;
  std::string chosen;
};

inline void PrintTo(const PickCase& c, std::ostream* os) {
  *os << c.name;
}

// The key of the choice the poll takes, "" for none.
inline std::string key_taken(const figures::FigureMenu& menu, const PickCase& c) {
  const entry::Choice* choice =
      entry::choice_for(menu.choices, {c.key, c.buttons, c.column, c.row});
  return choice ? choice->key : std::string();
}

using Answers = std::vector<std::pair<std::string, std::string>>;  // question, what is typed

// Runs a figure without a menu, answering its prompts in turn (each answer ended by Enter) and
// acknowledging its sheet. One frame per prompt shows that prompt's question; the last frame
// shows `sheet`, with no empty line after it; the acknowledgement returns to the caller.
inline void expect_prompts_then_sheet(void (*solve)(), const Answers& answers,
                                      const std::vector<std::string>& sheet) {
  std::vector<ScriptStep> script;
  for (const auto& [question, typed] : answers) script.push_back(keys(typed + "\r"));
  script.push_back(key("x"));
  const ScriptRun run = run_script(solve, script);
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), answers.size() + 1);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_TRUE(run.frame(i).row_text(5).starts_with(answers[i].first)) << "prompt " << i;
  }
  const Frame& shown = run.last();
  EXPECT_TRUE(rows_are(shown, 1, sheet));
  EXPECT_EQ(shown.screen.row, static_cast<int>(sheet.size()) + 1);
}

}  // namespace testing_support
