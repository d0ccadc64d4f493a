// The line mode's conversation driven through its plain reader, as a pipe drives it: every
// question of the batch file asked by menus and prompts and answered with solve's digits, and
// the ways about (help, back, refusals asked again, quit, the end of the input).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "catalogue/question.h"
#include "line/conversation.h"
#include "solve_support.h"

namespace {

using testing_support::run_solve;
using testing_support::words_of;

// The whole output of a conversation fed `input`.
std::string converse_with(const std::string& input) {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  std::string out;
  const line::Write write = [&out](std::string_view text) { out += text; };
  line::converse(line::plain_reader(in, write), write);
  std::fclose(in);
  return out;
}

// The decimal numbers of `text`, in order.
std::vector<std::string> decimals(const std::string& text) {
  static const std::regex decimal(R"(\d+\.\d+)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), decimal);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

// The answer before the main menu that came back: after the last prompt's line and the empty
// line that follows it.
std::string last_answer(const std::string& out) {
  const std::size_t to = out.rfind("Main menu");
  const std::size_t from = out.rfind(": \n\n", to);
  if (to == std::string::npos || from == std::string::npos) return "";
  return out.substr(from + 4, to - from - 4);
}

// The key of a figure's menu that chooses `choice`: its function key's number where the figure
// has a menu of several, 1 where the screens ask at once, and the choices only solve takes
// numbered on after the last (after 6 in the circle's, which offers the sector and annulus).
std::string choice_key(const catalogue::Figure& figure, const catalogue::Choice& choice) {
  int menu_choices = 0, last = 0;
  for (const catalogue::Choice& c : figure.choices) {
    if (c.derived()) continue;
    ++menu_choices;
    last = std::max(last, c.slot);
  }
  if (menu_choices == 1) last = 1;
  if (figure.shape == catalogue::Shape::circle) last = 6;
  if (!choice.derived()) return std::to_string(menu_choices == 1 ? 1 : choice.slot);
  for (const catalogue::Choice& c : figure.choices) {
    if (c.derived()) ++last;
    if (&c == &choice) break;
  }
  return std::to_string(last);
}

// The lines that ask `words` (a question in solve's words) through the menus and prompts.
std::string asked(const std::vector<std::string>& words) {
  std::vector<std::string_view> views(words.begin(), words.end());
  catalogue::Question question;
  EXPECT_EQ(catalogue::read_question(views, question), "") << words[0];
  if (question.figure == nullptr) {
    std::string line = "triangle\n";
    for (std::size_t i = 1; i < words.size(); ++i) line += words[i] + " ";
    return line + "\n";
  }
  std::string input = words[0] + "\n";
  const catalogue::Figure& figure = *question.figure;
  if (figure.choices.size() > 1) input += choice_key(figure, *question.choice) + "\n";
  for (const catalogue::Given* given : question.choice->givens) {
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (words[i].starts_with(std::string(given->name) + "=")) {
        input += words[i].substr(given->name.size() + 1) + "\n";
      }
    }
  }
  return input;
}

TEST(LineMode, AnswersEveryQuestionOfTheBatchWithSolvesDigits) {
  std::ifstream batch(FIGUROMETER_TEST_DATA "/every_figure_batch.txt");
  int asked_questions = 0;
  for (std::string text; std::getline(batch, text);) {
    if (text.empty() || text[0] == '#') continue;
    const std::vector<std::string> words = words_of(text);
    std::vector<std::string> args(words);
    const testing_support::Solved solved = run_solve(args);
    const std::string out = converse_with(asked(words));
    SCOPED_TRACE(text + "\n" + out);
    ++asked_questions;
    if (solved.status != 0) {
      // The refusal said as solve says it, and the question asked again.
      // (Its message line; the reason after it is solve's own.)
      const std::string message = testing_support::printed_refusal(solved.err)
                                      .message.substr(std::string("figurometer: ").size());
      EXPECT_NE(out.find(message), std::string::npos);
      continue;
    }
    const bool triangle = words[0] == "triangle";
    const std::string answer = last_answer(out);
    std::vector<std::string> expected = decimals(solved.out), shown = decimals(answer);
    ASSERT_FALSE(shown.empty());
    if (triangle) {
      // Two triangles are shown one block after the other, solve's sheet side by side; a value
      // the two share is shown in both blocks and once on solve's sheet.
      if (answer.find("Triangle 2") == std::string::npos) {
        EXPECT_EQ(shown, expected);
      } else {
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(shown, expected);
      }
    } else {
      EXPECT_EQ(shown, expected);
    }
  }
  EXPECT_GT(asked_questions, 0);
}

}  // namespace

namespace {

// Whether `text` holds an escape, or a character of the box-drawing or block ranges
// (U+2500 to U+259F: E2 94 80 to E2 96 9F in UTF-8).
bool clean(const std::string& text) {
  if (text.find('\x1b') != std::string::npos) return false;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]),
               b1 = static_cast<unsigned char>(text[i + 1]);
    if (b0 == 0xE2 && b1 >= 0x94 && b1 <= 0x96) return false;
  }
  return true;
}

