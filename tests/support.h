// SPDX-License-Identifier: MIT
#pragma once
// Shared fixtures: a fresh working directory per test, the console connected
// to files, and the built program run as a whole process.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support {

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);

// Each test runs in a new empty directory, removed afterwards.
class InTempDir : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string dir;

private:
    std::string previous;
};

// The keyboard reads `keyboard_text`; the screen writes into a file whose
// bytes screen_text() returns after the units have been closed.
class Console : public InTempDir {
protected:
    void connect(const std::string& keyboard_text = "");
    std::string screen_text();  // closes all units first

private:
    int in_fd = -1, out_fd = -1;
};

struct Outcome {
    int status;  // exit status, or 128 + signal
    std::string out, err;
};

// Runs the built program in `dir` with `keyboard` on its standard input and
// `arguments` (shell words) on its command line.
Outcome run_program(const std::string& dir, const std::string& keyboard, const std::string& arguments = "");

// Runs the built morvane-plot in `dir` with `arguments` (shell words) and
// `input` on its standard input.
Outcome run_plot(const std::string& dir, const std::string& arguments, const std::string& input = "");

// Runs the built morvane-report in `dir` with `arguments` (shell words).
Outcome run_report(const std::string& dir, const std::string& arguments);

// The example defaults of a WR-284 guide (A 2.84, B 1.34, F 3.0, Fmax 3.95,
// Fmin 2.6, Fstep 0.05, IZ 1, RES 4.0, S 1.0, SR 1.0, Zmax 500, Zmin 300,
// Zo 400, Zstep 20, FN out.txt).
extern const std::string example_defaults;

// Six passes storing all six reports of a WR-90 guide into all.txt, in the
// order analysis options 1, 2, 3, synthesis options 1, 2, 3.
extern const std::string six_reports;

// The answers of a run of the dialog, step by step in its order and each
// step named, so that a test reads as its case. A blank value ("") takes the
// default its prompt shows.
class Answers {
public:
    Answers& analysis(int option) { return typed("1").typed(std::to_string(option)); }  // FUNCTION, OPTION
    // FUNCTION synthesis, its OPTION and METHOD (1 the height, 2 the width).
    Answers& synthesis(int option, int method) {
        return typed("2").typed(std::to_string(option)).typed(std::to_string(method));
    }
    Answers& option(int option) { return typed(std::to_string(option)); }  // after a new option
    Answers& method(int method) { return typed(std::to_string(method)); }  // 1 the height, 2 the width
    Answers& guide(const std::string& a, const std::string& b) { return typed(a).typed(b); }
    Answers& given(const std::string& dimension) { return typed(dimension); }  // the one a synthesis keeps
    Answers& walls(int conductor, int finish) {  // the conductor's and the finish's menu entries
        return typed(std::to_string(conductor)).typed(std::to_string(finish));
    }
    Answers& default_walls() { return typed("").typed(""); }  // both menus at their defaults
    Answers& central_region(const std::string& s) { return typed(s); }
    Answers& sweep(const std::string& from, const std::string& to, const std::string& step) {
        return typed(from).typed(to).typed(step);
    }
    Answers& design_frequency(const std::string& f) { return typed(f); }
    Answers& level(const std::string& ohms) { return typed(ohms); }
    Answers& levels(const std::string& from, const std::string& to, const std::string& step) {
        return typed(from).typed(to).typed(step);
    }
    Answers& impedance(int iz) { return typed(std::to_string(iz)); }  // 1 Z(P,I), 2 Z(V,I), 3 Z(P,V)
    Answers& no_storage() { return typed("0"); }                      // OUTPUT STORAGE off
    Answers& storage(const std::string& name) { return typed("1").typed(name); }
    Answers& new_option() { return typed("1"); }  // the operation menu's answers
    Answers& recycle() { return typed("2"); }
    Answers& end() { return typed("3"); }
    Answers& then(const Answers& more) {  // another pass's answers
        text_ += more.text_;
        return *this;
    }
    // Any other answer, as typed ("" a blank line, which keeps a default).
    Answers& typed(const std::string& answer) {
        text_ += answer;
        text_ += '\n';
        return *this;
    }
    operator std::string() const { return text_; }

private:
    std::string text_;
};

// A fresh directory holding a defaults file, and the program run in it.
class Program : public InTempDir {
protected:
    Outcome run(const std::string& keyboard, const std::string& defaults = example_defaults);
};

std::vector<std::string> lines_of(const std::string& text);  // split at CR LF
bool has_line(const std::string& text, const std::string& line);
// The lines that follow the first line equal to `first`, `first` included.
std::vector<std::string> lines_from(const std::string& text, const std::string& first, std::size_t count);
std::size_t count_of(const std::string& text, const std::string& needle);
std::string blanks(std::size_t n);

}  // namespace support
