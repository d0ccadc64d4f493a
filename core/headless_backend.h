// A console backend without a terminal: it types what a user would type into a screen
// procedure, one answer at each wait whose screen asks for it, and stops the procedure at the
// first wait that shows its outcome (a result sheet, a refusal, the "Error in Data" box). The
// screen model keeps what was shown, to be read afterwards.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/backend.h"

namespace core {

struct Cue;

// Keys to type when the screen shows `cue`; each character is one key.
struct Answer {
  const Cue* cue = nullptr;
  std::string_view keys;
};

enum class Showing {
  nothing,       // the procedure returned without showing an outcome
  sheet,         // every answer typed, and the screen asks for nothing more
  refusal,       // a value refused, its message shown until a key is hit
  data_error,    // the "Error in Data" box
  still_asking,  // every answer typed, and the screen asks again for one of them
  unexpected,    // the screen asks for something not answered
};

// Thrown through the procedure once its outcome is on show.
struct Stopped {};

class HeadlessBackend final : public console::Backend {
 public:
  // Arms the backend for one run: `first_key` (a menu's choice, "" for none) at the first wait,
  // then each answer at the first wait that shows its cue. `answers` must outlive the run.
  void start(std::string_view first_key, std::span<const Answer> answers);

  void wait_for_input(const console::Display& display, console::InputQueue& queue,
                      int timeout_ms) override;
  console::CommandResult run_command(std::string_view) override { return {}; }
  [[noreturn]] void end_program(const console::Display& display) override;

  Showing showing() const { return showing_; }
  // The refusal's message, e.g. "Radius cannot be zero!".
  const std::string& refusal() const { return refusal_; }

 private:
  [[noreturn]] void stop(Showing showing);

  std::string_view first_key_;
  std::span<const Answer> answers_;
  std::uint32_t typed_ = 0;  // bit i: answer i was typed
  Showing showing_ = Showing::nothing;
  std::string refusal_;
};

}  // namespace core
