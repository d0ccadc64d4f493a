#include "menus.h"

#include <algorithm>
#include <optional>

#include "text/messages.h"

namespace line {
namespace {

using catalogue::Figure;
using catalogue::Shape;

// Where the screens show a figure: its key on the main menu and its name there, or the menu of
// another figure it is a choice of (a sector, from the circle's), at its choice's slot.
struct Home {
  Shape shape;
  std::string_view key;  // "" for none
  std::string_view title;
  std::optional<Shape> within = std::nullopt;
};

constexpr Home homes[] = {
    {Shape::circle, "2", "Circle"},
    {Shape::rectangle, "3", "Rectangle"},
    {Shape::trapezoid, "4", "Trapezoid"},
    {Shape::ellipse, "5", "Ellipse"},
    {Shape::cube, "6", "Cube"},
    {Shape::box, "7", "Rectangular box"},
    {Shape::cylinder, "8", "Cylinder"},
    {Shape::cone, "9", "Cone"},
    {Shape::sphere, "0", "Sphere"},
    {Shape::polygon, "R", "Regular polygon"},
    {Shape::sector, "", "Sector", Shape::circle},
    {Shape::annulus, "", "Sector of an annulus", Shape::circle},
};

// Numbers on the main menu start after the keys 1 to 9 and 0.
constexpr int first_free_number = 10;

const Home* home_of(const Figure& figure) {
  for (const Home& home : homes) {
    if (home.shape == figure.shape) return &home;
  }
  return nullptr;
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

std::string capitalized(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

// The figure's menu choices, in slot order: one without a menu asks at once.
std::vector<const catalogue::Choice*> menu_choices(const Figure& figure) {
  std::vector<const catalogue::Choice*> choices;
  for (const catalogue::Choice& choice : figure.choices) {
    if (!choice.derived()) choices.push_back(&choice);
  }
  std::stable_sort(choices.begin(), choices.end(),
                   [](const auto* a, const auto* b) { return a->slot < b->slot; });
  return choices;
}

// "Length and width", "Volume, length and width".
std::string choice_title(const catalogue::Choice& choice) {
  std::string title;
  for (std::size_t i = 0; i < choice.givens.size(); ++i) {
    const std::string label = given_label(*choice.givens[i]);
    if (i == 0) {
      title = label;
    } else {
      title += (i + 1 == choice.givens.size() ? " and " : ", ") + lowered(label);
    }
  }
  return title;
}

// The names an entry is chosen by besides its key, lowercase.
std::vector<std::string> names_of(const MenuEntry& entry) {
  std::vector<std::string> names{lowered(entry.title)};
  if (entry.figure != nullptr && entry.choice == nullptr) {
    names.push_back(lowered(entry.figure->name));
  }
  return names;
}

// "Circle", "Circle or Cube", "Circle, Cube or Cone".
std::string either(const std::vector<const MenuEntry*>& entries) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == entries.size() ? " or " : ", ") + entries[i]->title;
  }
  return text;
}

}  // namespace

std::string figure_title(const Figure& figure) {
  if (const Home* home = home_of(figure)) return std::string(home->title);
  std::string title = capitalized(figure.name);
  std::replace_if(
      title.begin(), title.end(), [](char c) { return c == '-' || c == '_'; }, ' ');
  return title;
}

std::string given_label(const catalogue::Given& given) {
  std::string_view question = given.question;
  if (question.empty()) {
    if (given.kind == catalogue::ValueKind::angle) return "Angle";
    // A name only solve takes, in words: "major_radius" is "Major radius", "radius1" "Radius 1".
    std::string words;
    for (const char c : given.name) {
      if (c == '_') {
        words += ' ';
        continue;
      }
      if (c >= '0' && c <= '9' && !words.empty() && words.back() >= 'a') words += ' ';
      words += c;
    }
    return capitalized(words);
  }
  // "║ Enter Radius: " without its frame, its verb and its colon.
  constexpr std::string_view verb = "Enter ";
  if (const std::size_t at = question.find(verb); at != std::string_view::npos) {
    question.remove_prefix(at + verb.size());
  }
  while (!question.empty() && (question.back() == ' ' || question.back() == ':')) {
    question.remove_suffix(1);
  }
  return std::string(question);
}

std::vector<MenuEntry> main_menu() {
  std::vector<MenuEntry> menu{{"1", "Triangle"}};
  const auto table = catalogue::figure_table();
  for (const Figure& figure : table) {
    const Home* home = home_of(figure);
    if (home != nullptr && !home->key.empty())
      menu.push_back({std::string(home->key), figure_title(figure), &figure});
  }
  // The keys in the order of the screen's two columns: 1 to 7, then 8, 9, 0 and R.
  int number = first_free_number;
  for (const Figure& figure : table) {
    const Home* home = home_of(figure);
    if (home == nullptr || home->key.empty()) {
      menu.push_back({std::to_string(number++), figure_title(figure), &figure});
    }
  }
  return menu;
}

std::vector<MenuEntry> figure_menu(const Figure& figure) {
  std::vector<MenuEntry> menu;
  const std::vector<const catalogue::Choice*> choices = menu_choices(figure);
  // With one menu choice the screens ask at once: it is the first of the list.
  const bool numbered_by_slot = choices.size() > 1;
  int last = 0;
  for (const catalogue::Choice* choice : choices) {
    const int key = numbered_by_slot ? choice->slot : last + 1;
    menu.push_back({std::to_string(key), choice_title(*choice), &figure, choice});
    last = std::max(last, key);
  }
  // The figures the screens offer from this figure's menu, at their choices' slots.
  for (const Figure& other : catalogue::figure_table()) {
    const Home* home = home_of(other);
    if (home == nullptr || home->within != figure.shape) continue;
    const int slot = menu_choices(other).front()->slot;
    menu.push_back({std::to_string(slot), figure_title(other), &other});
    last = std::max(last, slot);
  }
  for (const catalogue::Choice& choice : figure.choices) {
    if (choice.derived())
      menu.push_back({std::to_string(++last), choice_title(choice), &figure, &choice});
  }
  return menu;
}

std::string menu_text(std::span<const MenuEntry> menu) {
  std::string text;
  for (const MenuEntry& entry : menu) text += entry.key + " " + entry.title + "\n";
  return text;
}

const MenuEntry* find_entry(std::span<const MenuEntry> menu, std::string_view typed,
                            std::string& why) {
  const std::string wanted = lowered(typed);
  for (const MenuEntry& entry : menu) {
    if (lowered(entry.key) == wanted) return &entry;
  }
  std::vector<const MenuEntry*> starting;
  for (const MenuEntry& entry : menu) {
    for (const std::string& name : names_of(entry)) {
      if (name == wanted) return &entry;
      if (name.starts_with(wanted)) {
        starting.push_back(&entry);
        break;
      }
    }
  }
  if (starting.size() == 1) return starting.front();
  if (starting.empty()) {
    why = "Nothing here is called " + text::quoted(typed) +
          ": type a number or a letter from the list, or ? for help.";
  } else {
    why = text::quoted(typed) + " could be " + either(starting) + ": type more of the name.";
  }
  return nullptr;
}

}  // namespace line
