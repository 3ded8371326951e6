// SPDX-License-Identifier: MIT
// Screens and files that cannot take the program's text: an error stop with
// status 2 that names the device and the reason, never a normal end, and
// nothing lost of what was written before.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>

#include "support.h"

namespace {

using support::read_file;

class FailedDevices : public support::Program {
protected:
    // Runs the program with `screen_fd` as its standard output, its files
    // limited to `file_limit` bytes (0: no limit).
    support::Outcome run_onto(int screen_fd, const std::string& keyboard, rlim_t file_limit = 0) {
        support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
        support::write_file(dir + "/.keyboard", keyboard);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(::open(".keyboard", O_RDONLY), 0);
            ::dup2(screen_fd, 1);
            ::dup2(::open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            if (file_limit > 0) {
                std::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it
                const rlimit limit{file_limit, file_limit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::execl(MORVANE_PROGRAM, MORVANE_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int raw = 0;
        ::waitpid(child, &raw, 0);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), "", read_file(dir + "/.err")};
    }
};

// Analysis option 2 with every default, storage on, then exit.
const std::string stored_pass = "1\n2\n\n\n\n\n\n1\nout.txt\n3\n";

TEST_F(FailedDevices, AFullScreenStopsAtTheFirstStatement) {
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const auto run = run_onto(full, stored_pass);
    ::close(full);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("unit 6, standard output"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Cannot write to standard output: No space left on device"), std::string::npos)
        << run.err;
}

TEST_F(FailedDevices, AScreenPipeWithoutReaderStopsInsteadOfDyingSilently) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    ::close(pipe_fds[0]);
    const auto run = run_onto(pipe_fds[1], stored_pass);
    ::close(pipe_fds[1]);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Cannot write to standard output: Broken pipe"), std::string::npos) << run.err;
}

TEST_F(FailedDevices, AFileSizeLimitMidSweepStopsNamingTheFileAndKeepsWhatWasWritten) {
    // A million-row sweep stored while the files may not grow past 300 KiB:
    // the background writer holds the file when the limit is met.
    const std::string stored = "1\n1\n2.84\n1.34\n\n\n\n2.6\n3.6\n0.000001\n1\nbig.txt\n3\n";
    const int nowhere = ::open("/dev/null", O_WRONLY);
    const auto run = run_onto(nowhere, stored, 300 * 1024);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("unit 1, file 'big.txt'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Cannot write to big.txt: File too large"), std::string::npos) << run.err;
    const std::string kept = read_file(dir + "/big.txt");
    EXPECT_EQ(kept.size(), 300u * 1024u);

    // What was kept is the start of the same sweep stored in full (rows
    // 2.6 GHz onwards do not depend on where the sweep stops), its date aside.
    const std::string short_sweep = "1\n1\n2.84\n1.34\n\n\n\n2.6\n2.605\n0.000001\n1\nfull.txt\n3\n";
    EXPECT_EQ(run_onto(nowhere, short_sweep).status, 0);
    ::close(nowhere);
    const std::regex date("Date:[ 0-9/]+ at [ 0-9:]+");  // the hour and day may begin with a blank
    const std::string full = read_file(dir + "/full.txt");
    ASSERT_GT(full.size(), kept.size());
    EXPECT_EQ(std::regex_replace(kept, date, "Date:"),
              std::regex_replace(full.substr(0, kept.size()), date, "Date:"));
}

TEST_F(FailedDevices, ADefaultsFileThatIsAFolderStopsBeforeAnythingIsShown) {
    std::filesystem::create_directory(dir + "/MorvaneDEMO.DEF");
    const auto run = support::run_program(dir, stored_pass);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'MorvaneDEMO.DEF' is a directory"), std::string::npos) << run.err;
}

}  // namespace
