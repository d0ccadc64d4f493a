// Helpers shared by the figure tests: the rows of a result sheet, which label of a figure menu
// one poll takes, and a figure run without a menu.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "poll_case.h"
#include "screen_harness.h"
#include "screens/figure_menu.h"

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

// The label of the choice a pass of `menu` takes on the case's sample: "Esc", "F1" to "F6", or
// "none".
inline std::string label_taken(const screens::FigureMenu& menu, const PollCase& c) {
  const dialogs::Choice* choice = dialogs::choice_for(menu.choices, c.sample());
  if (choice == nullptr) return "none";
  if (choice->key == console::keys::esc) return "Esc";
  return "F" + std::to_string(choice->key.back() - console::keys::f1.back() + 1);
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
