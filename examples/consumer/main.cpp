// Answers questions in `figurometer solve --batch`'s line format, one line for each: the
// solutions separated by " | ", each as NAME=VALUE pairs of its quantities (values in the
// shortest form that reads back as the same double), then NAME=WORD pairs of its words (a
// triangle's kinds), or "error: MESSAGE". Blank lines and lines starting with '#' ask nothing,
// as in a batch.
#include <charconv>
#include <iostream>
#include <string>

#include <figurometer/geometry.h>

namespace {

std::string shortest(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string answer_line(const figurometer::Answer& answer) {
  if (!answer.solved()) return "error: " + answer.error;
  std::string line;
  for (const figurometer::Solution& solution : answer.solutions) {
    if (!line.empty()) line += " | ";
    bool first = true;
    for (const figurometer::Quantity& q : solution.quantities) {
      line += (first ? "" : " ") + q.name + "=" + shortest(q.value);
      first = false;
    }
    for (const figurometer::TextQuantity& t : solution.texts) {
      line += (first ? "" : " ") + t.name + "=" + t.text;
      first = false;
    }
  }
  return line;
}

bool asks_nothing(const std::string& line) {
  const auto start = line.find_first_not_of(" \t\r");
  return start == std::string::npos || line[start] == '#';
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (asks_nothing(line)) continue;
    std::cout << answer_line(figurometer::solve(line)) << '\n';
  }
  return std::cout ? 0 : 1;
}
