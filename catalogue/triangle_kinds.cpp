#include "catalogue/triangle_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "format/number_format.h"
#include "units/exact.h"
#include "units/unit_table.h"

namespace catalogue {
namespace {

using calculations::AngleKind;
using calculations::SidesKind;
using units::Exact;

// -1, 0 or 1 as a is less than, equal to or greater than b, both exact decimals.
int compare(const Exact& a, const Exact& b) {
  const int decimals = std::max(a.decimals, b.decimals);
  std::string first = a.digits, second = b.digits;
  first.append(static_cast<std::size_t>(decimals - a.decimals), '0');
  second.append(static_cast<std::size_t>(decimals - b.decimals), '0');
  for (std::string* digits : {&first, &second}) {
    digits->erase(0, std::min(digits->find_first_not_of('0'), digits->size()));
  }
  if (first.size() != second.size()) return first.size() < second.size() ? -1 : 1;
  const int order = first.compare(second);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool equal(const Exact& a, const Exact& b) {
  return compare(a, b) == 0;
}

Exact sum(Exact a, const Exact& b) {
  units::add(a, b);
  return a;
}

Exact times(Exact a, units::Size factor) {
  units::multiply(a, factor);
  return a;
}

// The exact product, digit by digit.
Exact product(const Exact& a, const Exact& b) {
  std::string digits(a.digits.size() + b.digits.size(), '0');
  for (std::size_t i = a.digits.size(); i-- > 0;) {
    int carry = 0;
    for (std::size_t j = b.digits.size(); j-- > 0;) {
      const int d = (digits[i + j + 1] - '0') + (a.digits[i] - '0') * (b.digits[j] - '0') + carry;
      digits[i + j + 1] = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    digits[i] = static_cast<char>(digits[i] + carry);  // a place not yet written
  }
  return {digits, a.decimals + b.decimals};
}

Exact seconds_of(int degrees) {
  return {std::to_string(degrees * 3600), 0};
}

// An angle's kind by its sign against 90 degrees.
AngleKind kind_of(int against_right) {
  return against_right < 0   ? AngleKind::acute
         : against_right > 0 ? AngleKind::obtuse
                             : AngleKind::right;
}

AngleKind larger(AngleKind a, AngleKind b) {
  return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

SidesKind kind_of_equal_pairs(int pairs) {
  return pairs == 0   ? SidesKind::scalene
         : pairs == 3 ? SidesKind::equilateral
                      : SidesKind::isosceles;
}

// The givens as typed, exactly: each side in one unit, each angle in seconds, by index (x, y, z;
// A, B, C). The angle A faces z, B faces y, C faces x.
struct TypedTriangle {
  std::array<std::optional<Exact>, 3> side, angle;
};

constexpr int facing(int angle) {
  return 2 - angle;
}

TypedTriangle typed_triangle(const Question& question) {
  TypedTriangle t;
  // Sides typed without a unit stand in the answer's; those typed with one are held in tenths
  // of a millimetre, as the answer's unit is.
  const units::Size answer_unit =
      question.units.length != nullptr
          ? units::size_in(*question.units.length, units::Dimension::length)
          : 1;
  for (const QuestionGiven& g : question.givens) {
    const std::string_view name = g.triangle_given->name;
    if (g.triangle_given->role != TriangleRole::part) continue;
    if (g.kind == ValueKind::angle) {
      // Whole degrees and minutes below 180 degrees, as the triangle takes them, are exact
      // doubles; the seconds are the typed decimal.
      const auto whole_minutes =
          static_cast<unsigned long long>(g.typed.triple[0] * 60 + g.typed.triple[1]);
      t.angle[static_cast<std::size_t>(name[0] - 'A')] =
          sum(g.typed.exact, Exact{std::to_string(whole_minutes * 60), 0});
    } else {
      t.side[static_cast<std::size_t>(name[0] - 'x')] =
          g.typed.in_base ? g.typed.exact : times(g.typed.exact, answer_unit);
    }
  }
  return t;
}

// What the typed decimals decide: the kind where they decide it (for a single solution), each
// typed angle against 90 degrees, and which sides are equal.
struct Decided {
  std::optional<AngleKind> kind;
  std::array<std::optional<int>, 3> against_right;
  SidesKind sides = SidesKind::scalene;
};

// Three sides: the largest angle against 90 degrees as b^2 + c^2 against a^2.
Decided three_sides(const std::array<std::optional<Exact>, 3>& side) {
  std::array<Exact, 3> s = {*side[0], *side[1], *side[2]};
  std::sort(s.begin(), s.end(), [](const Exact& a, const Exact& b) { return compare(a, b) > 0; });
  Decided d;
  d.kind = kind_of(compare(product(s[0], s[0]), sum(product(s[1], s[1]), product(s[2], s[2]))));
  d.sides =
      kind_of_equal_pairs(int{equal(s[0], s[1])} + int{equal(s[1], s[2])} + int{equal(s[0], s[2])});
  return d;
}

// One side and two angles: the third angle is the rest to 180 degrees, exactly, and sides are
// equal where the angles facing them are.
Decided two_angles(const std::array<std::optional<Exact>, 3>& angle) {
  std::array<int, 3> order{};  // the two typed angles, then the rest
  int typed = 0;
  for (int i = 0; i < 3; ++i) {
    if (angle[static_cast<std::size_t>(i)]) order[static_cast<std::size_t>(typed++)] = i;
  }
  order[2] = 3 - order[0] - order[1];
  const Exact& first = *angle[static_cast<std::size_t>(order[0])];
  const Exact& second = *angle[static_cast<std::size_t>(order[1])];
  const Exact right = seconds_of(90), straight = seconds_of(180);
  Decided d;
  // The rest exceeds 90 degrees as the two typed fall short of it.
  d.kind = larger(larger(kind_of(compare(first, right)), kind_of(compare(second, right))),
                  kind_of(compare(right, sum(first, second))));
  // The rest equals the first when twice the first and the second make 180 degrees.
  d.sides = kind_of_equal_pairs(int{equal(first, second)} +
                                int{equal(sum(sum(first, first), second), straight)} +
                                int{equal(sum(sum(second, second), first), straight)});
  return d;
}

// Two sides p and q and the angle between them. The third side equals p only where q = 2p cos C,
// and the angle facing p is right only where q = p cos C: a rational number of degrees below
// 180 has a rational cosine only at 60, 90 and 120 degrees, so only an equilateral triangle has
// the one and only q = p / 2 at 60 degrees the other.
Decided enclosed_angle(const Exact& p, const Exact& q, const Exact& angle) {
  const int against_right = compare(angle, seconds_of(90));
  const bool sixty = equal(angle, seconds_of(60));
  Decided d;
  if (against_right >= 0) {
    d.kind = kind_of(against_right);
  } else if (equal(p, q)) {
    d.kind = AngleKind::acute;  // the two equal angles share what the acute one leaves
  } else if (sixty && (equal(p, times(q, 2)) || equal(q, times(p, 2)))) {
    d.kind = AngleKind::right;
  }
  d.sides = !equal(p, q) ? SidesKind::scalene
            : sixty      ? SidesKind::equilateral
                         : SidesKind::isosceles;
  return d;
}

// The side `next` to the angle and the side `facing` it. Equal, they make the angles A, A and
// 180 - 2A. The missing side equals another only at 60 degrees and equal sides (cos A = next /
// 2 facing, sin A/2 = facing / 2 next, rational only there). The facing side just reaches as far
// as next sin A, a right angle, only at 30 degrees with next twice facing.
Decided facing_angle(const Exact& next, const Exact& facing_side, const Exact& angle) {
  const int against_right = compare(angle, seconds_of(90));
  Decided d;
  if (against_right >= 0) {
    d.kind = kind_of(against_right);
  } else if (equal(next, facing_side)) {
    d.kind = kind_of(compare(seconds_of(45), angle));
  } else if (equal(angle, seconds_of(30)) && equal(next, times(facing_side, 2))) {
    d.kind = AngleKind::right;
  }
  d.sides = !equal(next, facing_side)      ? SidesKind::scalene
            : equal(angle, seconds_of(60)) ? SidesKind::equilateral
                                           : SidesKind::isosceles;
  return d;
}

Decided decided_sides_and_kind(const TypedTriangle& t) {
  const auto count = [](const std::array<std::optional<Exact>, 3>& values) {
    return std::count_if(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  };
  if (count(t.side) == 3) return three_sides(t.side);
  if (count(t.angle) == 2) return two_angles(t.angle);
  const int angle = static_cast<int>(
      std::find_if(t.angle.begin(), t.angle.end(), [](const auto& v) { return v.has_value(); }) -
      t.angle.begin());
  const Exact& degrees = *t.angle[static_cast<std::size_t>(angle)];
  const auto side = [&](int i) -> const Exact& { return *t.side[static_cast<std::size_t>(i)]; };
  const int facing_side = facing(angle);
  const int p = (facing_side + 1) % 3, q = (facing_side + 2) % 3;
  if (!t.side[static_cast<std::size_t>(facing_side)])
    return enclosed_angle(side(p), side(q), degrees);
  const int next = t.side[static_cast<std::size_t>(p)] ? p : q;
  return facing_angle(side(next), side(facing_side), degrees);
}

Decided decided(const TypedTriangle& t) {
  Decided d = decided_sides_and_kind(t);
  for (std::size_t i = 0; i < 3; ++i) {
    if (t.angle[i]) d.against_right[i] = compare(*t.angle[i], seconds_of(90));
  }
  return d;
}

// Whether two of the computed sides are within a millionth of each other: sides further apart
// cannot be equal however the decimals were typed, and need no exact comparison.
bool may_be_equal(const std::array<double, 3>& sides) {
  constexpr double apart = 1e-6;
  const auto close = [&](double a, double b) { return std::fabs(a - b) <= apart * std::max(a, b); };
  return close(sides[0], sides[1]) || close(sides[1], sides[2]) || close(sides[0], sides[2]);
}

// An angle as its sheet shows it, against 90 degrees: its whole seconds with the seconds'
// decimals as printed. Whole degrees and minutes tell alone away from 89°59′ and 90°0′.
int shown_against_right(double degrees, double minutes, double seconds) {
  if (minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60) {
    if (degrees < 89 || (degrees == 89 && minutes < 59)) return -1;
    if (degrees > 90 || (degrees == 90 && minutes > 0)) return 1;
  }
  const double shown =
      degrees * 3600 + minutes * 60 + format::shown_value(seconds, format::seconds_decimals);
  return shown < 324000 ? -1 : shown > 324000 ? 1 : 0;
}

// The kind of the largest angle shown. Where that shows 90 degrees, what the typed decimals
// decide of the whole triangle (of a single one: two have a second, obtuse one), or else of
// each angle shown as 90 degrees, when each is typed; otherwise right.
template <class TypedDecides>
AngleKind kind_as_shown(const std::array<int, 3>& against_right, TypedDecides typed_decides,
                        int count) {
  const int shown = *std::max_element(against_right.begin(), against_right.end());
  if (shown != 0) return kind_of(shown);
  const Decided& typed = typed_decides();
  if (typed.kind && count == 1) return *typed.kind;
  int decided = -1;
  for (std::size_t i = 0; i < 3; ++i) {
    if (against_right[i] != 0) continue;
    if (!typed.against_right[i]) return AngleKind::right;
    decided = std::max(decided, *typed.against_right[i]);
  }
  return kind_of(decided);
}

}  // namespace

void decide_kinds(const Question& question, Answer& answer) {
  // What the typed decimals decide is worked out only when it is asked.
  std::optional<Decided> typed;
  const auto typed_decides = [&]() -> const Decided& {
    if (!typed) typed = decided(typed_triangle(question));
    return *typed;
  };
  const int count = solution_count(question, answer);
  for (int i = 0; i < count; ++i) {
    std::array<int, 3> against_right{};
    std::array<double, 3> sides{};
    if (answer.solution.arrangement == 0) {
      const worksheet::Worksheet& w = answer.w;
      against_right = {shown_against_right(w.angle_a_deg, w.angle_a_min, w.angle_a_sec),
                       shown_against_right(w.angle_b_deg, w.angle_b_min, w.angle_b_sec),
                       shown_against_right(w.angle_c_deg, w.angle_c_min, w.angle_c_sec)};
      sides = {w.x, w.y, w.z};
    } else {
      const calculations::TriangleValues& values =
          answer.solution.two.triangles[static_cast<std::size_t>(i)];
      for (std::size_t j = 0; j < 3; ++j) {
        const calculations::ShownAngle& angle = values.angles[j];
        against_right[j] = shown_against_right(angle.whole_degrees, angle.minutes, angle.seconds);
      }
      sides = values.sides;
    }
    calculations::TriangleMeasures& m = answer.solution.measures[static_cast<std::size_t>(i)];
    m.kind = kind_as_shown(against_right, typed_decides, count);
    m.sides_kind = may_be_equal(sides) ? typed_decides().sides : SidesKind::scalene;
  }
}

namespace {

// The sign of the angle at corner `at` of the typed corners against 90 degrees: of minus the dot
// product of the two sides from it, 0 within its rounding.
int corner_against_right(const Question& question, int at) {
  std::array<calculations::PlanePoint, 3> p{};
  for (const QuestionGiven& g : question.givens) {
    p[static_cast<std::size_t>(g.triangle_given->corner)] = {g.typed.value, g.second.value};
  }
  const calculations::PlanePoint o = p[static_cast<std::size_t>(at)];
  const calculations::PlanePoint u = p[static_cast<std::size_t>((at + 1) % 3)];
  const calculations::PlanePoint v = p[static_cast<std::size_t>((at + 2) % 3)];
  const double dot = (u.x - o.x) * (v.x - o.x) + (u.y - o.y) * (v.y - o.y);
  const double scale = std::hypot(u.x - o.x, u.y - o.y) * std::hypot(v.x - o.x, v.y - o.y);
  if (std::fabs(dot) <= 1e-14 * scale) return 0;
  return dot > 0 ? -1 : 1;
}

}  // namespace

void decide_listed_kinds(const Question& question, ListedTriangle& t) {
  const worksheet::Worksheet& w = t.w;
  const std::array<int, 3> against_right = {
      shown_against_right(w.angle_a_deg, w.angle_a_min, w.angle_a_sec),
      shown_against_right(w.angle_b_deg, w.angle_b_min, w.angle_b_sec),
      shown_against_right(w.angle_c_deg, w.angle_c_min, w.angle_c_sec)};
  const TypedTriangle typed = typed_triangle(question);
  int shown = *std::max_element(against_right.begin(), against_right.end());
  if (shown == 0) {
    // The angles shown as 90 degrees: each typed one, or each corner, decides; any other is
    // taken as right.
    int decided = -1;
    for (std::size_t i = 0; i < 3; ++i) {
      if (against_right[i] != 0) continue;
      const int exact = question.triangle_form == TriangleForm::corners
                            ? corner_against_right(question, static_cast<int>(i))
                        : typed.angle[i] ? compare(*typed.angle[i], seconds_of(90))
                                         : 0;
      decided = std::max(decided, exact);
    }
    shown = decided;
  }
  t.measures.kind = kind_of(shown);
  const std::array<double, 3> sides = {w.x, w.y, w.z};
  int pairs = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t j = (i + 1) % 3;
    if (typed.side[i] && typed.side[j]) {
      pairs += int{equal(*typed.side[i], *typed.side[j])};
    } else {
      pairs += int{std::fabs(sides[i] - sides[j]) <= 1e-12 * std::max(sides[i], sides[j])};
    }
  }
  t.measures.sides_kind = kind_of_equal_pairs(pairs == 2 ? 3 : pairs);
}

}  // namespace catalogue
