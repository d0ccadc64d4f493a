// The calculator's entry: `solve` answers from the command line without a terminal, `--line`
// (or a terminal that cannot place the cursor, TERM=dumb) converses a line at a time;
// otherwise it answers --help and --version, refuses any other argument, takes over the
// terminal and starts the program.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/startup.h"
#include "cli/solve_command.h"
#include "console/terminal/program_main.h"
#include "line/line_mode.h"
#include "text/messages.h"

namespace {

constexpr text::ProgramInfo program{
    .name = "figurometer",
    .version = FIGUROMETER_VERSION,
    .usage =
        "Usage: figurometer [-h | --help | --version | --line]\n"
        "       figurometer solve [OPTION]... FIGURE NAME=VALUE...\n"
        "                         (see figurometer solve --help)\n"
        "An interactive geometry calculator for the terminal: triangles from any three\n"
        "sides and angles, and lengths, areas, volumes and angles of plane figures and\n"
        "solids. It needs a terminal of at least 80 x 24.\n"
        "Choose with the keys shown, or click a box's number or letter or a key label\n"
        "with the left button. Esc cancels an entry or goes back; in the main menu it\n"
        "quits.\n"
        "In the figure menus the digits 1 to 6 do what F1 to F6 do, for terminals that\n"
        "keep a function key for themselves.\n"
        "  --line       ask and answer a line at a time, for screen readers, braille\n"
        "               displays and plain terminals: numbered menus, one prompt a\n"
        "               line, answers as Name: value lines (also when TERM is dumb)\n"
        "  -h, --help   print this text and exit\n"
        "  --version    print the version and exit\n"
        "The keys of every screen are in figurometer(1).\n",
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "solve") {
    return cli::solve_command({argv + 2, static_cast<std::size_t>(argc - 2)}, STDIN_FILENO, stdout,
                              stderr);
  }
  if (argc > 1 && std::string_view(argv[1]) == "--line") {
    if (argc == 2) return line::run_line_mode("");
    text::report_error(
        program.name,
        "unexpected argument " + text::quoted(argv[2]) + " (try 'figurometer --help')", stderr);
    return 2;
  }
  // A terminal that cannot place the cursor cannot show the screens; it can hold a conversation.
  const char* term = std::getenv("TERM");
  if (argc == 1 && term != nullptr && std::string_view(term) == "dumb") {
    return line::run_line_mode(
        "TERM is dumb, so Figurometer runs in line mode (figurometer --line).");
  }
  return console::terminal::program_main(program, argc, argv, app::start_up);
}