std::size_t count_of(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

TEST(LineMode, ChoosesAFigureByKeyOrAnyUnambiguousStartOfItsName) {
  struct Case {
    const char* typed;
    const char* shown;  // the line that shows it was chosen, or the refusal
  };
  const Case cases[] = {
      {"2", "Circle menu, choose what you know:"},
      {"CIR", "Circle menu, choose what you know:"},
      {"r", "Regular polygon menu"},    // the key R before the names that start with r
      {"rectangle", "Rectangle menu"},  // a whole name before the start of Rectangular box
      {"rectangular", "Rectangular box menu"},
      {"box", "Rectangular box menu"},  // solve's name for it
      {"cyl", "Cylinder menu"},
      {"1", "Side x faces angle C"},
      {"c", "'c' could be Circle, Cube, Cylinder, Cone"},  // and any other figure's c...
      {"sec", "'sec' could be Sector or Sector of an annulus: type more of the name."},
      {"SECTOR", "Sector menu"},
      {"hexagon", "Nothing here is called 'hexagon'"},
  };
  for (const Case& c : cases) {
    const std::string out = converse_with(std::string(c.typed) + "\n");
    EXPECT_NE(out.find(c.shown), std::string::npos) << c.typed << "\n" << out;
  }
}

TEST(LineMode, ListsTheFiguresChoicesByFunctionKeyThenSolvesOwn) {
  const std::string out = converse_with("3\n");
  EXPECT_NE(out.find("Rectangle menu, choose what you know:\n"
                     "1 Length and width\n2 Length and diagonal\n3 Length and area\n"
                     "4 Width and diagonal\n5 Width and area\n6 Diagonal and area\n"
                     "7 Perimeter and length\n"),
            std::string::npos)
      << out;
  // The circle's menu offers the sector and the annulus sector at F5 and F6, as the screen's.
  const std::string circle = converse_with("2\n5\n");
  EXPECT_NE(circle.find("5 Sector\n6 Sector of an annulus\n"), std::string::npos) << circle;
  EXPECT_NE(circle.find("Sector menu, choose what you know:\n1 Radius and angle\n"),
            std::string::npos)
      << circle;
}

TEST(LineMode, RefusesAValueOnItsOwnLineAndAsksAgain) {
  struct Case {
    const char* input;
    const char* refusal;
    const char* prompt;
  };
  const Case cases[] = {
      {"2\n2\n0\n", "Radius cannot be zero!\nWhy: radius is 0: it must be more than 0\n",
       "Radius: "},
      {"2\n2\nabc\n", "'abc': not a number the screens take", "Radius: "},
      {"2\n2\n2l\n", "'2l': 'l' is a unit of volume; a length takes", "Radius: "},
      {"2\n5\n1\n2\n30:75\n", "Angle angle error!\n", "Angle: "},
      {"R\n1\n2\n", "Number of Sides must be greater than 2!\n", "Number of Sides: "},
  };
  for (const Case& c : cases) {
    const std::string out = converse_with(c.input);
    const std::string refusal = "\n" + std::string(c.refusal);
    const std::size_t at = out.find(refusal);
    ASSERT_NE(at, std::string::npos) << out;
    // Asked once, refused, asked again.
    EXPECT_EQ(count_of(out, std::string("\n") + c.prompt), 2u) << out;
    EXPECT_LT(at, out.rfind(c.prompt)) << out;
  }
  // Data that admit no figure are said after the last value with why, and the values asked
  // again.
  const std::string out = converse_with("3\n7\n2\n4\n");
  EXPECT_NE(out.find("Length: \nError in Data\nWhy: no rectangle: perimeter = 2 is less than "
                     "2·length = 8\nPerimeter: "),
            std::string::npos)
      << out;
}

TEST(LineMode, TakesEveryValueFormSolveTakes) {
  // Units (the answer in the first unit typed), degrees, minutes and seconds, decimal degrees.
  const std::string units = converse_with("2\n2\n2cm\n");
  EXPECT_NE(units.find("Radius: 2.0000 cm\nDiameter: 4.0000 cm\nArea: 12.5664 cm2\n"),
            std::string::npos)
      << units;
  const std::string litres = converse_with("6\n2\n2l\n");
  EXPECT_NE(litres.find("Volume: 2.0000 l\n"), std::string::npos) << litres;
  const std::string triple = converse_with("sector\n1\n2\n30:15:36\n");
  const std::string decimal = converse_with("sector\n1\n2\n30.26\n");
  EXPECT_NE(triple.find("Central Angle: 30 deg 15 min 36.0000 sec\n"), std::string::npos) << triple;
  EXPECT_NE(decimal.find("Central Angle: 30 deg 15 min 36.0000 sec\n"), std::string::npos)
      << decimal;
}

TEST(LineMode, HelpBackAndQuitAtAnyPrompt) {
  // ? and help say what is taken there; the prompt comes again.
  const std::string help = converse_with("?\n2\nhelp\n2\n?\n");
  EXPECT_NE(help.find("Figure: \nType the number or letter of a figure"), std::string::npos);
  EXPECT_NE(help.find("Choice: \nType the number of a choice"), std::string::npos);
  EXPECT_NE(help.find("Radius: \nRadius: a number (2.5 or 1e-3)"), std::string::npos) << help;
  // back: from a prompt to the figure's menu, from there to the main menu.
  const std::string back = converse_with("2\n2\nback\nback\n");
  EXPECT_NE(back.find("Radius: \nCircle menu, choose what you know:"), std::string::npos) << back;
  EXPECT_EQ(count_of(back, "Main menu, choose a figure:"), 2u) << back;
  // q ends at once, whatever follows; so does QUIT in capitals at a prompt.
  for (const char* input : {"q\n2\n", "2\n2\nQUIT\n2\n"}) {
    const std::string out = converse_with(input);
    EXPECT_TRUE(out.ends_with(": \n")) << out;
    EXPECT_EQ(out.find("Circle\nRadius:"), std::string::npos) << out;
  }
  // After an answer the main menu comes back; the end of the input ends the conversation.
  const std::string answered = converse_with("2\n2\n2\n");
  EXPECT_EQ(count_of(answered, "Main menu, choose a figure:"), 2u);
  EXPECT_TRUE(answered.ends_with("Figure: ")) << answered;
}

TEST(LineMode, WritesPlainLinesOnly) {
  // A whole session: every menu, the triangle's two solutions, a refusal, help and back.
  const std::string out = converse_with(
      "?\n2\n2\n0\n2\n3\n1\n4\n3\n1\nx=10 z=6 A=30\nR\n1\n5\n2\n2\n6\n5\n3\n200:30:15\n"
      "7\n1\n1\n2\n3\n2\n2\nback\nback\n\x1b[31m\n");
  for (const char* answer :
       {"Circumference: 12.5664", "Diagonal: 5.0000", "Triangle 2\n", "Perimeter: 10.0000",
        "Arc Length Two:", "Volume: 6.0000", "Nothing here is called '?[31m'"}) {
    EXPECT_NE(out.find(answer), std::string::npos) << answer << "\n" << out;
  }
  EXPECT_TRUE(clean(out)) << out;
  // Nothing aligned by runs of blanks.
  EXPECT_EQ(out.find("  "), std::string::npos) << out;
}

}  // namespace
