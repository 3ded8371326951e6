// SPDX-License-Identifier: MIT
// The program on a real terminal (a pseudo-terminal): each prompt is on the
// screen before the program waits for its answer, and a report reaches the
// screen statement by statement, not in one burst at its end.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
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
        start();
    }
    void TearDown() override {
        stop();
        InTempDir::TearDown();
    }

    // The program on a new pseudo-terminal, with an empty screen record.
    void start() {
        stop();
        screen.clear();
        seen = 0;
        child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
        if (child == 0) {
            ::execl(MORVANE_PROGRAM, MORVANE_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(child, 0);
    }
    void stop() {
        if (child > 0 && ::waitpid(child, nullptr, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        child = -1;
        if (terminal >= 0) ::close(terminal);
        terminal = -1;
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

    void answer(const std::string& line) { type(line + "\n"); }
    // Types as a person does: once the program reads keys one by one (the
    // line editor shows its prompt a moment before it takes the terminal out
    // of line mode, and keys typed in that moment may reach it as line-mode
    // input, a Ctrl-D among them lost).
    void type(const std::string& keys) {
        if (keys.empty()) return;
        for (int k = 0; k < 200; ++k) {
            termios modes{};
            if (::tcgetattr(terminal, &modes) == 0 && (modes.c_lflag & ICANON) == 0) break;
            ::usleep(5'000);
        }
        ASSERT_EQ(::write(terminal, keys.data(), keys.size()), ssize_t(keys.size()));
    }

    // The exit status as a shell reports it: 128 plus the signal that ended it.
    // -1 when it has not ended within 20 s (it is then killed).
    int status() {
        int raw = 0;
        for (int k = 0; k < 2000; ++k) {
            // Keep the terminal drained, so that the program is never held up writing.
            shows_nothing_more();
            const pid_t ended = ::waitpid(child, &raw, WNOHANG);
            if (ended == child) {
                child = -1;
                return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            }
            ::usleep(10'000);
        }
        stop();
        return -1;
    }
    void shows_nothing_more() {
        pollfd p{terminal, POLLIN, 0};
        char block[4096];
        while (::poll(&p, 1, 0) > 0) {
            const ssize_t n = ::read(terminal, block, sizeof block);
            if (n <= 0) return;
            screen.append(block, std::size_t(n));
        }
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

namespace {

constexpr const char* up_arrow = "\x1b[A";
constexpr const char* left_arrow = "\x1b[D";
constexpr const char* end_of_input = "\x04";  // Ctrl-D

struct Step {
    const char* shown;  // on the screen before the keys are typed
    std::string keys;   // typed as they stand
};

const std::vector<Step> to_the_width = {
    {"Program FUNCTION selected = ", "1\n"},
    {"Analysis OPTION selected = ", "1\n"},
};
// A one-row WR-90 impedance analysis from the conductor on.
const std::vector<Step> after_the_height = {
    {"Conductor Resistivity selected = ", "2\n"},         {"RMS Surface Roughness selected = ", "5\n"},
    {"-Width of Central Region (S), Inches = ", "0.5\n"}, {"-Analysis Start Frequency, GHz = ", "10\n"},
    {"-Analysis Stop  Frequency, GHz = ", "10\n"},        {"-Analysis Step  Frequency, GHz = ", "\n"},
};

struct Case {
    const char* name;
    std::vector<Step> steps;  // after the width prompt, up to the storage question
    std::vector<Step> end;    // from the storage question to the end
    const char* report;       // a line the report shows
    int status;
};

const std::vector<Step> no_storage_then_exit = {
    {"Is Output Data STORAGE desired? (1=YES) = ", "0\n"},
    {"OPERATION selected = ", "3\n"},
};

const Case cases[] = {
    {"an arrow key, then a number",
     {{"-Waveguide Width       (A), Inches = ", std::string(left_arrow) + "0.9\n"},
      {"-Waveguide Height      (B), Inches = ", "0.4\n"}},
     no_storage_then_exit,
     "B =  0.4000\"",
     0},
    {"a letter, then the right number",
     {{"-Waveguide Width       (A), Inches = ", "0.9x\n"},
      {"ERROR DETECTED: \"0.9x\" is not a number; please type a number.", ""},
      {"-Waveguide Width       (A), Inches = ", "0.9\n"},
      {"-Waveguide Height      (B), Inches = ", "0.4\n"}},
     no_storage_then_exit,
     "A =  0.9000\"",
     0},
    {"the up arrow recalls the answer before",
     {{"-Waveguide Width       (A), Inches = ", "0.9\n"},
      {"-Waveguide Height      (B), Inches = ", std::string(up_arrow) + "\n"}},
     no_storage_then_exit,
     "B =  0.9000\"",
     0},
    {"a name that cannot be used, then a good one",
     {{"-Waveguide Width       (A), Inches = ", "0.9\n"}, {"-Waveguide Height      (B), Inches = ", "0.4\n"}},
     {{"Is Output Data STORAGE desired? (1=YES) = ", "1\n"},
      {"Enter your FILENAME for Output Data Storage: ", "no/such/x.txt\n"},
      {"ERROR DETECTED: cannot store the output in \"no/such/x.txt\": No such file or directory", ""},
      {"Enter your FILENAME for Output Data Storage: ", "MorvaneDEMO.DEF\n"},
      {"ERROR DETECTED: cannot store the output in \"MorvaneDEMO.DEF\": File already opened in another unit",
       ""},
      {"Enter your FILENAME for Output Data Storage: ", "good.txt\n"},
      {"Output data stored in User filename: good.txt", ""},
      {"OPERATION selected = ", "3\n"}},
     "B =  0.4000\"",
     0},
    {"Ctrl-D at the OPERATION prompt leaves",
     {{"-Waveguide Width       (A), Inches = ", "0.9\n"}, {"-Waveguide Height      (B), Inches = ", "0.4\n"}},
     {{"Is Output Data STORAGE desired? (1=YES) = ", "0\n"}, {"OPERATION selected = ", end_of_input}},
     "B =  0.4000\"",
     0},
};

TEST_F(Terminal, AnswersAreEditedMistakesAreAskedAgainAndCtrlDLeaves) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        std::vector<Step> steps = to_the_width;
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        steps.insert(steps.end(), after_the_height.begin(), after_the_height.end());
        steps.insert(steps.end(), c.end.begin(), c.end.end());
        for (const Step& step : steps) {
            ASSERT_TRUE(shows(step.shown)) << "not shown: \"" << step.shown << "\"; screen:\n" << screen;
            type(step.keys);
        }
        EXPECT_NE(screen.find(c.report), std::string::npos) << screen;
        EXPECT_EQ(status(), c.status);
    }
    EXPECT_NE(support::read_file(dir + "/good.txt").find("         10.0000  1.1803   1.5633  273.59"),
              std::string::npos);
}

TEST_F(Terminal, UpRecallsTheAnswersToTheSamePromptFirst) {
    // A second pass answered with the Up key alone recalls the first pass's
    // values, although other questions were answered in between.
    std::vector<Step> steps = to_the_width;
    steps.push_back({"-Waveguide Width       (A), Inches = ", "0.9\n"});
    steps.push_back({"-Waveguide Height      (B), Inches = ", "0.4\n"});
    steps.insert(steps.end(), after_the_height.begin(), after_the_height.end());
    steps.push_back({"Is Output Data STORAGE desired? (1=YES) = ", "0\n"});
    steps.push_back({"OPERATION selected = ", "2\n"});  // recycle and continue
    steps.insert(steps.end(), to_the_width.begin(), to_the_width.end());
    const std::string up = std::string(up_arrow) + "\n";
    for (const char* prompt : {"-Waveguide Width       (A), Inches = ",
                               "-Waveguide Height      (B), Inches = ", "Conductor Resistivity selected = ",
                               "RMS Surface Roughness selected = ", "-Width of Central Region (S), Inches = ",
                               "-Analysis Start Frequency, GHz = ", "-Analysis Stop  Frequency, GHz = "})
        steps.push_back({prompt, up});
    steps.push_back({"-Analysis Step  Frequency, GHz = ", "\n"});
    steps.push_back({"Is Output Data STORAGE desired? (1=YES) = ", "0\n"});
    steps.push_back({"OPERATION selected = ", "3\n"});
    for (const Step& step : steps) {
        ASSERT_TRUE(shows(step.shown)) << "not shown: \"" << step.shown << "\"; screen:\n" << screen;
        type(step.keys);
    }
    EXPECT_EQ(status(), 0);
    for (const char* heading : {"A =  0.9000\"      Impedance Analysis        RES =  1.7000",
                                "B =  0.4000\"     ====================        SR =  1.000 u\""})
        EXPECT_EQ(support::count_of(screen, heading), 2u) << heading << "\n" << screen;
    EXPECT_EQ(support::count_of(screen, "         10.0000  1.1803   1.5633  273.59"), 2u) << screen;
}

TEST_F(Terminal, CtrlDAtAValuePromptIsTheErrorStop) {
    for (const Step& step : to_the_width) {
        ASSERT_TRUE(shows(step.shown));
        type(step.keys);
    }
    ASSERT_TRUE(shows("-Waveguide Width       (A), Inches = "));
    type(end_of_input);
    ASSERT_TRUE(shows("Morvane run-time error: End of file")) << screen;
    EXPECT_EQ(status(), 2);
}

}  // namespace
