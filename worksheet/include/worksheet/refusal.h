// How every step that may refuse what it was given says so: the calculations, the derivations of
// givens and the checks on a typed value. The message is the refusal's own words ("Radius cannot
// be zero!"): a screen frames it in its box, `solve` prints it as it is.
#pragma once

#include <string_view>

namespace worksheet {

struct Refusal {
  std::string_view message;  // empty: nothing refused

  bool refused() const { return !message.empty(); }
  bool operator==(const Refusal&) const = default;
};

// Taken: nothing refused.
inline constexpr Refusal taken{};

// What data that admit no figure are refused with.
inline constexpr std::string_view data_error_message = "Error in Data";
inline constexpr Refusal no_figure{data_error_message};

// A value found, or the refusal that stands in its place (the value then means nothing).
template <class T>
struct Result {
  T value{};
  Refusal refusal = taken;

  bool refused() const { return refusal.refused(); }
};

// Data that admit no figure, as a result.
template <class T>
constexpr Result<T> no_figure_result() {
  return {T{}, no_figure};
}

}  // namespace worksheet
