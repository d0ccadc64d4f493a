// Any text typed as a value with a unit, for a length, an area and a volume, answered in the
// first unit typed and in millimetres. A value taken is finite and not negative; typed in the
// answer's own unit it is exactly the plain number; and in millimetres it is its value in the
// first unit times the exact ratio of the two, to the last digits a double holds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/typed_measure.h"
#include "catalogue/typed_value.h"
#include "units/measure.h"
#include "units/unit_table.h"

namespace {

using catalogue::QuestionUnits;
using catalogue::TypedValue;
using catalogue::ValueKind;
using units::Dimension;

constexpr std::size_t room = 58;

[[noreturn]] void fail(const std::string& what, std::string_view text, double value) {
  std::fprintf(stderr, "units: %s: \"%.*s\" taken as %.17g\n", what.c_str(),
               static_cast<int>(text.size()), text.data(), value);
  std::abort();
}

// `text` as a value of `dimension` answered in `unit` (nullptr: the first unit typed).
bool typed_in(std::string_view text, Dimension dimension, const units::Unit* unit,
              QuestionUnits& units, double& value) {
  units = QuestionUnits{unit, nullptr};
  TypedValue typed;
  if (!catalogue::type_measure(text, ValueKind::decimal, dimension, room, units, typed).empty()) {
    return false;
  }
  value = typed.value;
  return true;
}

int power_of(Dimension dimension) {
  return dimension == Dimension::area ? 2 : dimension == Dimension::volume ? 3 : 1;
}

void check(std::string_view text, Dimension dimension) {
  QuestionUnits own;
  double value = 0;
  if (!typed_in(text, dimension, nullptr, own, value)) return;
  if (!(value >= 0) || std::isinf(value)) fail("not a finite size", text, value);
  units::Measure measure;
  if (!units::split_measure(text, measure)) return;  // a plain number, as it always was
  // A number and a word that is no unit (2pi) is an expression, its own target's to check.
  if (measure.parts[0].unit == nullptr) return;
  const units::Unit& typed = *measure.parts[0].unit;
  // In a unit that is the typed one's own length, area or volume, the number as it is.
  if (measure.count == 1 && typed.size == units::size_in(*own.length, dimension)) {
    TypedValue plain;
    if (!catalogue::type_value(measure.parts[0].number, ValueKind::decimal, room, plain).empty() ||
        plain.value != value) {
      fail("not the number typed, in its own unit", text, value);
    }
  }
  QuestionUnits in_mm;
  double mm = 0;
  if (!typed_in(text, dimension, units::find_unit("mm"), in_mm, mm)) {
    return;  // too large in millimetres
  }
  const long double ratio =
      std::pow(static_cast<long double>(own.length->size) / 10, power_of(dimension));
  const long double expected = static_cast<long double>(value) * ratio;
  if (std::isfinite(static_cast<double>(expected)) && value >= 1e-290 &&
      std::fabs(static_cast<long double>(mm) - expected) > 4e-16L * expected) {
    fail("not the same size in millimetres", text, mm);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data),
                              std::min<std::size_t>(size, 200));
  for (Dimension dimension : {Dimension::length, Dimension::area, Dimension::volume}) {
    check(text, dimension);
  }
  // Angles and counts take their forms or refuse; neither may crash.
  QuestionUnits units;
  TypedValue typed;
  catalogue::type_measure(text, ValueKind::angle, Dimension::angle, room, units, typed);
  catalogue::type_measure(text, ValueKind::whole, std::nullopt, room, units, typed);
  return 0;
}
