// SPDX-License-Identifier: MIT
// Delivery of written text: terminal-like devices get each statement at once,
// files get everything by the end, and a device that refuses the text stops
// the program instead of losing lines quietly.
#include <fcntl.h>
#include <unistd.h>

#include "io/io.h"
#include "support.h"

namespace {

using support::read_file;

// The blank after "=" is part of the text, so the expected strings below must end in it too.
constexpr text::Layout prompt = text::layout<"(6X,'OPERATION selected = ')">;
constexpr text::Layout rule = text::layout<"(6X,72(1H-))">;

// GoogleTest runs suites whose names end in DeathTest before the others, so the alias keeps the
// same fixture but puts the tests that start a child process first.
class OutputDelivery : public support::Console {};
using OutputDeliveryDeathTest = OutputDelivery;

TEST_F(OutputDelivery, APipeReceivesEachStatementWhenItEnds) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    support::write_file("keyboard.txt", "");
    text::connect_console(::open("keyboard.txt", O_RDONLY), pipe_fds[1]);
    text::write(text::screen, prompt, {}, text::Advance::no);
    ::fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
    char got[64] = {};
    // The read end is non-blocking, so if nothing was delivered the read returns -1 instead of
    // waiting for ever, and the n > 0 test turns that into an empty string and a plain mismatch.
    const ssize_t n = ::read(pipe_fds[0], got, sizeof got);
    EXPECT_EQ(std::string(got, n > 0 ? std::size_t(n) : 0), "      OPERATION selected = ");
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
}

TEST_F(OutputDelivery, AFileLeftWithAnOpenLineIsEndedAtClose) {
    connect();
    text::open_unit(text::output_file_unit, "out.txt", text::OpenStatus::none);
    text::write(text::output_file_unit, prompt, {}, text::Advance::no);
    // Closing has to add the "\r\n" that Advance::no held back; the screen test below expects
    // none.
    text::close_all();
    EXPECT_EQ(read_file("out.txt"), "      OPERATION selected = \r\n");
}

TEST_F(OutputDelivery, TheScreenKeepsItsOpenLineAtTheEnd) {
    connect();
    text::write(text::screen, prompt, {}, text::Advance::no);
    EXPECT_EQ(screen_text(), "      OPERATION selected = ");
}

TEST_F(OutputDeliveryDeathTest, AFullDiskIsAnErrorStopNamingTheFile) {
    connect();
    // Linux lets /dev/full be opened but fails writes to it with ENOSPC, so the stop may come from
    // write or from close_all; reaching exit(0) fails the test.
    text::open_unit(text::output_file_unit, "/dev/full", text::OpenStatus::none);
    EXPECT_EXIT(
        {
            text::write(text::output_file_unit, rule);
            text::close_all();
            std::exit(0);
        },
        testing::ExitedWithCode(2), "unit 1, file '/dev/full'.*\n.*/dev/full: No space left on device");
}

TEST_F(OutputDeliveryDeathTest, AnErrorStopKeepsEveryLineAlreadyWritten) {
    connect("");
    text::open_unit(text::output_file_unit, "out.txt", text::OpenStatus::none);
    text::write(text::output_file_unit, rule);
    text::write(text::output_file_unit, rule);
    float answer = 0;
    EXPECT_EXIT(text::read(text::keyboard, text::number_layout, answer), testing::ExitedWithCode(2),
                "End of file");
    const std::string line = std::string(6, ' ') + std::string(72, '-') + "\r\n";
    // The parent has not closed the unit, so both lines must have reached the file through write
    // itself or the child's stop.
    EXPECT_EQ(read_file("out.txt"), line + line);
}

}  // namespace
