#include "line/line_mode.h"

#include <histedit.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "line/conversation.h"

namespace line {
namespace {

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A prompt stands without its line end: a signal ends the line before the program ends.
volatile sig_atomic_t line_open = 0;
// The terminal's modes before the line editor changed them, restored by a signal's handler.
termios terminal_modes{};
bool terminal_saved = false;
bool output_failed = false;

extern "C" void end_on_signal(int signal_number) {
  if (terminal_saved) ::tcsetattr(STDIN_FILENO, TCSANOW, &terminal_modes);
  if (line_open != 0) {
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, "\n", 1);
  }
  // Ended as the signal ends a program, with its status; it is delivered on return.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void install_handlers() {
  struct sigaction action {};
  action.sa_handler = end_on_signal;
  sigemptyset(&action.sa_mask);
  for (const int s : ending_signals) sigaddset(&action.sa_mask, s);
  for (const int s : ending_signals) ::sigaction(s, &action, nullptr);
}

// Writes all of `text` with the ending signals held, so that no line is cut by one.
void write_out(std::string_view text) {
  if (output_failed || text.empty()) return;
  sigset_t held, before;
  sigemptyset(&held);
  for (const int s : ending_signals) sigaddset(&held, s);
  ::sigprocmask(SIG_BLOCK, &held, &before);
  while (!text.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      output_failed = true;
      break;
    }
    if (text.size() == static_cast<std::size_t>(n)) line_open = text.back() != '\n';
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

// The prompt the line editor shows next.
std::string editor_prompt;

extern "C" char* prompt_of(EditLine*) {
  return editor_prompt.data();
}

// The line editor on the terminal, with its editing keys and a history of this session.
// (Its readline interface is not used: it brings in file-name completion, which a static
// program cannot serve.)
class Editor {
 public:
  Editor() : editor_(el_init("figurometer", stdin, stdout, stderr)), history_(history_init()) {
    HistEvent event;
    history(history_, &event, H_SETSIZE, 500);
    el_set(editor_, EL_HIST, history, history_);
    el_set(editor_, EL_PROMPT, prompt_of);
    el_set(editor_, EL_EDITOR, "emacs");
  }
  ~Editor() {
    el_end(editor_);
    history_end(history_);
  }
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  bool read(std::string_view prompt, std::string& line) {
    editor_prompt = prompt;
    line_open = 1;
    int count = 0;
    const char* read = el_gets(editor_, &count);
    if (read == nullptr || count <= 0) return false;
    line_open = 0;
    line.assign(read, static_cast<std::size_t>(count));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) {
      HistEvent event;
      history(history_, &event, H_ENTER, line.c_str());
    }
    return true;
  }

 private:
  EditLine* editor_;
  History* history_;
};

}  // namespace

int run_line_mode(std::string_view note) {
  install_handlers();
  const bool terminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
  // The handlers above restore the terminal: the editor installs none of its own.
  if (terminal) terminal_saved = ::tcgetattr(STDIN_FILENO, &terminal_modes) == 0;
  if (!note.empty()) write_out(std::string(note) + "\n");
  std::optional<Editor> editor;
  if (terminal) editor.emplace();
  const ReadLine plain = plain_reader(stdin, write_out);
  const ReadLine read = [&](std::string_view prompt, std::string& text) {
    if (output_failed) return false;
    return editor ? editor->read(prompt, text) : plain(prompt, text);
  };
  converse(read, write_out);
  if (line_open != 0) write_out("\n");
  return output_failed ? 1 : 0;
}

}  // namespace line
