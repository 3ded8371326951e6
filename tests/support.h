#pragma once
// Shared fixtures: a fresh working directory per test, the console connected
// to files, and the built program run as a whole process.

#include <gtest/gtest.h>

#include <string>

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

struct Run {
    int status;  // exit status, or 128 + signal
    std::string out, err;
};

// Runs the built program in `dir` with `keyboard` on its standard input.
Run run_program(const std::string& dir, const std::string& keyboard);

}  // namespace support
