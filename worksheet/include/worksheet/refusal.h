// How every step that may refuse what it was given says so: the calculations, the derivations of
// givens and the checks on a typed value. The message is the refusal's own words ("Radius cannot
// be zero!"): a screen frames it in its box, `solve` prints it as it is. The reason says which
// condition failed, with its numbers ("no triangle: z = 8 is not less than x + y = 7"); it is
// built only when something is refused, so a calculation that is taken never writes one.
#pragma once

#include <string>
#include <string_view>

namespace worksheet {

struct Refusal {
  std::string_view message;  // empty: nothing refused
  std::string reason = {};   // "" where nothing more is known

  bool refused() const { return !message.empty(); }
  // The message decides what was refused; the reason only explains it.
  bool operator==(const Refusal& other) const { return message == other.message; }
};

// Taken: nothing refused.
inline constexpr std::string_view no_message{};
inline const Refusal taken{};

// What data that admit no figure are refused with.
inline constexpr std::string_view data_error_message = "Error in Data";
inline const Refusal no_figure{data_error_message};

// Data that admit no figure, and why.
inline Refusal no_figure_because(std::string reason) {
  return {data_error_message, std::move(reason)};
}

// A value found, or the refusal that stands in its place (the value then means nothing).
template <class T>
struct Result {
  T value{};
  Refusal refusal = {};

  bool refused() const { return refusal.refused(); }
};

// Data that admit no figure, as a result, and why.
template <class T>
Result<T> no_figure_result(std::string reason = {}) {
  return {T{}, no_figure_because(std::move(reason))};
}

}  // namespace worksheet
