// SPDX-License-Identifier: MIT
// Process entry: the console is connected, floating point set so that invalid
// arithmetic never traps, and the run loop started. "--help" (or "-h") and
// "--version" alone answer and end; any other arguments are ignored.
#include <cstdio>
#include <cstring>

#include "driver/driver.h"
#include "text/text.h"

namespace {

bool answered_option(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("morvane %s\n", MORVANE_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::printf(
            "usage: morvane [-h | --help | --version]\n"
            "\n"
            "Rectangular-waveguide calculator: impedance, loss and peak power against\n"
            "frequency, dimensional sensitivities, propagating TE(m,n) modes, and the\n"
            "synthesis of a guide's height or width for a required impedance.\n"
            "\n"
            "The program asks its questions on the terminal (or reads the answers from\n"
            "standard input) and reads its start-up values from the file MorvaneDEMO.DEF\n"
            "in the working directory. Reports can be stored in a file of your choice;\n"
            "morvane-plot draws them.\n"
            "\n"
            "Exit status: 0 normal end, 2 an error stop, 128 plus the signal number\n"
            "after SIGINT, SIGTERM or SIGHUP.\n"
            "See morvane(1).\n");
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (answered_option(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 2;
    text::mask_floating_point_exceptions();
    text::connect_console(0, 1);
    morvane();
    text::close_all();
    return 0;
}
