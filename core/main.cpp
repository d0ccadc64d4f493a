// The calculator's entry: answers --help and --version, refuses any other argument, takes over
// the terminal and starts the program.
#include "console/terminal/program_main.h"
#include "core/startup.h"

namespace {

constexpr console::ProgramInfo program{
    .name = "figurometer",
    .version = FIGUROMETER_VERSION,
    .usage =
        "Usage: figurometer [-h | --help | --version]\n"
        "An interactive geometry calculator for the terminal: lengths, areas, volumes and\n"
        "angles of plane figures and solids. It needs a terminal of at least 80 x 24.\n"
        "Choose with the keys shown, or click a box's number or letter or a key label with\n"
        "the left button. Esc cancels an entry or goes back; in the main menu it quits.\n"
        "  -h, --help   print this text and exit\n"
        "  --version    print the version and exit\n"
        "The keys of every screen are in figurometer(1).\n",
};

}  // namespace

int main(int argc, char** argv) {
  return console::terminal::program_main(program, argc, argv, core::start_up);
}
