// The degree converter's entry: an angle as its argument is answered in its three forms;
// otherwise it answers --help and --version, refuses any other argument, takes over the terminal
// and starts the converter.
#include <cstdio>
#include <string_view>

#include "angle_argument.h"
#include "angvert/converter_menu.h"
#include "console/terminal/program_main.h"

namespace {

constexpr text::ProgramInfo program{
    .name = "angvert",
    .version = FIGUROMETER_VERSION,
    .usage =
        "Usage: angvert [-h | --help | --version]\n"
        "       angvert [--] ANGLE\n"
        "The degree converter of Figurometer: an angle typed as decimal degrees, as\n"
        "degrees, minutes and seconds, or as radians, shown in all three forms. It needs\n"
        "a terminal of at least 80 x 24. Choose with F1 to F3 (or the digits 1 to 3) or\n"
        "the left mouse button; Esc quits.\n"
        "With an ANGLE it prints the three forms, one line each, and exits: decimal\n"
        "degrees (12.3456, 1.2e1), degrees, minutes and seconds (12:20:44.16,\n"
        "12d20m44.16s), either with deg after it or without (30deg), or radians\n"
        "(0.2155rad); a minus sign may come first (-10, or -- -10).\n",
};

}  // namespace

int main(int argc, char** argv) {
  // An option starts with '-' and a letter or another '-'; "--" ends the options, so that what
  // follows is the angle whatever it starts with.
  if (argc == 2 && angvert::is_angle_argument(argv[1])) {
    return angvert::answer_angle_argument(argv[1], stdout, stderr);
  }
  if (argc == 3 && std::string_view(argv[1]) == "--") {
    return angvert::answer_angle_argument(argv[2], stdout, stderr);
  }
  return console::terminal::program_main(program, argc, argv, angvert::start_up);
}
