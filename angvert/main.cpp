// The degree converter's entry: answers --help and --version, refuses any other argument, takes
// over the terminal and starts the converter.
#include "angvert/converter_menu.h"
#include "console/terminal/program_main.h"

namespace {

constexpr console::ProgramInfo program{
    .name = "angvert",
    .version = FIGUROMETER_VERSION,
    .usage =
        "Usage: angvert [-h | --help | --version]\n"
        "The degree converter of Figurometer: an angle typed as decimal degrees, as degrees,\n"
        "minutes and seconds, or as radians, shown in all three forms. It needs a terminal of\n"
        "at least 80 x 24. Choose with F1 to F3 (or the digits 1 to 3) or the left mouse\n"
        "button; Esc quits.\n",
};

}  // namespace

int main(int argc, char** argv) {
  return console::terminal::program_main(program, argc, argv, angvert::start_up);
}
