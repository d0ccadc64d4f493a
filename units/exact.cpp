#include "units/exact.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace units {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int digit_value(char c) {
  return c - '0';
}

char digit_char(Size d) {
  return static_cast<char>('0' + static_cast<int>(d));
}

// Exponents past this leave the doubles far behind; larger ones are refused as unreadable.
constexpr long exponent_bound = 1000;

// The double of `significant` digits times ten to `power`, as from_chars reads it; beyond the
// doubles' range infinite or 0, by where the first digit stands.
double read_scaled(const std::string& significant, long power) {
  const std::string text = significant + "e" + std::to_string(power);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    const long leading = power + static_cast<long>(significant.size()) - 1;
    return leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

// The digits one unit in their last place larger: "129" -> "130", "99" -> "100".
std::string next_up(std::string digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[i - 1];
  }
  return digits;
}

// The long division of `x` by `divisor`, digit by digit: the quotient's significant digits and
// where the last one stands, as far as asked.
class Division {
 public:
  Division(const Exact& x, Size divisor) : x_(x), divisor_(divisor) {}

  // Goes on until `count` significant digits are out or the quotient has ended.
  void run_to(std::size_t count) {
    while (significant_.size() < count && !ended()) step();
  }

  // Whether every digit still to come is 0: the digits so far are the quotient exactly.
  bool ended() const {
    if (remainder_ != 0) return false;
    return std::all_of(x_.digits.begin() + static_cast<long>(std::min(at_, x_.digits.size())),
                       x_.digits.end(), [](char c) { return c == '0'; });
  }

  const std::string& significant() const { return significant_; }
  // The power of ten of the last significant digit.
  long last_power() const { return last_power_; }

 private:
  void step() {
    const int next = at_ < x_.digits.size() ? digit_value(x_.digits[at_]) : 0;
    remainder_ = remainder_ * 10 + static_cast<Size>(next);
    const Size digit = remainder_ / divisor_;
    remainder_ %= divisor_;
    // The digit at index `at_` of the dividend stands at this power of ten in the quotient.
    const long power =
        static_cast<long>(x_.digits.size()) - 1 - static_cast<long>(at_) - x_.decimals;
    if (!significant_.empty() || digit != 0) {
      significant_.push_back(digit_char(digit));
      last_power_ = power;
    }
    ++at_;
  }

  const Exact& x_;
  Size divisor_;
  Size remainder_ = 0;  // below the divisor, so ten times it plus a digit stays far inside 128 bits
  std::size_t at_ = 0;
  std::string significant_;
  long last_power_ = 0;
};

// Enough digits to tell nearly every quotient's double: the double of the digits so far and of
// one unit more in their last place agree unless the quotient lies next to a halfway point.
constexpr std::size_t first_digits = 40;
// A halfway point between two doubles has at most 767 significant digits, so it cannot lie
// strictly between two neighbours of this many digits: the digits and a nonzero digit after
// them then round as the quotient does.
constexpr std::size_t all_digits = 800;

}  // namespace

bool read_exact(std::string_view text, Exact& out) {
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view power = text.substr(e + 1);
    const bool negative = !power.empty() && power[0] == '-';
    if (!power.empty() && (power[0] == '-' || power[0] == '+')) power.remove_prefix(1);
    if (power.empty() || !std::all_of(power.begin(), power.end(), is_digit)) return false;
    const auto [end, ec] = std::from_chars(power.data(), power.data() + power.size(), exponent);
    if (ec != std::errc() || exponent > exponent_bound) return false;
    if (negative) exponent = -exponent;
  }
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  if (whole.size() + fraction.size() == 0) return false;
  if (!std::all_of(whole.begin(), whole.end(), is_digit) ||
      !std::all_of(fraction.begin(), fraction.end(), is_digit)) {
    return false;
  }
  out.digits.assign(whole).append(fraction);
  long decimals = static_cast<long>(fraction.size()) - exponent;
  if (decimals < 0) {
    out.digits.append(static_cast<std::size_t>(-decimals), '0');
    decimals = 0;
  }
  // At least one digit before the point, so every decimal has a digit to stand on.
  const auto wanted = static_cast<std::size_t>(decimals) + 1;
  if (out.digits.size() < wanted) out.digits.insert(0, wanted - out.digits.size(), '0');
  out.decimals = static_cast<int>(decimals);
  return true;
}

Exact exact_of(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, std::fabs(value)).ptr;
  Exact x;
  read_exact(std::string_view(text, static_cast<std::size_t>(end - text)), x);
  return x;
}

