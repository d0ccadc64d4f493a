#include "line/conversation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "answer_lines.h"
#include "catalogue/answer.h"
#include "catalogue/quantities.h"
#include "catalogue/question.h"
#include "catalogue/shown_units.h"
#include "catalogue/typed_measure.h"
#include "menus.h"
#include "text/messages.h"

namespace line {
namespace {

using catalogue::Figure;
using catalogue::Given;

// How a conversation step ended: with an answer, one level back, or the end of the session.
enum class Step { answered, back, quit };

// What was said at a prompt.
enum class Said { line, back, quit };

constexpr std::string_view intro =
    "Figurometer, by question and answer. At any prompt, ? or help says what it takes, back\n"
    "goes back one level and q or quit ends.\n";

constexpr std::string_view main_help =
    "Type the number or letter of a figure from the list, or its name: any start of it that\n"
    "names one figure (cyl for Cylinder), in any case. q or quit ends, as does the end of the\n"
    "input (Ctrl-D). The degree converter is a command of its own: angvert ANGLE answers\n"
    "an angle in all three forms (angvert 12:20:44.16).\n";

constexpr std::string_view triangle_help =
    "Type three of the sides x, y, z and the angles A, B, C, a side among them, as name=value\n"
    "words together: x=10 z=6 A=30. Sides may carry a unit (x=2.5m); angles are decimal\n"
    "degrees (30.25), degrees, minutes and seconds (30:15:36 or 30d15m36s) or radians\n"
    "(0.5rad). Side x joins A and B, y joins A and C, z joins B and C. back returns to the\n"
    "main menu, q ends.\n";

constexpr std::string_view triangle_sides_line =
    "Side x faces angle C, side y faces angle B, side z faces angle A.\n";

// The conversation's two ends.
struct Session {
  const ReadLine& read;
  const Write& write;

  // Every line that echoes what was typed goes out with its controls shown as '?'.
  // Each line of `text` shown safely, on a line of its own.
  void say(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      shown += text::shown_safely(text.substr(at, end - at)) + "\n";
      at = end + 1;
    }
    write(shown);
  }

  // Asks at `prompt` until a line that is neither empty nor a word of the conversation's own
  // comes; `help` answers ? and help.
  Said ask(std::string_view prompt, std::string_view help, std::string& line) {
    for (;;) {
      if (!read(prompt, line)) return Said::quit;
      const std::size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos) continue;
      line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
      std::string word = line;
      for (char& c : word) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
      if (word == "?" || word == "help") {
        write(help);
      } else if (word == "q" || word == "quit") {
        return Said::quit;
      } else if (word == "back") {
        return Said::back;
      } else {
        return Said::line;
      }
    }
  }
};

// What a value of `given` may be written as.
std::string value_help(const Given& given, std::string_view label, std::string_view menu) {
  std::string forms;
  if (given.kind == catalogue::ValueKind::angle) {
    forms =
        "decimal degrees (30.25), degrees, minutes and seconds (30:15:36 or 30d15m36s) or "
        "radians (0.5rad)";
  } else if (given.kind == catalogue::ValueKind::whole) {
    forms = "a whole number (5)";
  } else {
    const auto dimension = catalogue::dimension_of(given.name);
    forms = "a number (2.5 or 1e-3)";
    if (dimension == units::Dimension::length) forms += ", with a unit if you like (2.5m, 5ft7in)";
    if (dimension == units::Dimension::area) forms += ", with a unit if you like (3m2, 10ft2)";
    if (dimension == units::Dimension::volume) forms += ", with a unit if you like (2l, 3m3)";
  }
  std::string text = std::string(label) + ": " + forms + ".\nback returns to the " +
                     std::string(menu) + ", q ends.\n";
  return text;
}

// A refusal's message, and on the next line why, where the program knows it.
std::string with_reason(std::string_view message, std::string_view reason) {
  std::string said(message);
  if (!message.empty() && !reason.empty()) said.append("\nWhy: ").append(reason);
  return said;
}

// Why a value typed for `given` is refused, or "": as the question reader would read it, then
// as its prompt would refuse it. `units` takes the unit it carries.
std::string value_refusal(const Given& given, const std::string& typed,
                          catalogue::QuestionUnits& units) {
  catalogue::QuestionUnits trial = units;
  catalogue::TypedValue value;
  std::string wrong = catalogue::type_measure(
      typed, given.kind, catalogue::dimension_of(given.name), given.room, trial, value);
  if (!wrong.empty()) return text::quoted(typed) + ": " + wrong;
  const worksheet::Refusal refused =
      given.angle != nullptr
          ? catalogue::angle_refusal(*given.angle, std::fabs(value.triple[0]),
                                     std::fabs(value.triple[1]), std::fabs(value.triple[2]))
          : catalogue::number_refusal(given, std::fabs(value.value));
  if (refused.refused()) return with_reason(refused.message, refused.reason);
  units = trial;
  return "";
}

