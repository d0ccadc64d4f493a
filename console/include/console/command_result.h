// How a command that the program ran went, and the sentence that tells the user when it failed.
#pragma once

#include <string>

namespace console {

struct CommandResult {
  enum class Outcome {
    ran,          // it ended well, or was left with Ctrl-C or Ctrl-\ as a person does
    not_found,    // there was no program to start
    not_started,  // the program was found but could not be started
    failed,       // it ended with a non-zero status
    signalled,    // a signal ended it
  };
  Outcome outcome = Outcome::ran;
  int code = 0;         // failed: the status; signalled: the signal; not_started: the errno
  std::string program;  // the program as a message names it, e.g. "angvert"
  std::string place;    // not_found: where it was looked for, e.g. "beside figurometer"
  bool operator==(const CommandResult&) const = default;
};

// What went wrong, as one sentence without a full stop ("angvert ended with status 3"); ""
// when the command ran.
std::string describe_failure(const CommandResult& result);

}  // namespace console
