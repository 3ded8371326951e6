// SPDX-License-Identifier: MIT
// SIGINT, SIGTERM and SIGHUP in the middle of a long stored sweep: the run
// ends with every buffer written out in whole lines, the output file equal to
// the report as the screen shows it, and the status a shell expects.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support.h"

namespace {

class EndingSignals : public support::InTempDir {};

TEST_F(EndingSignals, AnInterruptedSweepKeepsEveryWholeLineItWrote) {
    support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
    // WR-90 from 8.2 to 12.4 GHz in steps of 1e-6 GHz: far more rows than
    // the run lives to write.
    support::write_file(dir + "/answers.txt",
                        "1\n1\n0.9\n0.4\n2\n5\n0.5\n8.2\n12.4\n0.000001\n1\nlong.txt\n3\n");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(dir + "/long.txt");
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(::open("answers.txt", O_RDONLY), 0);
            ::dup2(::open("screen.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
            ::execl(MORVANE_PROGRAM, MORVANE_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(child, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto stored_so_far = [&] {
            std::error_code missing;
            const auto size = std::filesystem::file_size(dir + "/long.txt", missing);
            return missing ? 0 : size;
        };
        while (stored_so_far() < 300'000 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(::kill(child, signal), 0);
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        EXPECT_EQ(status, 128 + signal);

        const std::string stored = support::read_file(dir + "/long.txt");
        const std::string shown = support::read_file(dir + "/screen.txt");
        ASSERT_GT(stored.size(), 300'000u);
        EXPECT_EQ(stored.substr(stored.size() - 2), "\r\n");
        // The stored header, report and rows are the screen's from the
        // header on, to the same last line.
        const std::size_t header = shown.find(stored.substr(0, 200));
        ASSERT_NE(header, std::string::npos);
        EXPECT_EQ(shown.substr(header), stored);
        EXPECT_LT(stored.size(), 90'000'000u);  // ended long before the sweep's end
    }
}

}  // namespace
