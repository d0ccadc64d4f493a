#include "units/expression.h"

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "rational.h"
#include "units/exact.h"

namespace units {
namespace {

// The bits an approximation carries: far past a double's 53, so that the one rounding at the
// end is the only one that shows.
constexpr mpfr_prec_t precision = 256;

// An MPFR number of `precision` bits, owned.
class Real {
 public:
  Real() {
    mpfr_init2(x_, precision);
    mpfr_set_zero(x_, 1);
  }
  Real(const Real& other) {
    mpfr_init2(x_, precision);
    mpfr_set(x_, other.x_, MPFR_RNDN);
  }
  Real& operator=(const Real& other) {
    mpfr_set(x_, other.x_, MPFR_RNDN);
    return *this;
  }
  ~Real() { mpfr_clear(x_); }
  mpfr_ptr get() { return x_; }
  mpfr_srcptr get() const { return x_; }

 private:
  mpfr_t x_;
};

}  // namespace

// A number while it is exact, a fraction of whole numbers; an approximation once it cannot be.
struct ExpressionValue {
  bool exact = true;
  mpq_class q;
  Real r;
};

namespace {

using Number = ExpressionValue;

// An exact number past this many bits (numerator and denominator together) goes on as an
// approximation: it is far beyond any double already, and whole powers would grow it without end.
constexpr std::size_t largest_exact_bits = 1 << 18;

// Brackets inside one another, at most.
constexpr int deepest = 64;

std::size_t bits_of(const mpq_class& q) {
  return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
}

// The approximation of `n`, exact or not.
Real real_of(const Number& n) {
  if (!n.exact) return n.r;
  Real r;
  mpfr_set_q(r.get(), n.q.get_mpq_t(), MPFR_RNDN);
  return r;
}

Number approximate(Real r) {
  Number n;
  n.exact = false;
  n.r = std::move(r);
  return n;
}

// An exact number grown too large goes on as an approximation.
void bound(Number& n) {
  if (n.exact && bits_of(n.q) > largest_exact_bits) n = approximate(real_of(n));
}

bool is_zero(const Number& n) {
  return n.exact ? sgn(n.q) == 0 : mpfr_zero_p(n.r.get()) != 0;
}

int sign_of(const Number& n) {
  return n.exact ? sgn(n.q) : mpfr_sgn(n.r.get());
}

using RealOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// `a` OP `b`, exact when both are.
template <class Exact>
Number combine(const Number& a, const Number& b, Exact exact, RealOperation real) {
  if (a.exact && b.exact) {
    Number n;
    n.q = exact(a.q, b.q);
    bound(n);
    return n;
  }
  Real r;
  real(r.get(), real_of(a).get(), real_of(b).get(), MPFR_RNDN);
  return approximate(std::move(r));
}

Number sum(const Number& a, const Number& b) {
  return combine(
      a, b, [](const mpq_class& x, const mpq_class& y) -> mpq_class { return x + y; }, mpfr_add);
}
Number difference(const Number& a, const Number& b) {
  return combine(
      a, b, [](const mpq_class& x, const mpq_class& y) -> mpq_class { return x - y; }, mpfr_sub);
}
Number product(const Number& a, const Number& b) {
  return combine(
      a, b, [](const mpq_class& x, const mpq_class& y) -> mpq_class { return x * y; }, mpfr_mul);
}
Number quotient(const Number& a, const Number& b) {
  return combine(
      a, b, [](const mpq_class& x, const mpq_class& y) -> mpq_class { return x / y; }, mpfr_div);
}

Number exact_number(const mpq_class& q) {
  Number n;
  n.q = q;
  return n;
}

Number pi() {
  Real r;
  mpfr_const_pi(r.get(), MPFR_RNDN);
  return approximate(std::move(r));
}

// Degrees from radians.
Number degrees_of(const Number& radians) {
  return quotient(product(radians, exact_number(180)), pi());
}

// The angle in degrees whose tangent is `ratio`.
Number arc_tangent_degrees(const Number& ratio) {
  if (is_zero(ratio)) return exact_number(0);
  Real r;
  mpfr_atan(r.get(), real_of(ratio).get(), MPFR_RNDN);
  return degrees_of(approximate(std::move(r)));
}

// The whole number `n` is, when it is one and small.
bool small_whole(const Number& n, long& whole) {
  if (!n.exact || n.q.get_den() != 1 || !n.q.get_num().fits_slong_p()) return false;
  whole = n.q.get_num().get_si();
  return true;
}

// `base` to the power `exponent`: exact for an exact base and a whole exponent that keeps it
// within bounds. False for zero to a negative power.
bool power_of(const Number& base, const Number& exponent, Number& out) {
  long whole = 0;
  if (base.exact && small_whole(exponent, whole)) {
    const unsigned long magnitude = static_cast<unsigned long>(std::labs(whole));
    if (sgn(base.q) == 0) {
      if (whole < 0) return false;
      out = exact_number(whole == 0 ? 1 : 0);
      return true;
    }
    if (magnitude <= largest_exact_bits && bits_of(base.q) * magnitude <= largest_exact_bits) {
      mpz_class num, den;
      mpz_pow_ui(num.get_mpz_t(), base.q.get_num_mpz_t(), magnitude);
      mpz_pow_ui(den.get_mpz_t(), base.q.get_den_mpz_t(), magnitude);
      mpq_class q(whole < 0 ? den : num, whole < 0 ? num : den);
      q.canonicalize();
      out = exact_number(q);
      return true;
    }
  }
  if (is_zero(base) && sign_of(exponent) < 0) return false;
  Real r;
  mpfr_pow(r.get(), real_of(base).get(), real_of(exponent).get(), MPFR_RNDN);
  out = approximate(std::move(r));
  return true;
}

// The square root of `n` >= 0: exact when numerator and denominator are squares.
Number root_of(const Number& n) {
  if (n.exact && mpz_perfect_square_p(n.q.get_num_mpz_t()) &&
      mpz_perfect_square_p(n.q.get_den_mpz_t())) {
    mpz_class num, den;
    mpz_sqrt(num.get_mpz_t(), n.q.get_num_mpz_t());
    mpz_sqrt(den.get_mpz_t(), n.q.get_den_mpz_t());
    return exact_number(mpq_class(num, den));
  }
  Real r;
  mpfr_sqrt(r.get(), real_of(n).get(), MPFR_RNDN);
  return approximate(std::move(r));
}

// What a value measures: the powers of a length and of an angle in it.
struct Dims {
  int length = 0;
  int angle = 0;
  bool operator==(const Dims&) const = default;
  bool plain() const { return length == 0 && angle == 0; }
};

// "a length", "an area", "a plain number", ...
std::string described(const Dims& dims) {
  if (dims.plain()) return "a plain number";
  if (dims.angle == 0) {
    switch (dims.length) {
      case 1:
        return "a length";
      case 2:
        return "an area";
      case 3:
        return "a volume";
      default:
        return "a length to the power " + std::to_string(dims.length);
    }
  }
  if (dims.length == 0 && dims.angle == 1) return "an angle";
  if (dims.length == 0) return "an angle to the power " + std::to_string(dims.angle);
  return "an angle times a length";
}

// A value as it is read: the number, what it measures and where its text stands.
struct Value {
  Number n;
  Dims dims;
  std::size_t begin = 0, end = 0;
};

// The angle units: degrees, the default; grads, 400 to a full turn; radians. A slope in per
// cent and a pitch (rise over run) are the angles whose tangent they are.
enum class AngleUnit { none, degrees, grads, radians, per_cent, pitch };

AngleUnit angle_unit(std::string_view word) {
  if (word == "deg") return AngleUnit::degrees;
  if (word == "grad") return AngleUnit::grads;
  if (word == "rad") return AngleUnit::radians;
  if (word == "%") return AngleUnit::per_cent;
  if (word == "pitch") return AngleUnit::pitch;
  return AngleUnit::none;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// The marks a unit may be written with: the feet's and inches' quotes and primes, per cent.
constexpr std::string_view marks[] = {"'", "\"", "\u2032", "\u2033", "%"};
constexpr std::string_view superscripts[] = {"\u00b2", "\u00b3"};
constexpr std::string_view pi_sign = "\u03c0";
constexpr std::string_view root_sign = "\u221a";

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::string read(Expression& out) {
    Value v;
    if (!read_sum(v)) return error_;
    skip_blanks();
    if (at_ < text_.size()) {
      if (text_[at_] == ')') return "')' " + where(at_) + " closes no bracket";
      if (begins_term(at_)) {
        return quoted(token_at(at_)) + " " + where(at_) + " follows " +
               quoted(text_.substr(v.begin, at_ - v.begin)) + " without an operator";
      }
      return unexpected(at_);
    }
    const bool measure =
        v.dims == Dims{0, 1} || (v.dims.angle == 0 && v.dims.length >= 1 && v.dims.length <= 3);
    if (!v.dims.plain() && !measure) {
      return "the value comes to " + described(v.dims) + ", which no value is";
    }
    out = Expression{};
    if (v.dims.angle == 1) {
      out.dimension = Dimension::angle;
    } else if (v.dims.length != 0) {
      out.dimension = v.dims.length == 1   ? Dimension::length
                      : v.dims.length == 2 ? Dimension::area
                                           : Dimension::volume;
    }
    out.first_unit = first_unit_;
    out.exact = v.n.exact;
    out.value = std::make_shared<const Number>(std::move(v.n));
    return "";
  }

 private:
  // "at character N", counting characters rather than bytes.
  std::string where(std::size_t at) const {
    const std::string_view before = text_.substr(0, at);
    const auto characters = std::count_if(before.begin(), before.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return "at character " + std::to_string(characters + 1);
  }

  static std::string quoted(std::string_view text) {
    std::string_view trimmed = text;
    while (!trimmed.empty() && is_blank(trimmed.front())) trimmed.remove_prefix(1);
    while (!trimmed.empty() && is_blank(trimmed.back())) trimmed.remove_suffix(1);
    return "'" + std::string(trimmed) + "'";
  }

  std::string_view text_of(const Value& v) const { return text_.substr(v.begin, v.end - v.begin); }

  bool fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  void skip_blanks() {
    while (at_ < text_.size() && is_blank(text_[at_])) ++at_;
  }

  bool at_char(char c) {
    skip_blanks();
    return at_ < text_.size() && text_[at_] == c;
  }

  // The end of the number at `from`: digits with at most one point, at least one digit, then an
  // exponent where digits follow its "e" (and sign); `from` when no number starts there.
  std::size_t number_end(std::size_t from) const {
    std::size_t at = from;
    bool digit = false, point = false;
    while (at < text_.size() && (is_digit(text_[at]) || (text_[at] == '.' && !point))) {
      point |= text_[at] == '.';
      digit |= text_[at] != '.';
      ++at;
    }
    if (!digit) return from;
    if (at < text_.size() && (text_[at] == 'e' || text_[at] == 'E')) {
      std::size_t power = at + 1;
      if (power < text_.size() && (text_[power] == '+' || text_[power] == '-')) ++power;
      if (power < text_.size() && is_digit(text_[power])) {
        at = power;
        while (at < text_.size() && is_digit(text_[at])) ++at;
      }
    }
    return at;
  }

  // The end of the whole number (digits alone, no point or exponent after) at `from`, or `from`.
  std::size_t whole_end(std::size_t from) const {
    std::size_t at = from;
    while (at < text_.size() && is_digit(text_[at])) ++at;
    return at > from && number_end(from) == at ? at : from;
  }

  // The length of the word at `from`: letters, with a 2 or 3 (or ² or ³) after them when
  // nothing that continues a number follows it (m2, but the 3 of 5ft3in begins the inches); a
  // mark; pi's and the root's signs. 0 when none starts there.
  std::size_t word_length(std::size_t from) const {
    const std::string_view rest = text_.substr(from);
    for (std::string_view mark : marks) {
      if (rest.starts_with(mark)) return mark.size();
    }
    if (rest.starts_with(pi_sign)) return pi_sign.size();
    if (rest.starts_with(root_sign)) return root_sign.size();
    std::size_t letters = 0;
    while (letters < rest.size() && is_letter(rest[letters])) ++letters;
    if (letters == 0) return 0;
    for (std::string_view superscript : superscripts) {
      if (rest.substr(letters).starts_with(superscript)) return letters + superscript.size();
    }
    if (letters < rest.size() && (rest[letters] == '2' || rest[letters] == '3')) {
      const std::size_t after = letters + 1;
      const bool continues = after < rest.size() && (is_digit(rest[after]) || rest[after] == '.' ||
                                                     is_letter(rest[after]));
      if (!continues) return after;
    }
    return letters;
  }

  std::string_view word_at(std::size_t from) const { return text_.substr(from, word_length(from)); }

  // The token at `from`, for a message: a number, a word, or one character.
  std::string_view token_at(std::size_t from) const {
    if (const std::size_t end = number_end(from); end > from) return text_.substr(from, end - from);
    if (const std::size_t length = word_length(from); length > 0) return text_.substr(from, length);
    std::size_t length = 1;
    while (from + length < text_.size() &&
           (static_cast<unsigned char>(text_[from + length]) & 0xC0) == 0x80) {
      ++length;
    }
    return text_.substr(from, length);
  }

  static bool names_pi(std::string_view word) { return word == "pi" || word == pi_sign; }
  static bool names_root(std::string_view word) { return word == "sqrt" || word == root_sign; }

  // Whether a factor can start at `from` without an operator before it, as 2pi, 2sqrt(2) and
  // 2(1+1) multiply.
  bool begins_implicit_factor(std::size_t from) const {
    if (from >= text_.size()) return false;
    if (text_[from] == '(') return true;
    const std::string_view word = word_at(from);
    return names_pi(word) || names_root(word);
  }

  // Whether a term can start at `from`: a number, a bracket, pi or a root.
  bool begins_term(std::size_t from) const {
    return number_end(from) > from || begins_implicit_factor(from);
  }

  // Whether the word at `from` is a unit's (known or not): not pi's nor a root's.
  bool begins_unit(std::size_t from) const {
    const std::string_view word = word_at(from);
    return !word.empty() && !names_pi(word) && !names_root(word);
  }

  std::string unexpected(std::size_t at) const {
    return "unexpected " + quoted(token_at(at)) + " " + where(at);
  }

  // Why nothing stands where a number should.
  bool missing_number() {
    skip_blanks();
    if (at_ >= text_.size()) {
      return fail("the value ends where a number should follow" +
                  (at_ > 0 ? " " + quoted(text_) : std::string()));
    }
    if (text_[at_] == ')') return fail("')' " + where(at_) + " where a number should be");
    if (begins_unit(at_)) {
      const std::string_view word = word_at(at_);
      if (angle_unit(word) == AngleUnit::none && find_unit(word) == nullptr) {
        return fail("unknown word " + quoted(word) + " " + where(at_));
      }
      return fail(quoted(word) + " " + where(at_) + " follows no number");
    }
    return fail(unexpected(at_));
  }

  // A sum: terms joined by + and -, and terms with units one after another ("5ft7in").
  bool read_sum(Value& out) {
    if (!read_term(out)) return false;
    bool had_unit = last_unit_;
    std::string_view first = text_of(out);
    while (true) {
      skip_blanks();
      if (at_ >= text_.size()) return true;
      const char c = text_[at_];
      Value term;
      bool subtract = false;
      if (c == '+' || c == '-') {
        subtract = c == '-';
        ++at_;
        if (!read_term(term)) return false;
      } else if (had_unit && begins_term(at_)) {
        if (!read_term(term)) return false;
        if (!last_unit_) {
          return fail(quoted(text_of(term)) + " " + where(term.begin) + " after " +
                      quoted(text_.substr(out.begin, term.begin - out.begin)) +
                      " has no unit; terms written one after another each carry theirs "
                      "(5ft7in)");
        }
      } else {
        return true;
      }
      if (term.dims != out.dims) {
        const bool plain_first = out.dims.plain();
        if (plain_first || term.dims.plain()) {
          const std::string_view bare = plain_first ? first : text_of(term);
          const std::string_view with = plain_first ? text_of(term) : first;
          return fail(quoted(bare) + " has no unit and " + quoted(with) +
                      " has: in a sum every term carries its unit");
        }
        return fail(quoted(first) + " is " + described(out.dims) + " and " + quoted(text_of(term)) +
                    " " + described(term.dims) + ": a sum adds what measures the same");
      }
      out.n = subtract ? difference(out.n, term.n) : sum(out.n, term.n);
      out.end = term.end;
      had_unit = last_unit_;
    }
  }

  // A product and the unit that ends it, which applies to all of it: 3/8in, pi/6rad.
  bool read_term(Value& out) {
    skip_blanks();
    term_begin_ = at_;
    if (!read_product(out)) return false;
    last_unit_ = false;
    skip_blanks();
    if (at_ >= text_.size() || !begins_unit(at_)) return true;
    const std::size_t unit_at = at_;
    const std::string_view word = word_at(at_);
    if (!out.dims.plain()) {
      return fail(quoted(word) + " " + where(unit_at) + " follows " + quoted(text_of(out)) +
                  ", which carries its unit already");
    }
    if (!apply_unit(word, unit_at, out)) return false;
    at_ += word.size();
    out.end = at_;
    last_unit_ = true;
    skip_blanks();
    if (at_ < text_.size() && (text_[at_] == '*' || text_[at_] == '/' || text_[at_] == '^')) {
      return fail(quoted(text_.substr(at_, 1)) + " " + where(at_) + " after the unit " +
                  quoted(word) + ": a unit ends its term, so bracket what it applies to, as " +
                  "(2*3)in");
    }
    return true;
  }

  bool apply_unit(std::string_view word, std::size_t unit_at, Value& v) {
    switch (angle_unit(word)) {
      case AngleUnit::degrees:
        break;
      case AngleUnit::grads:
        v.n = product(v.n, exact_number(mpq_class(9, 10)));
        break;
      case AngleUnit::radians:
        v.n = degrees_of(v.n);
        break;
      case AngleUnit::per_cent:
        v.n = arc_tangent_degrees(quotient(v.n, exact_number(100)));
        break;
      case AngleUnit::pitch:
        v.n = arc_tangent_degrees(v.n);
        break;
      case AngleUnit::none: {
        const Unit* unit = find_unit(word);
        if (unit == nullptr) return fail("unknown unit " + quoted(word) + " " + where(unit_at));
        if (first_unit_ == nullptr) first_unit_ = unit;
        v.n = product(v.n, exact_number(mpq_class(mpz_of(unit->size))));
        v.dims.length = unit->dimension == Dimension::area     ? 2
                        : unit->dimension == Dimension::volume ? 3
                                                               : 1;
        return true;
      }
    }
    v.dims.angle = 1;
    return true;
  }

  // Factors joined by * and /, or written side by side where the second is pi, a root or a
  // bracket (2pi, 2(1+1)).
  bool read_product(Value& out) {
    if (!read_signed(out)) return false;
    while (true) {
      skip_blanks();
      if (at_ >= text_.size()) return true;
      const char c = text_[at_];
      const std::size_t operator_at = at_;
      const bool divide = c == '/';
      if (c == '*' || c == '/') {
        ++at_;
      } else if (!begins_implicit_factor(at_)) {
        return true;
      }
      Value factor;
      if (!read_signed(factor)) return false;
      if (divide && is_zero(factor.n)) {
        return fail("division by zero " + where(operator_at) + " (" +
                    quoted(text_.substr(operator_at, factor.end - operator_at)) + ")");
      }
      out.n = divide ? quotient(out.n, factor.n) : product(out.n, factor.n);
      out.dims.length += divide ? -factor.dims.length : factor.dims.length;
      out.dims.angle += divide ? -factor.dims.angle : factor.dims.angle;
      out.end = factor.end;
    }
  }

  // A factor with its signs: -2, +3, -(1+2).
  bool read_signed(Value& out) {
    skip_blanks();
    if (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) {
      const std::size_t begin = at_;
      const bool negative = text_[at_++] == '-';
      if (!read_signed(out)) return false;
      if (negative) out.n = difference(exact_number(0), out.n);
      out.begin = begin;
      return true;
    }
    return read_power(out);
  }

  // A primary and its power: 2^3, 2^-1, 2^3^2 (which is 2^9).
  bool read_power(Value& out) {
    if (!read_primary(out)) return false;
    if (!at_char('^')) return true;
    const std::size_t operator_at = at_++;
    Value exponent;
    if (!read_signed(exponent)) return false;
    if (!exponent.dims.plain()) {
      return fail("the power " + quoted(text_of(exponent)) + " " + where(exponent.begin) +
                  " carries a unit");
    }
    long whole = 0;
    if (!out.dims.plain()) {
      if (!small_whole(exponent.n, whole) || std::labs(whole) > 3) {
        return fail(quoted(text_of(out)) + " is " + described(out.dims) +
                    ", and takes only a whole power up to 3 " + where(operator_at));
      }
      out.dims.length *= static_cast<int>(whole);
      out.dims.angle *= static_cast<int>(whole);
    }
    Number result;
    if (!power_of(out.n, exponent.n, result)) {
      return fail("zero to a negative power " + where(operator_at) + " (" +
                  quoted(text_.substr(out.begin, exponent.end - out.begin)) + ")");
    }
    if (!result.exact && mpfr_nan_p(result.r.get())) {
      return fail("a negative number to a power that is not whole " + where(operator_at) + " (" +
                  quoted(text_.substr(out.begin, exponent.end - out.begin)) + ")");
    }
    out.n = std::move(result);
    out.end = exponent.end;
    return true;
  }

  bool read_primary(Value& out) {
    skip_blanks();
    out = Value{};
    out.begin = at_;
    if (at_ >= text_.size()) return missing_number();
    if (number_end(at_) > at_) return read_number(out);
    if (text_[at_] == '(') return read_bracket(out);
    const std::string_view word = word_at(at_);
    if (names_pi(word)) {
      at_ += word.size();
      out.n = pi();
      out.end = at_;
      return true;
    }
    if (names_root(word)) return read_root(word, out);
    return missing_number();
  }

  // "(" sum ")".
  bool read_bracket(Value& out) {
    const std::size_t open = at_++;
    if (++depth_ > deepest) {
      return fail("more than " + std::to_string(deepest) + " brackets inside one another " +
                  where(open));
    }
    if (!read_sum(out)) return false;
    --depth_;
    if (!at_char(')')) {
      if (at_ >= text_.size()) {
        return fail("')' missing at the end, to close the '(' " + where(open));
      }
      return fail("')' missing " + where(at_) + ", to close the '(' " + where(open));
    }
    ++at_;
    out.begin = open;
    out.end = at_;
    return true;
  }

  // sqrt(...) or √ and a primary: √2, √(1+1).
  bool read_root(std::string_view word, Value& out) {
    const std::size_t begin = at_;
    at_ += word.size();
    if (word == "sqrt" && !at_char('(')) {
      return fail("sqrt " + where(begin) + " takes its number in brackets: sqrt(2)");
    }
    if (!read_power(out)) return false;
    if (sign_of(out.n) < 0) {
      return fail("the square root of a negative number " + where(begin) + " (" +
                  quoted(text_.substr(begin, out.end - begin)) + ")");
    }
    if (out.dims.length % 2 != 0 || out.dims.angle % 2 != 0) {
      return fail("the square root of " + described(out.dims) + " " + where(begin) +
                  " measures nothing");
    }
    out.n = root_of(out.n);
    out.dims.length /= 2;
    out.dims.angle /= 2;
    out.begin = begin;
    return true;
  }

  // A number; a whole one may begin a mixed number: "5 3/8", or "5+3/8" before a unit.
  bool read_number(Value& out) {
    const std::size_t end = number_end(at_);
    Exact exact;
    if (!read_exact(text_.substr(at_, end - at_), exact)) {
      return fail("the exponent of " + quoted(text_.substr(at_, end - at_)) + " " + where(at_) +
                  " is out of range");
    }
    mpz_class ten_power;
    mpz_ui_pow_ui(ten_power.get_mpz_t(), 10, static_cast<unsigned long>(exact.decimals));
    mpq_class q(mpz_class(exact.digits, 10), ten_power);
    q.canonicalize();
    out.n = exact_number(q);
    const bool whole = whole_end(at_) == end;
    // Only a term's first number, after its signs, begins a mixed number: the 2 of 1/2+1/4in
    // does not.
    const std::string_view before = text_.substr(term_begin_, at_ - term_begin_);
    const bool first = before.find_first_not_of(" \t+-") == std::string_view::npos;
    at_ = end;
    out.end = end;
    if (whole && first) read_fraction_of_mixed(out);
    return true;
  }

  // The fraction after a mixed number's whole part, when one follows: after blanks, or after
  // "+" when a unit follows the fraction.
  void read_fraction_of_mixed(Value& out) {
    std::size_t at = at_;
    const bool blank = at < text_.size() && is_blank(text_[at]);
    if (blank) {
      while (at < text_.size() && is_blank(text_[at])) ++at;
    } else if (at < text_.size() && text_[at] == '+') {
      ++at;
    } else {
      return;
    }
    const std::size_t numerator_end = whole_end(at);
    if (numerator_end == at || numerator_end >= text_.size() || text_[numerator_end] != '/') return;
    const std::size_t denominator_end = whole_end(numerator_end + 1);
    if (denominator_end == numerator_end + 1) return;
    if (!blank) {
      std::size_t unit = denominator_end;
      while (unit < text_.size() && is_blank(text_[unit])) ++unit;
      if (unit >= text_.size() || !begins_unit(unit)) return;
    }
    const mpz_class numerator(std::string(text_.substr(at, numerator_end - at)), 10);
    const mpz_class denominator(
        std::string(text_.substr(numerator_end + 1, denominator_end - numerator_end - 1)), 10);
    if (denominator == 0) return;  // read on, to be refused as a division by zero
    mpq_class fraction(numerator, denominator);
    fraction.canonicalize();
    out.n = sum(out.n, exact_number(fraction));
    at_ = denominator_end;
    out.end = at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::size_t term_begin_ = 0;  // where the term being read begins
  bool last_unit_ = false;      // whether the term read last ended in a unit
  const Unit* first_unit_ = nullptr;
  std::string error_;
};

}  // namespace

std::string read_expression(std::string_view text, Expression& out) {
  if (text.size() > longest_expression) {
    return "longer than " + std::to_string(longest_expression) + " characters";
  }
  return Reader(text).read(out);
}

double nearest_in(const Expression& expression, Size divisor) {
  const Number& n = *expression.value;
  if (n.exact) return nearest_of(n.q / mpq_class(mpz_of(divisor)));
  Real r;
  const mpz_class d = mpz_of(divisor);
  mpfr_div_z(r.get(), n.r.get(), d.get_mpz_t(), MPFR_RNDN);
  return mpfr_get_d(r.get(), MPFR_RNDN);
}

bool looks_like_expression(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A sign after an exponent's "e" belongs to its number: 1e-05.
    const bool exponent_sign = (c == '-' || c == '+') && i >= 2 &&
                               (text[i - 1] == 'e' || text[i - 1] == 'E') &&
                               (is_digit(text[i - 2]) || text[i - 2] == '.');
    if (std::string_view(" \t+-*/^()%").find(c) != std::string_view::npos && !exponent_sign) {
      return true;
    }
  }
  for (std::string_view word : {"pi", "sqrt", "grad", "pitch", "\u03c0", "\u221a"}) {
    if (text.find(word) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace units
