// SPDX-License-Identifier: MIT
// Arbitrary lines as the keyboard input of the whole program, with the
// delivered example defaults: the run ends with status 0 or 2, never a crash
// or a hang; every output file holds whole CR LF lines, each of them shown on
// the screen in the same order; the defaults file and the answers are never
// written. The work is bounded by a limit on the size of any file written
// (the program then stops on its failed write), set here, not in the program.
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <dirent.h>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/wgstate.h"
#include "dialog/morvane.h"
#include "fuzz_support.h"
#include "io/io.h"

namespace {

constexpr rlim_t output_limit = 1 << 20;

const std::string defaults =
    "WR-284 defaults\n2.84\n1.34\n3.0\n3.95\n2.6\n0.05\n1\n4.0\n1.0\n1.0\n500\n300\n400\n20\nout.txt\n";

thread_local bool on_program_thread = false;
int program_status = -1;

void* run_program(void*) {
    on_program_thread = true;
    morvane();
    text::close_all();
    program_status = 0;
    return nullptr;
}

std::vector<std::string> crlf_lines(std::string_view text, bool& whole) {
    std::vector<std::string> lines;
    whole = true;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string_view::npos) {
            whole = false;
            lines.emplace_back(text.substr(at));
            break;
        }
        lines.emplace_back(text.substr(at, end - at));
        at = end + 2;
    }
    // A name typed with a carriage return inside it is shown as typed: that
    // is text of a line, not a line end.
    return lines;
}

std::vector<std::string> written_files() {
    std::vector<std::string> names;
    DIR* dir = ::opendir(".");
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name != "MorvaneDEMO.DEF" && name != "keyboard.txt" &&
            name != "screen.txt")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace

// The program ends its process after an error stop; here only its thread
// ends, unwinding its frames, and the status is kept for the checks.
[[noreturn]] void text::end_process(int status) {
    if (!on_program_thread) std::_Exit(status);
    program_status = status;
    ::pthread_exit(nullptr);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enter_private_directory();
    text::mask_floating_point_exceptions();
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{output_limit, output_limit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answers(reinterpret_cast<const char*>(data), size);
    // A name with a slash could reach outside the private directory.
    if (answers.find('/') != std::string_view::npos) return -1;
    // A write beyond the limit fails with EFBIG instead of raising a signal
    // (set here, since the fuzzer may install its own handler after start-up).
    std::signal(SIGXFSZ, SIG_IGN);
    fuzz::empty_private_directory();
    fuzz::write_whole_file("MorvaneDEMO.DEF", defaults);
    fuzz::write_whole_file("keyboard.txt", answers);
    const int keyboard = ::open("keyboard.txt", O_RDONLY | O_CLOEXEC);
    const int screen = ::open("screen.txt", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    text::connect_console(keyboard, screen);
    wgstate = {};
    program_status = -1;

    pthread_t program;
    fuzz::require(::pthread_create(&program, nullptr, run_program, nullptr) == 0,
                  "the program thread starts");
    ::pthread_join(program, nullptr);
    ::close(keyboard);
    ::close(screen);

    fuzz::require(program_status == 0 || program_status == 2, "the run ends with status 0 or 2");
    fuzz::require(fuzz::read_whole_file("MorvaneDEMO.DEF") == defaults, "the defaults file is never written");
    fuzz::require(fuzz::read_whole_file("keyboard.txt") == answers, "the answers are never written");

    const std::string shown = fuzz::read_whole_file("screen.txt");
    bool screen_whole = true;
    const std::vector<std::string> screen_lines = crlf_lines(shown, screen_whole);
    const bool screen_cut = shown.size() >= output_limit;
    for (const std::string& name : written_files()) {
        const std::string stored = fuzz::read_whole_file(name.c_str());
        bool whole = true;
        const std::vector<std::string> lines = crlf_lines(stored, whole);
        fuzz::require(whole || stored.size() >= output_limit, "an output file holds whole CR LF lines", name);
        // Each stored line was shown on the screen, in the same order.
        std::size_t next = 0;
        for (const std::string& line : lines) {
            while (next < screen_lines.size() && screen_lines[next] != line) ++next;
            if (next == screen_lines.size()) {
                fuzz::require(screen_cut || (!whole && &line == &lines.back()),
                              "every stored line was shown on the screen in order", line);
                break;
            }
            ++next;
        }
    }
    return 0;
}
