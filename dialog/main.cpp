// SPDX-License-Identifier: MIT
// Process entry: the console is connected, floating point set so that invalid
// arithmetic never traps, and the run loop started. "--help" (or "-h") and
// "--version" alone answer and end; any other arguments are ignored.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "dialog/driver.h"
#include "dialog/morvane.h"
#include "io/io.h"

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

// An installed program started where there is no defaults file: after the
// error stop, where the sample defaults file was installed (found from the
// program's own place, so that any prefix works).
void hint_at_installed_sample() {
    if (::access("MorvaneDEMO.DEF", F_OK) == 0) return;
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return;
    const std::filesystem::path sample =
        (self.parent_path() / MORVANE_SAMPLE_FROM_PROGRAM).lexically_normal();
    if (!std::filesystem::is_regular_file(sample, failed)) return;
    text::set_error_stop_hint(text::defaults_unit, "morvane: a sample defaults file is installed as " +
                                                       sample.string() + "; copy it here to begin");
}

}  // namespace

int main(int argc, char** argv) {
    if (answered_option(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 2;
    text::mask_floating_point_exceptions();
    text::connect_console(0, 1);
    hint_at_installed_sample();
    morvane();
    text::close_all();
    return 0;
}