// A question in solve's words answered; false with the refusal said when it is refused.
bool answer(Session& session, std::span<const std::string_view> words) {
  catalogue::Question question;
  std::string error = catalogue::read_question(words, question);
  catalogue::Answer answered;
  if (error.empty()) {
    catalogue::answer_question(question, answered);
    error = with_reason(answered.error, answered.reason);
  }
  catalogue::ShownUnits shown;
  if (error.empty()) error = catalogue::shown_units({}, question, shown);
  if (!error.empty()) {
    session.say(error);
    return false;
  }
  session.write("\n" + answer_lines(question, answered, shown) + "\n");
  return true;
}

// Asks for a choice's givens one at a time, each until it is taken, and answers them; data that
// admit no figure are said and asked for again.
Step run_choice(Session& session, const Figure& figure, const catalogue::Choice& choice,
                std::string_view menu) {
  for (;;) {
    catalogue::QuestionUnits units;
    std::vector<std::string> words{std::string(figure.name)};
    for (const Given* given : choice.givens) {
      const std::string label = given_label(*given);
      const std::string help = value_help(*given, label, menu);
      std::string typed;
      for (;;) {
        const Said said = session.ask(label + ": ", help, typed);
        if (said == Said::back) return Step::back;
        if (said == Said::quit) return Step::quit;
        const std::string refused = value_refusal(*given, typed, units);
        if (refused.empty()) break;
        session.say(refused);
      }
      words.push_back(std::string(given->name) + "=" + typed);
    }
    const std::vector<std::string_view> views(words.begin(), words.end());
    if (answer(session, views)) return Step::answered;
  }
}

Step run_triangle(Session& session) {
  session.write(
      "Triangle: three of the sides x, y, z and the angles A, B, C, a side among them, as\n"
      "name=value words together (x=10 z=6 A=30).\n");
  session.write(triangle_sides_line);
  std::string typed;
  std::vector<std::string_view> words;
  for (;;) {
    const Said said = session.ask("Sides and angles: ", triangle_help, typed);
    if (said == Said::back) return Step::back;
    if (said == Said::quit) return Step::quit;
    catalogue::split_words(typed, words);
    words.insert(words.begin(), catalogue::triangle_name);
    if (answer(session, words)) return Step::answered;
  }
}

Step run_figure(Session& session, const Figure& figure, std::string_view parent);

// What one entry of the menu called `menu` leads to.
Step run_entry(Session& session, const MenuEntry& entry, std::string_view menu) {
  if (entry.figure == nullptr) return run_triangle(session);
  if (entry.choice == nullptr) return run_figure(session, *entry.figure, menu);
  return run_choice(session, *entry.figure, *entry.choice, menu);
}

// A figure's menu until a choice is answered; a figure of one choice asks at once, and back
// from it returns to the menu called `parent`.
Step run_figure(Session& session, const Figure& figure, std::string_view parent) {
  const std::vector<MenuEntry> menu = figure_menu(figure);
  const std::string title = figure_title(figure);
  if (menu.size() == 1) return run_entry(session, menu.front(), parent);
  const std::string help =
      "Type the number of a choice from the list, or the start of its name (where the screens\n"
      "have the figure, 1 to 6 are its menu's F1 to F6). back returns to the " +
      std::string(parent) + ", q ends.\n";
  const std::string name = title + " menu";
  for (;;) {
    session.write(name + ", choose what you know:\n" + menu_text(menu));
    for (;;) {
      std::string typed;
      const Said said = session.ask("Choice: ", help, typed);
      if (said == Said::back) return Step::back;
      if (said == Said::quit) return Step::quit;
      std::string why;
      const MenuEntry* entry = find_entry(menu, typed, why);
      if (entry == nullptr) {
        session.say(why);
        continue;
      }
      const Step step = run_entry(session, *entry, name);
      if (step != Step::back) return step;
      break;  // the menu again
    }
  }
}

}  // namespace

void converse(const ReadLine& read, const Write& write) {
  Session session{read, write};
  const std::vector<MenuEntry> menu = main_menu();
  session.write(intro);
  for (;;) {
    session.write("Main menu, choose a figure:\n" + menu_text(menu));
    for (;;) {
      std::string typed;
      const Said said = session.ask("Figure: ", main_help, typed);
      if (said == Said::quit) return;
      if (said == Said::back) {
        session.write("This is the main menu; q ends.\n");
        continue;
      }
      std::string why;
      const MenuEntry* entry = find_entry(menu, typed, why);
      if (entry == nullptr) {
        session.say(why);
        continue;
      }
      if (run_entry(session, *entry, "main menu") == Step::quit) return;
      break;  // the main menu again
    }
  }
}

ReadLine plain_reader(std::FILE* in, const Write& write) {
  return [in, write](std::string_view prompt, std::string& line) {
    write(prompt);
    line.clear();
    int c = 0;
    while ((c = std::fgetc(in)) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF && line.empty()) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    write("\n");
    return true;
  };
}

}  // namespace line
