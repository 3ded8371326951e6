// SPDX-License-Identifier: MIT
// Screens and files that cannot take the program's text: an error stop with
// status 2 that names the device and the reason, never a normal end.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support.h"

namespace {

using support::read_file;

class FailedDevices : public support::Program {
protected:
    // Runs the program with `screen_fd` as its standard output.
    support::Outcome run_onto(int screen_fd, const std::string& keyboard) {
        support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
        support::write_file(dir + "/.keyboard", keyboard);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(::open(".keyboard", O_RDONLY), 0);
            ::dup2(screen_fd, 1);
            ::dup2(::open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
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

TEST_F(FailedDevices, ADefaultsFileThatIsAFolderStopsBeforeAnythingIsShown) {
    std::filesystem::create_directory(dir + "/MorvaneDEMO.DEF");
    const auto run = support::run_program(dir, stored_pass);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'MorvaneDEMO.DEF' is a directory"), std::string::npos) << run.err;
}

}  // namespace
