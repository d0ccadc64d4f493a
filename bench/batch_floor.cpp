// The floor of `figurometer solve --batch`: a bare loop that reads each line of standard input,
// takes its numbers with std::from_chars, does the arithmetic of the figure the line names and
// writes one JSON object of the numbers through std::to_chars. No checks, no refusals, no
// sheets: what a batch costs at the least.
//
//     batch_floor < TRIANGLE_LINES > /dev/null
//     batch_floor --figures < FIGURE_LINES > /dev/null
//
// Triangle lines are all solved as two sides and the angle between them (the law of cosines and
// Heron's formula: twenty numbers, then the full solution's fourteen and its two words), so every
// number written is an ordinary one. With --figures each line's first word names a circle,
// rectangle, cone, sector, polygon, sphere, box or annulus, and the object holds that figure's
// givens and as many results as `solve` writes for it, so each batch is measured beside a floor
// run on the same lines.
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using Numbers = std::array<double, 3>;

// The numbers after each "=" on the line, up to three; an angle's ":minutes:seconds" are folded
// into its degrees.
Numbers numbers_of(std::string_view line) {
  Numbers numbers{1, 1, 1};
  const char* const end = line.data() + line.size();
  std::size_t found = 0;
  for (std::size_t at = line.find('='); at != std::string_view::npos && found < numbers.size();
       at = line.find('=', at + 1)) {
    double& value = numbers[found++];
    const char* next = std::from_chars(line.data() + at + 1, end, value).ptr;
    for (double unit = 60; next != end && *next == ':'; unit *= 60) {
      double part = 0;
      next = std::from_chars(next + 1, end, part).ptr;
      value += part / unit;
    }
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

void append_word(std::string& out, std::string_view name, std::string_view word) {
  out += '"';
  out += name;
  out += "\":\"";
  out += word;
  out += "\",";
}

// An angle in degrees with its degrees, minutes and seconds, as `solve` writes angles.
void append_angle(std::string& out, std::string_view name, double degrees) {
  append_number(out, name, degrees);
  const double whole = std::floor(degrees);
  const double minutes = (degrees - whole) * 60;
  append_number(out, "d", whole);
  append_number(out, "m", std::floor(minutes));
  append_number(out, "s", (minutes - std::floor(minutes)) * 60);
}

constexpr double degrees_per_radian = 180 / M_PI;

void triangle(const Numbers& given, std::string& out) {
  const auto [x, y, angle] = given;
  // The angle between x and y, kept inside 0 to 180 degrees whatever the line holds.
  const double between = (std::fmod(std::fabs(angle), 179.0) + 0.5) / degrees_per_radian;
  const double z = std::sqrt(x * x + y * y - 2 * x * y * std::cos(between));
  const double a = std::acos((x * x + y * y - z * z) / (2 * x * y));
  const double b = std::acos((x * x + z * z - y * y) / (2 * x * z));
  const double c = M_PI - a - b;
  const double s = (x + y + z) / 2;
  const double area = std::sqrt(s * (s - x) * (s - y) * (s - z));
  const std::array<std::pair<std::string_view, double>, 20> values = {{
      {"x", x},       {"y", y},       {"z", z},       {"A", a},        {"B", b},
      {"C", c},       {"A_d", a * 2}, {"A_m", a * 3}, {"A_s", a * 4},  {"B_d", b * 2},
      {"B_m", b * 3}, {"B_s", b * 4}, {"C_d", c * 2}, {"C_m", c * 3},  {"C_s", c * 4},
      {"area", area}, {"s", s},       {"p", 2 * s},   {"h", area / x}, {"r", area / s},
  }};
  for (const auto& [name, value] : values) append_number(out, name, value);
  // The full solution, as `solve` writes it after the sheet's quantities: altitudes, medians,
  // bisectors, the two radii, the angles in radians and the two kinds.
  const double r = 2 * area / (x + y + z), big_r = z / (2 * std::sin(c));
  const std::array<std::pair<std::string_view, double>, 14> full = {{
      {"altitude_x", 2 * area / x},
      {"altitude_y", 2 * area / y},
      {"altitude_z", 2 * area / z},
      {"median_x", std::sqrt(2 * y * y + 2 * z * z - x * x) / 2},
      {"median_y", std::sqrt(2 * x * x + 2 * z * z - y * y) / 2},
      {"median_z", std::sqrt(2 * x * x + 2 * y * y - z * z) / 2},
      {"bisector_A", 2 * x * y * std::cos(a / 2) / (x + y)},
      {"bisector_B", 2 * x * z * std::cos(b / 2) / (x + z)},
      {"bisector_C", 2 * y * z * std::cos(c / 2) / (y + z)},
      {"inradius", r},
      {"circumradius", big_r},
      {"A_rad", a},
      {"B_rad", b},
      {"C_rad", c},
  }};
  for (const auto& [name, value] : full) append_number(out, name, value);
  const double largest = std::fmax(a, std::fmax(b, c));
  append_word(out, "kind", largest > M_PI / 2 ? "obtuse" : "acute");
  append_word(out, "sides_kind", x == y || y == z || x == z ? "isosceles" : "scalene");
}

// Each figure's arithmetic, on its givens in the order the generated lines give them; the
// givens are written first, as `solve` echoes them.
void circle(const Numbers& n, std::string& out) {
  const double r = n[0];
  append_number(out, "radius", r);
  append_number(out, "radius", r);
  append_number(out, "diameter", 2 * r);
  append_number(out, "area", M_PI * r * r);
  append_number(out, "circumference", 2 * M_PI * r);
}

void rectangle(const Numbers& n, std::string& out) {
  const double area = n[0], diagonal = n[1];
  const double sum = std::sqrt(diagonal * diagonal + 2 * area);
  const double difference = std::sqrt(std::fabs(diagonal * diagonal - 2 * area));
  const double length = (sum + difference) / 2, width = (sum - difference) / 2;
  const double angle = std::atan2(width, length) * degrees_per_radian;
  append_number(out, "area", area);
  append_number(out, "diagonal", diagonal);
  append_number(out, "length", length);
  append_number(out, "width", width);
  append_number(out, "area", length * width);
  append_number(out, "diagonal", std::hypot(length, width));
  append_number(out, "perimeter", 2 * (length + width));
  append_angle(out, "angle1", angle);
  append_angle(out, "angle2", 90 - angle);
}

void cone(const Numbers& n, std::string& out) {
  const double r = n[0] / 2, h = n[1];
  const double slant = std::hypot(r, h);
  append_number(out, "diameter", n[0]);
  append_number(out, "height", h);
  append_number(out, "radius", r);
  append_number(out, "diameter", 2 * r);
  append_number(out, "height", h);
  append_number(out, "volume", M_PI * r * r * h / 3);
  append_number(out, "slant", slant);
  append_number(out, "lateral_surface", M_PI * r * slant);
  append_number(out, "total_surface", M_PI * r * (r + slant));
}

void sector(const Numbers& n, std::string& out) {
  const double r = n[0], angle = n[1], radians = angle / degrees_per_radian;
  const double chord = 2 * r * std::sin(radians / 2), distance = r * std::cos(radians / 2);
  append_number(out, "radius", r);
  append_angle(out, "angle", angle);
  append_number(out, "radius", r);
  append_angle(out, "angle", angle);
  append_number(out, "area", r * r * radians / 2);
  append_number(out, "segment_area", r * r * (radians - std::sin(radians)) / 2);
  append_number(out, "chord_length", chord);
  append_number(out, "chord_distance", distance);
  append_number(out, "middle_ordinate", r - distance);
  append_number(out, "arc", r * radians);
}

void polygon(const Numbers& n, std::string& out) {
  const double sides = n[0], side = n[1], half = M_PI / sides;
  const double inscribed = side / (2 * std::tan(half));
  append_number(out, "sides", sides);
  append_number(out, "side", side);
  append_number(out, "sides", sides);
  append_number(out, "side", side);
  append_angle(out, "interior_angle", 180 - 360 / sides);
  append_number(out, "apothem", inscribed);
  append_number(out, "circumradius", side / (2 * std::sin(half)));
  append_number(out, "area", sides * side * inscribed / 2);
  append_number(out, "perimeter", sides * side);
}

void sphere(const Numbers& n, std::string& out) {
  const double volume = n[0], r = std::cbrt(3 * volume / (4 * M_PI));
  append_number(out, "volume", volume);
  append_number(out, "radius", r);
  append_number(out, "diameter", 2 * r);
  append_number(out, "volume", 4 * M_PI * r * r * r / 3);
  append_number(out, "surface", 4 * M_PI * r * r);
}

void box(const Numbers& n, std::string& out) {
  const auto [l, w, h] = n;
  for (int echoed = 0; echoed < 2; ++echoed) {
    append_number(out, "length", l);
    append_number(out, "width", w);
    append_number(out, "height", h);
  }
  append_number(out, "volume", l * w * h);
  append_number(out, "diagonal", std::sqrt(l * l + w * w + h * h));
  append_number(out, "surface", 2 * (l * w + w * h + h * l));
}

void annulus(const Numbers& n, std::string& out) {
  const double inner = std::fmin(n[0], n[1]), outer = std::fmax(n[0], n[1]);
  const double radians = n[2] / degrees_per_radian;
  append_number(out, "radius1", n[0]);
  append_number(out, "radius2", n[1]);
  append_angle(out, "angle", n[2]);
  append_number(out, "radius1", n[0]);
  append_number(out, "radius2", n[1]);
  append_number(out, "inner_radius", inner);
  append_number(out, "outer_radius", outer);
  append_angle(out, "angle", n[2]);
  append_number(out, "arc_length1", inner * radians);
  append_number(out, "arc_length2", outer * radians);
  append_number(out, "area", (outer * outer - inner * inner) * radians / 2);
}

using Arithmetic = void (*)(const Numbers&, std::string&);

constexpr std::array<std::pair<std::string_view, Arithmetic>, 8> figures = {{
    {"circle", circle},
    {"rectangle", rectangle},
    {"cone", cone},
    {"sector", sector},
    {"polygon", polygon},
    {"sphere", sphere},
    {"box", box},
    {"annulus", annulus},
}};

Arithmetic figure_named(std::string_view line) {
  const std::string_view name = line.substr(0, line.find(' '));
  for (const auto& [known, arithmetic] : figures) {
    if (known == name) return arithmetic;
  }
  return circle;
}

void answer(std::string_view line, bool figure_lines, std::string& out) {
  out += '{';
  (figure_lines ? figure_named(line) : triangle)(numbers_of(line), out);
  out.back() = '}';
  out += '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const bool figure_lines = argc > 1 && std::strcmp(argv[1], "--figures") == 0;
  std::string in, out;
  char buffer[1 << 16];
  for (ssize_t got; (got = ::read(0, buffer, sizeof buffer)) > 0;) {
    in.append(buffer, static_cast<std::size_t>(got));
    std::size_t begin = 0;
    for (std::size_t end; (end = in.find('\n', begin)) != std::string::npos; begin = end + 1) {
      answer(std::string_view(in).substr(begin, end - begin), figure_lines, out);
    }
    in.erase(0, begin);
    if (out.size() >= (1 << 16)) {
      if (::write(1, out.data(), out.size()) < 0) return 1;
      out.clear();
    }
  }
  if (!out.empty() && ::write(1, out.data(), out.size()) < 0) return 1;
}
