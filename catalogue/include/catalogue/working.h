// The working of an answer as expressions: each relation a small tree whose leaves are the
// quantities put in, written three ways. As a textbook writes it with the quantities' names
// ("π·radius²", "arccos((x² + y² − z²) / (2·x·y))"); in a plain grammar anyone can evaluate
// ("pi*2^2", "deg(acos((3^2 + 4^2 - 5^2) / (2*3*4)))": numbers as the shortest decimal that
// reads back as the double, + - * / ^, parentheses, pi, sqrt sin cos tan asin acos atan atan2
// in radians, deg(x) = x·180/π and rad(x) = x·π/180); and worked, the textbook form with the
// numbers as a sheet rounds them ("π·2²").
//
// Angles are in degrees throughout: sin_deg takes degrees, acos_deg gives them. A leaf may carry
// the relation it was found by: the plain form then writes that relation in its place, so every
// plain expression is a function of the givens alone and evaluates to the value whatever digits
// the quantities in between were rounded to.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace catalogue::working {

struct Node;

class Expr {
 public:
  Expr() = default;
  explicit Expr(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  const Node* node() const { return node_.get(); }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  std::shared_ptr<const Node> node_;
};

Expr number(double value);
Expr pi();
// A quantity put in: its name, its value, whether it is an angle (in degrees), and the relation
// it was found by (none for a given).
Expr quantity(std::string name, double value, bool angle = false, Expr found_by = {});

Expr operator+(Expr a, Expr b);
Expr operator-(Expr a, Expr b);
Expr operator*(Expr a, Expr b);
Expr operator/(Expr a, Expr b);
// A number on either side stands for itself.
inline Expr operator+(Expr a, double b) {
  return std::move(a) + number(b);
}
inline Expr operator-(Expr a, double b) {
  return std::move(a) - number(b);
}
inline Expr operator*(Expr a, double b) {
  return std::move(a) * number(b);
}
inline Expr operator/(Expr a, double b) {
  return std::move(a) / number(b);
}
inline Expr operator+(double a, Expr b) {
  return number(a) + std::move(b);
}
inline Expr operator-(double a, Expr b) {
  return number(a) - std::move(b);
}
inline Expr operator*(double a, Expr b) {
  return number(a) * std::move(b);
}
inline Expr operator/(double a, Expr b) {
  return number(a) / std::move(b);
}
Expr power(Expr base, int exponent);
Expr square(Expr base);
Expr sqrt(Expr e);
Expr cbrt(Expr e);
Expr sin_deg(Expr degrees);
Expr cos_deg(Expr degrees);
Expr tan_deg(Expr degrees);
Expr asin_deg(Expr e);
Expr acos_deg(Expr e);
Expr atan_deg(Expr e);
Expr atan2_deg(Expr y, Expr x);

// The textbook form, the plain one and the worked one.
std::string textbook(const Expr& e);
std::string plain(const Expr& e);
std::string worked(const Expr& e);

// A number as the plain grammar writes it: the shortest decimal that reads back as `value`,
// without an exponent.
std::string plain_number(double value);
// A number as the worked form shows it: to four decimals without trailing zeros, or in six
// significant digits where four decimals would show a nonzero value as 0 or the number is too
// large for fifteen digits before the point.
std::string shown_number(double value);

}  // namespace catalogue::working