void multiply(Exact& x, Size factor) {
  Size carry = 0;
  for (std::size_t i = x.digits.size(); i-- > 0;) {
    const Size product = static_cast<Size>(digit_value(x.digits[i])) * factor + carry;
    x.digits[i] = digit_char(product % 10);
    carry = product / 10;
  }
  std::string front;
  for (; carry != 0; carry /= 10) front.push_back(digit_char(carry % 10));
  std::reverse(front.begin(), front.end());
  x.digits.insert(0, front);
}

void add(Exact& sum, const Exact& term) {
  Exact t = term;
  // The same number of decimals, then the same number of digits.
  if (sum.decimals < t.decimals) {
    sum.digits.append(static_cast<std::size_t>(t.decimals - sum.decimals), '0');
    sum.decimals = t.decimals;
  } else {
    t.digits.append(static_cast<std::size_t>(sum.decimals - t.decimals), '0');
  }
  const std::size_t size = std::max(sum.digits.size(), t.digits.size()) + 1;
  sum.digits.insert(0, size - sum.digits.size(), '0');
  t.digits.insert(0, size - t.digits.size(), '0');
  int carry = 0;
  for (std::size_t i = size; i-- > 0;) {
    const int d = digit_value(sum.digits[i]) + digit_value(t.digits[i]) + carry;
    sum.digits[i] = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
}

double nearest(const Exact& x, Size divisor) {
  Division division(x, divisor);
  division.run_to(first_digits);
  if (division.significant().empty()) return 0.0;
  const long power = division.last_power();
  if (division.ended()) return read_scaled(division.significant(), power);
  const double below = read_scaled(division.significant(), power);
  if (below == read_scaled(next_up(division.significant()), power)) return below;
  division.run_to(all_digits);
  if (division.ended()) return read_scaled(division.significant(), division.last_power());
  return read_scaled(division.significant() + "1", division.last_power() - 1);
}

double convert(double value, Size from, Size to) {
  Exact x = exact_of(value);
  multiply(x, from);
  return nearest(x, to);
}

double degrees_from_radians(const Exact& radians) {
  // 180 / pi = 57.295779513082320876798154814105170|33..., as a whole number of 1e-33 degrees.
  constexpr std::string_view degrees_per_radian = "57295779513082320876798154814105170";
  constexpr int decimals = 33;
  Size whole = 0;
  for (char c : degrees_per_radian) whole = whole * 10 + static_cast<Size>(digit_value(c));
  Exact x = radians;
  multiply(x, whole);
  x.decimals += decimals;
  return nearest(x, 1);
}

Exact exact_value_of(double value) {
  // A double is a whole number times a power of two, so its decimal ends after as many digits
  // as that power is negative: fixed notation with that many decimals writes it in full.
  int exponent = 0;
  std::frexp(value, &exponent);
  const int decimals = std::max(0, std::numeric_limits<double>::digits - exponent);
  std::string text(
      static_cast<std::size_t>(std::numeric_limits<double>::max_exponent10 + 3 + decimals), '\0');
  const auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                 std::chars_format::fixed, decimals)
                       .ptr;
  text.resize(static_cast<std::size_t>(end - text.data()));
  Exact x;
  read_exact(text, x);
  return x;
}

FeetAndInches feet_and_inches(double feet, int decimals) {
  // The inches in units of their last decimal: the exact inches rounded half away from zero at
  // that decimal, as a whole number.
  Exact inches = exact_value_of(feet);
  multiply(inches, 12);
  std::string units_of_last = inches.digits;
  if (inches.decimals > decimals) {
    const std::size_t kept =
        units_of_last.size() - static_cast<std::size_t>(inches.decimals - decimals);
    const bool up = units_of_last[kept] >= '5';
    units_of_last.resize(kept);
    if (up) units_of_last = next_up(units_of_last);
  } else {
    units_of_last.append(static_cast<std::size_t>(decimals - inches.decimals), '0');
  }
  // A whole foot is 12 * 10^decimals of them: divide, keep the remainder.
  long long foot = 12;
  for (int i = 0; i < decimals; ++i) foot *= 10;
  std::string whole_feet;
  long long remainder = 0;
  for (char c : units_of_last) {
    remainder = remainder * 10 + digit_value(c);
    whole_feet.push_back(static_cast<char>('0' + remainder / foot));
    remainder %= foot;
  }
  const std::size_t first = whole_feet.find_first_not_of('0');
  whole_feet = first == std::string::npos ? "0" : whole_feet.substr(first);
  const auto places = static_cast<std::size_t>(decimals);
  std::string rest = std::to_string(remainder);
  rest.insert(0, places + 1 - std::min(rest.size(), places + 1), '0');
  const std::string whole_inches = rest.substr(0, rest.size() - places);
  return {whole_feet,
          decimals == 0 ? whole_inches : whole_inches + "." + rest.substr(rest.size() - places)};
}

}  // namespace units
