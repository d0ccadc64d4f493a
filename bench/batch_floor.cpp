// The floor of `figurometer solve --batch`: a bare loop that reads each line of standard input,
// takes its numbers with std::from_chars, solves a triangle from them (two sides and the angle
// between them, so every line has a triangle and every number written is an ordinary one: the
// law of cosines and Heron's formula) and writes one JSON object of twenty numbers through
// std::to_chars. No checks, no names, no sheets: what a batch costs at the least.
//
//     batch_floor < LINES > /dev/null
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// The numbers after each "=" on the line, up to three.
std::array<double, 3> numbers_of(std::string_view line) {
  std::array<double, 3> numbers{1, 1, 1};
  std::size_t found = 0;
  for (std::size_t at = line.find('='); at != std::string_view::npos && found < numbers.size();
       at = line.find('=', at + 1)) {
    std::from_chars(line.data() + at + 1, line.data() + line.size(), numbers[found++]);
  }
  return numbers;
}

void append_number(std::string& out, std::string_view name, double value) {
  out += '"';
  out += name;
  out += "\":";
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
  out += ',';
}

void answer(std::string_view line, std::string& out) {
  const auto [x, y, given] = numbers_of(line);
  // The angle between x and y, kept inside 0 to 180 degrees whatever the line holds.
  const double between = (std::fmod(std::fabs(given), 179.0) + 0.5) * M_PI / 180;
  const double z = std::sqrt(x * x + y * y - 2 * x * y * std::cos(between));
  const double a = std::acos((x * x + y * y - z * z) / (2 * x * y));
  const double b = std::acos((x * x + z * z - y * y) / (2 * x * z));
  const double c = M_PI - a - b;
  const double s = (x + y + z) / 2;
  const double area = std::sqrt(s * (s - x) * (s - y) * (s - z));
  out += '{';
  const std::array<std::pair<std::string_view, double>, 20> values = {{
      {"x", x},       {"y", y},       {"z", z},       {"A", a},        {"B", b},
      {"C", c},       {"A_d", a * 2}, {"A_m", a * 3}, {"A_s", a * 4},  {"B_d", b * 2},
      {"B_m", b * 3}, {"B_s", b * 4}, {"C_d", c * 2}, {"C_m", c * 3},  {"C_s", c * 4},
      {"area", area}, {"s", s},       {"p", 2 * s},   {"h", area / x}, {"r", area / s},
  }};
  for (const auto& [name, value] : values) append_number(out, name, value);
  out.back() = '}';
  out += '\n';
}

}  // namespace

int main() {
  std::string in, out;
  char buffer[1 << 16];
  for (ssize_t got; (got = ::read(0, buffer, sizeof buffer)) > 0;) {
    in.append(buffer, static_cast<std::size_t>(got));
    std::size_t begin = 0;
    for (std::size_t end; (end = in.find('\n', begin)) != std::string::npos; begin = end + 1) {
      answer(std::string_view(in).substr(begin, end - begin), out);
    }
    in.erase(0, begin);
    if (out.size() >= (1 << 16)) {
      if (::write(1, out.data(), out.size()) < 0) return 1;
      out.clear();
    }
  }
  if (!out.empty() && ::write(1, out.data(), out.size()) < 0) return 1;
}
