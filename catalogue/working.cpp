/*
 * Builds formulas as trees of constant nodes and writes a tree out as text in three styles. The
 * factories and operators near the end only assemble nodes and calculate nothing: a quantity
 * carries the value its caller gives it. Writing starts in textbook, plain or worked, which all go
 * through render; render and operand then call each other down the tree, and precedence decides
 * where parentheses go. A new kind of node therefore needs its case in render and a rank in
 * precedence that agrees with the text written there.
 */
#include "catalogue/working.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "format/number_format.h"

namespace catalogue::working {

enum class Kind {
  number,
  pi,
  quantity,
  add,
  subtract,
  multiply,
  divide,
  power,
  sqrt,
  cbrt,
  sin_deg,
  cos_deg,
  tan_deg,
  asin_deg,
  acos_deg,
  atan_deg,
  atan2_deg,
};

// One struct serves every kind, so fields a kind doesn't use keep their defaults and an operand it
// lacks is an empty Expr. Follow a or b only after checking the kind, or, for a quantity, after
// testing a.
struct Node {
  Kind kind = Kind::number;
  double value = 0;  // a number's or a quantity's; a power's exponent
  std::string name;  // a quantity's
  bool angle = false;
  Expr a, b;  // operands; a quantity's relation in a
};

namespace {

// The node becomes const here, so one subtree can stand in several formulas without a later change
// to one reaching the others.
Expr make(Node node) {
  return Expr(std::make_shared<const Node>(std::move(node)));
}

Expr binary(Kind kind, Expr a, Expr b) {
  Node n;
  n.kind = kind;
  n.a = std::move(a);
  n.b = std::move(b);
  return make(std::move(n));
}

Expr unary(Kind kind, Expr a) {
  return binary(kind, std::move(a), {});
}

// How tightly each form binds: sums, products, a function of a plain name written without
// parentheses ("sin A"), powers, and atoms.
enum Precedence { sum = 1, product = 2, bare_function = 3, raised = 4, atom = 5 };

// The styles differ most at a quantity: textbook writes its name, worked its rounded value, and
// plain its full value or the relation it was found by.
enum class Style { textbook, plain, worked };

std::string render(const Expr& e, Style style);

bool is_simple_leaf(const Node& n, Style style) {
  if (n.kind == Kind::number || n.kind == Kind::pi) return true;
  return n.kind == Kind::quantity && !(style == Style::plain && n.a);
}

bool is_trig(Kind kind) {
  return kind == Kind::sin_deg || kind == Kind::cos_deg || kind == Kind::tan_deg;
}

// Ranks the text render produces, not just the kind, hence the style. In textbook, the sine of a
// quantity A is "sin A" and ranks as bare_function, while the sine of a sum is "sin(A + B)" and
// ranks as an atom.
int precedence(const Node& n, Style style) {
  switch (n.kind) {
    case Kind::add:
    case Kind::subtract:
      return sum;
    case Kind::multiply:
    case Kind::divide:
      return product;
    case Kind::power:
      return raised;
    default:
      if (style != Style::plain && is_trig(n.kind) && is_simple_leaf(*n.a.node(), style)) {
        return bare_function;
      }
      return atom;
  }
}

// Parenthesizes a child that binds more loosely than its place allows: in (a + b)·c the sum ranks
// 1, below the 2 asked for, so it is wrapped.
std::string operand(const Expr& e, Style style, int at_least) {
  const std::string text = render(e, style);
  return precedence(*e.node(), style) < at_least ? "(" + text + ")" : text;
}

std::string superscript(int exponent) {
  switch (exponent) {
    case 2:
      return "²";
    case 3:
      return "³";
    default: {
      std::string text = "^";
      text += std::to_string(exponent);
      return text;
    }
  }
}

std::string call(std::string_view name, const std::string& argument) {
  return std::string(name) + "(" + argument + ")";
}

std::string render(const Expr& e, Style style) {
  const Node& n = *e.node();
  const bool plain_style = style == Style::plain;
  switch (n.kind) {
    case Kind::number:
      return plain_style ? plain_number(n.value) : shown_number(n.value);
    case Kind::pi:
      return plain_style ? "pi" : "π";
    case Kind::quantity:
      if (style == Style::textbook) return n.name;
      if (style == Style::worked) {
        std::string text = shown_number(n.value);
        if (n.angle) text += "°";
        return text;
      }
      // The relation is written in place of the value, so the result is worked out again from the
      // quantities beneath it. Those open up in turn, and a quantity used twice is written out
      // twice. The parentheses make the text the atom that precedence reports.
      if (n.a) {
        std::string text = "(";
        text += render(n.a, style);
        text += ')';
        return text;
      }
      // The grammar has no minus sign before a number.
      if (n.value < 0) return "(0 - " + plain_number(-n.value) + ")";
      return plain_number(n.value);
    case Kind::add:
      return operand(n.a, style, sum) + " + " + operand(n.b, style, sum);
    // The right side must rank above a sum: a − (b − c) keeps its parentheses, while (a − b) − c
    // is written without any.
    case Kind::subtract:
      return operand(n.a, style, sum) + (plain_style ? " - " : " − ") +
             operand(n.b, style, product);
    case Kind::multiply:
      // "(sin A)·x", never "sin A·x", which reads as the sine of a product.
      return operand(n.a, style,
                     precedence(*n.a.node(), style) == bare_function ? raised : product) +
             (plain_style ? "*" : "·") + operand(n.b, style, product);
    // The divisor must rank above a product, or a / (b·c) would become a / b·c, which divides by b
    // alone. A bare "sin A" passes as it is.
    case Kind::divide:
      return operand(n.a, style, product) + " / " + operand(n.b, style, bare_function);
    // The base must be an atom, so a square of "sin A" comes out as "(sin A)²" and a power of a
    // power keeps its inner parentheses.
    case Kind::power: {
      const int exponent = static_cast<int>(n.value);
      if (plain_style) return operand(n.a, style, atom) + "^" + std::to_string(exponent);
      return operand(n.a, style, atom) + superscript(exponent);
    }
    case Kind::sqrt:
      if (plain_style) return call("sqrt", render(n.a, style));
      return "√" + operand(n.a, style, atom);
    case Kind::cbrt:
      if (plain_style) return operand(n.a, style, atom) + "^(1/3)";
      return "∛" + operand(n.a, style, atom);
    // Operands are in degrees. Plain text converts them with rad() inside the call, and the
    // inverse functions below wrap their result in deg(); the other styles leave the conversion
    // out.
    case Kind::sin_deg:
    case Kind::cos_deg:
    case Kind::tan_deg: {
      const std::string_view name = n.kind == Kind::sin_deg   ? "sin"
                                    : n.kind == Kind::cos_deg ? "cos"
                                                              : "tan";
      if (plain_style) return call(name, call("rad", render(n.a, style)));
      if (is_simple_leaf(*n.a.node(), style)) return std::string(name) + " " + render(n.a, style);
      return call(name, render(n.a, style));
    }
    case Kind::asin_deg:
      return plain_style ? call("deg", call("asin", render(n.a, style)))
                         : call("arcsin", render(n.a, style));
    case Kind::acos_deg:
      return plain_style ? call("deg", call("acos", render(n.a, style)))
                         : call("arccos", render(n.a, style));
    case Kind::atan_deg:
      return plain_style ? call("deg", call("atan", render(n.a, style)))
                         : call("arctan", render(n.a, style));
    case Kind::atan2_deg: {
      const std::string arguments = render(n.a, style) + ", " + render(n.b, style);
      return plain_style ? call("deg", call("atan2", arguments)) : call("atan2", arguments);
    }
  }
  return {};
}

}  // namespace

// A value below zero becomes a subtraction from 0, so no number node holds one. The result ranks
// as a sum and gets parentheses where needed: 3 times -2 reads "3·(0 − 2)".
Expr number(double value) {
  Node n;
  n.value = value;
  if (value < 0) return binary(Kind::subtract, number(0), number(-value));
  return make(std::move(n));
}

Expr pi() {
  Node n;
  n.kind = Kind::pi;
  return make(std::move(n));
}

// Leave found_by empty for a quantity that has no relation. Only the plain style reads it, and
// nothing here checks that it agrees with value.
Expr quantity(std::string name, double value, bool angle, Expr found_by) {
  Node n;
  n.kind = Kind::quantity;
  n.name = std::move(name);
  n.value = value;
  n.angle = angle;
  n.a = std::move(found_by);
  return make(std::move(n));
}

Expr operator+(Expr a, Expr b) {
  return binary(Kind::add, std::move(a), std::move(b));
}
Expr operator-(Expr a, Expr b) {
  return binary(Kind::subtract, std::move(a), std::move(b));
}
Expr operator*(Expr a, Expr b) {
  return binary(Kind::multiply, std::move(a), std::move(b));
}
Expr operator/(Expr a, Expr b) {
  return binary(Kind::divide, std::move(a), std::move(b));
}

Expr power(Expr base, int exponent) {
  Node n;
  n.kind = Kind::power;
  n.value = exponent;
  n.a = std::move(base);
  return make(std::move(n));
}
Expr square(Expr base) {
  return power(std::move(base), 2);
}
Expr sqrt(Expr e) {
  return unary(Kind::sqrt, std::move(e));
}
Expr cbrt(Expr e) {
  return unary(Kind::cbrt, std::move(e));
}
Expr sin_deg(Expr degrees) {
  return unary(Kind::sin_deg, std::move(degrees));
}
Expr cos_deg(Expr degrees) {
  return unary(Kind::cos_deg, std::move(degrees));
}
Expr tan_deg(Expr degrees) {
  return unary(Kind::tan_deg, std::move(degrees));
}
Expr asin_deg(Expr e) {
  return unary(Kind::asin_deg, std::move(e));
}
Expr acos_deg(Expr e) {
  return unary(Kind::acos_deg, std::move(e));
}
Expr atan_deg(Expr e) {
  return unary(Kind::atan_deg, std::move(e));
}
Expr atan2_deg(Expr y, Expr x) {
  return binary(Kind::atan2_deg, std::move(y), std::move(x));
}

std::string textbook(const Expr& e) {
  return render(e, Style::textbook);
}
std::string plain(const Expr& e) {
  return render(e, Style::plain);
}
std::string worked(const Expr& e) {
  return render(e, Style::worked);
}

// Fixed notation keeps exponents out: 1e-05 becomes "0.00001". The shortest fixed form of a finite
// double stays under 330 characters, so the buffer holds it.
std::string plain_number(double value) {
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, end.ptr);
}

std::string shown_number(double value) {
  std::string text = format::format_field(value, {15, 4, true});
  text.erase(0, text.find_first_not_of(' '));
  // Only zeros after a point may go, otherwise "100" would shrink to "1". The point itself stops
  // the loop, and "3." then loses it.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // Too large for the field (the sheet's "%" form), or too small for its decimals.
  if (text.find('%') != std::string::npos || ((text == "0" || text == "-0") && value != 0)) {
    // Six significant digits keep a small nonzero value from showing as 0: 0.00001234 gives
    // "1.234e-05".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
  }
  // A "-0" that gets this far comes from a negative zero, since nonzero values that round to it
  // have already returned.
  return text == "-0" ? "0" : text;
}

}  // namespace catalogue::working
