// The program on a real terminal (a pseudo-terminal): each prompt is on the
// screen before the program waits for its answer, and a report reaches the
// screen statement by statement, not in one burst at its end.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support.h"

namespace {

class Terminal : public support::InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
        child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
        if (child == 0) {
            ::execl(MORVANE_PROGRAM, MORVANE_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(child, 0);
    }
    void TearDown() override {
        if (child > 0 && ::waitpid(child, nullptr, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::close(terminal);
        InTempDir::TearDown();
    }

    // Reads the terminal until `text` has appeared; false if it does not
    // within a generous time (the program would be waiting for an answer
    // whose prompt it never showed).
    bool shows(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (screen.find(text, seen) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{terminal, POLLIN, 0};
            if (::poll(&p, 1, int(left.count())) <= 0) continue;
            char block[4096];
            const ssize_t n = ::read(terminal, block, sizeof block);
            if (n <= 0) return false;
            screen.append(block, std::size_t(n));
        }
        seen = screen.find(text, seen) + text.size();
        return true;
    }

    void answer(const std::string& line) {
        const std::string typed = line + "\n";
        ASSERT_EQ(::write(terminal, typed.data(), typed.size()), ssize_t(typed.size()));
    }

    // Write system calls the program has made so far.
    long write_calls() const {
        std::ifstream io("/proc/" + std::to_string(child) + "/io");
        std::string key;
        long value = 0;
        while (io >> key >> value)
            if (key == "syscw:") return value;
        return -1;
    }

    pid_t child = -1;
    int terminal = -1;
    std::string screen;
    std::size_t seen = 0;
};

TEST_F(Terminal, EveryPromptIsShownBeforeItsAnswerIsReadAndRowsArriveOneByOne) {
    // An impedance analysis of WR-90 from 8.2 to 12.4 GHz in 0.01 GHz steps.
    const struct {
        const char* prompt;
        const char* answer;
    } dialog[] = {
        {"Program FUNCTION selected = ", "1"},
        {"Analysis OPTION selected = ", "1"},
        {"-Waveguide Width       (A), Inches = ", "0.9"},
        {"-Waveguide Height      (B), Inches = ", "0.4"},
        {"Conductor Resistivity selected = ", "2"},
        {"RMS Surface Roughness selected = ", "5"},
        {"-Width of Central Region (S), Inches = ", "0.5"},
        {"-Analysis Start Frequency, GHz = ", "8.2"},
        {"-Analysis Stop  Frequency, GHz = ", "12.4"},
        {"-Analysis Step  Frequency, GHz = ", "0.01"},
        {"Is Output Data STORAGE desired? (1=YES) = ", "0"},
    };
    long before_report = -1;  // counted while the program waits for the last answer
    for (const auto& step : dialog) {
        ASSERT_TRUE(shows(step.prompt))
            << "no prompt \"" << step.prompt << "\" before the read; screen so far:\n"
            << screen;
        before_report = write_calls();
        answer(step.answer);
    }
    ASSERT_TRUE(shows("         12.4000 "));  // the last of the 421 rows
    ASSERT_TRUE(shows("Infinity"));
    ASSERT_TRUE(shows("OPERATION selected = "));
    const long after_report = write_calls();
    ASSERT_GE(before_report, 0) << "no /proc/PID/io to read";
    // The heading, the column heads, 421 rows, the Infinity and percent-power
    // lines and the operation prompt, at least: each statement its own write.
    EXPECT_GE(after_report - before_report, 421 + 5);
    answer("3");
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
