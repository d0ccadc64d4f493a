// Any text read as an expression, and typed as a length, an area, a volume, an angle and a
// count. Nothing may crash or hang; a value a given takes is finite and not negative; and the
// reader agrees with itself: the text in brackets is the same value, and an exact value over a
// unit's size, read out, is the value read out in that unit (both rounded once).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/typed_measure.h"
#include "units/expression.h"
#include "units/unit_table.h"

namespace {

using catalogue::QuestionUnits;
using catalogue::TypedValue;
using catalogue::ValueKind;
using units::Dimension;

constexpr std::size_t room = 58;

[[noreturn]] void fail(const char* what, std::string_view text, double value) {
  std::fprintf(stderr, "expression: %s: \"%.*s\" gave %.17g\n", what, static_cast<int>(text.size()),
               text.data(), value);
  std::abort();
}

// The values `text` reads to, in brackets and as it is, must be one.
void check_reader(std::string_view text) {
  units::Expression read;
  if (!units::read_expression(text, read).empty()) return;
  const double value = units::nearest_in(read, 1);
  units::Expression bracketed;
  const std::string inside = "(" + std::string(text) + ")";
  if (const std::string wrong = units::read_expression(inside, bracketed); !wrong.empty()) {
    // Only the brackets' depth can refuse it.
    if (wrong.find("brackets inside one another") == std::string::npos) {
      fail("read, but not in brackets", text, value);
    }
    return;
  }
  const double again = units::nearest_in(bracketed, 1);
  if (bracketed.dimension != read.dimension || bracketed.exact != read.exact ||
      !(again == value || (std::isnan(again) && std::isnan(value)))) {
    fail("not the same value in brackets", text, again);
  }
  // An exact plain number over 254, read out, is the number read out in 254ths.
  if (!read.exact || read.dimension || !std::isfinite(value)) return;
  units::Expression over;
  if (!units::read_expression(inside + "/254", over).empty()) return;
  const double quotient = units::nearest_in(over, 1);
  if (quotient != units::nearest_in(read, 254)) fail("not the same quotient", text, quotient);
}

void check_given(std::string_view text, ValueKind kind, std::optional<Dimension> dimension) {
  QuestionUnits units;
  TypedValue typed;
  if (!catalogue::type_measure(text, kind, dimension, room, units, typed).empty()) return;
  if (!(typed.value >= 0) || std::isinf(typed.value)) fail("taken, not a size", text, typed.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data),
                              std::min<std::size_t>(size, 200));
  check_reader(text);
  for (Dimension dimension : {Dimension::length, Dimension::area, Dimension::volume}) {
    check_given(text, ValueKind::decimal, dimension);
  }
  check_given(text, ValueKind::angle, Dimension::angle);
  check_given(text, ValueKind::whole, std::nullopt);
  return 0;
}
