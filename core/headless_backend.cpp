/*
 * Matches the screen at each wait against the cues of the armed answers. A wait either queues keys
 * and returns, or records the outcome and leaves by throwing Stopped, so an outcome already on
 * show is caught before more keys are typed.
 */
#include "core/headless_backend.h"

#include "core/screen_reading.h"
#include "core/solve_catalogue.h"

namespace core {

void HeadlessBackend::start(std::string_view first_key, std::span<const Answer> answers) {
  first_key_ = first_key;
  answers_ = answers;
  typed_ = 0;
  showing_ = Showing::nothing;
  refusal_.clear();
}

void HeadlessBackend::wait_for_input(const console::Display& display, console::InputQueue& queue,
                                     int) {
  const console::Screen& screen = display.screen;
  if (find_refusal(screen, refusal_)) stop(Showing::refusal);
  if (shows_data_error(screen)) stop(Showing::data_error);
  if (!first_key_.empty()) {
    queue.push_back(console::KeyEvent{std::string(first_key_)});
    first_key_ = {};
    return;
  }
  bool asks_again = false;
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    const Cue& cue = *answers_[i].cue;
    if (!row_begins_with(screen, cue.row, cue.codes)) continue;
    if (typed_ & (1u << i)) {
      // An answered cue may still be on the screen beside a new one, so the search goes on; this
      // counts only when no untyped cue shows.
      asks_again = true;
      continue;
    }
    for (char key : answers_[i].keys) queue.push_back(console::KeyEvent{std::string(1, key)});
    typed_ |= 1u << i;
    return;
  }
  // Three answers give (1 << 3) - 1 = 7, bits 0 to 2 all set.
  const bool all_typed = typed_ == (1u << answers_.size()) - 1;
  stop(!all_typed ? Showing::unexpected : asks_again ? Showing::still_asking : Showing::sheet);
}

void HeadlessBackend::end_program(const console::Display&) {
  stop(Showing::nothing);
}

void HeadlessBackend::stop(Showing showing) {
  showing_ = showing;
  throw Stopped{};
}

}  // namespace core
