// SPDX-License-Identifier: MIT
#include "support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/io.h"

namespace support {

// Gives the tests their surroundings: a temporary working directory, files standing in for
// keyboard and screen, and the built programs run through the shell with their output captured.
// The run functions share one helper that writes the input file, runs the command, collects status
// and text, and removes its files again. The line functions then cut the captured text up for
// comparison. Reading a file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

void InTempDir::SetUp() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/morvane-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    // Saved before the change of directory, because TearDown goes back to it.
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
}

void InTempDir::TearDown() {
    // Leave the directory before deleting it, so that the test process does not stay in one that
    // no longer exists.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

void Console::connect(const std::string& keyboard_text) {
    // The bare file names work because SetUp has already made the test's directory the current
    // one.
    write_file("keyboard.txt", keyboard_text);
    in_fd = ::open("keyboard.txt", O_RDONLY);
    out_fd = ::open("screen.txt", O_RDWR | O_CREAT | O_TRUNC, 0644);
    text::connect_console(in_fd, out_fd);
}

std::string Console::screen_text() {
    text::close_all();
    return read_file(dir + "/screen.txt");
}

namespace {

// Runs `command` in `dir`, its standard input, output and error through the
// three files named, which are removed afterwards.
Outcome run_in(const std::string& dir, const std::string& command, const std::string& input,
               const std::array<const char*, 3>& files) {
    write_file(dir + "/" + files[0], input);
    // The redirections belong to the command after the cd, so the three names resolve inside dir.
    // The single quotes let dir hold blanks, but not a single quote.
    const std::string line =
        "cd '" + dir + "' && " + command + " < " + files[0] + " > " + files[1] + " 2> " + files[2];
    const int raw = std::system(line.c_str());
    // A shell that reports its command killed by a signal exits with 128 plus the signal itself;
    // the second branch gives the same number when the shell process is what was killed. Signal 11
    // reads as 139 either way.
    Outcome run{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), read_file(dir + "/" + files[1]),
                read_file(dir + "/" + files[2])};
    for (const char* name : files) std::filesystem::remove(dir + "/" + name);
    return run;
}

}  // namespace

Outcome run_program(const std::string& dir, const std::string& keyboard, const std::string& arguments) {
    // The arguments are left unquoted so that the shell splits them into words.
    return run_in(dir, "'" MORVANE_PROGRAM "' " + arguments, keyboard, {".keyboard", ".out", ".err"});
}

Outcome run_report(const std::string& dir, const std::string& arguments) {
    return run_in(dir, "'" MORVANE_REPORT_PROGRAM "' " + arguments, "",
                  {".report-input", ".report-out", ".report-err"});
}

Outcome run_plot(const std::string& dir, const std::string& arguments, const std::string& input) {
    // The assignment in front of the command sets LSAN_OPTIONS for this one run only. With
    // print_suppressions=0 the leak checker does not list matched suppressions, which would
    // otherwise mix with the program's own error text.
    return run_in(dir,
                  "LSAN_OPTIONS=suppressions='" MORVANE_LSAN_SUPPRESSIONS
                  "':print_suppressions=0 '" MORVANE_PLOT_PROGRAM "' " +
                      arguments,
                  input, {".plot-input", ".plot-out", ".plot-err"});
}

const std::string example_defaults =
    "WR-284 defaults for "
    "tests\n2.84\n1.34\n3.0\n3.95\n2.6\n0.05\n1\n4.0\n1.0\n1.0\n500\n300\n400\n20\nout.txt\n";

// Each pass ends with storage on, the file name, and the operation answer: 2 recycles into the
// next pass, and the last pass gives 3 to end.
const std::string six_reports =
    // Impedance analysis, A 0.9, B 0.4, copper, 1 micro-inch, S 0.5, 8.2 to 12.4 GHz by 0.6.
    "1\n1\n0.9\n0.4\n2\n5\n0.5\n8.2\n12.4\n0.6\n1\nall.txt\n2\n"
    // Sensitivity analysis, 7 to 12.4 GHz by 0.05.
    "1\n2\n0.9\n0.4\n7\n12.4\n0.05\n1\nall.txt\n2\n"
    // Mode analysis of A 0.9, B 0.5 (TE01 from 11.80 GHz), 8.2 to 12.4 GHz by 0.01.
    "1\n3\n0.9\n0.5\n8.2\n12.4\n0.01\n1\nall.txt\n2\n"
    // Synthesis of B for A 0.9 at 10 GHz, Z(P,I) 300 to 500 ohms by 5.
    "2\n1\n1\n0.9\n2\n5\n10\n300\n500\n5\n1\n1\nall.txt\n2\n"
    // Synthesis of B for Z(P,I) 400 ohms at 10 GHz, analysed from 8.2 to 12.4 GHz by 0.1.
    "2\n2\n1\n0.9\n2\n5\n8.2\n12.4\n0.1\n10\n400\n1\n1\nall.txt\n2\n"
    // Synthesis of A for B 0.4 and Z(P,V) 400 ohms at 10 GHz, sensitivities from 8.2 to 12.4 GHz.
    "2\n3\n2\n0.4\n8.2\n12.4\n0.1\n10\n400\n3\n1\nall.txt\n3\n";

Outcome Program::run(const std::string& keyboard, const std::string& defaults) {
    // Written afresh for each run, so a test that runs the program several times starts each run
    // from the same defaults.
    write_file(dir + "/MorvaneDEMO.DEF", defaults);
    return run_program(dir, keyboard);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", at)) {
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    // Text after the last CR LF still counts as a line, but a final CR LF adds no empty one:
    // "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives just "a".
    if (at < text.size()) lines.push_back(text.substr(at));
    return lines;
}

bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines_of(text))
        if (l == line) return true;
    return false;
}

std::vector<std::string> lines_from(const std::string& text, const std::string& first, std::size_t count) {
    const std::vector<std::string> all = lines_of(text);
    // The first match wins, and the end is clamped: a match at index 8 of 10 lines with count 5
    // returns 2 lines. Callers that index the result must check its size first.
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k] == first)
            return {all.begin() + std::ptrdiff_t(k),
                    all.begin() + std::ptrdiff_t(std::min(all.size(), k + count))};
    return {};
}

std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    // The search resumes one character on, so overlapping matches count: "aa" occurs twice in
    // "aaa".
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace support
