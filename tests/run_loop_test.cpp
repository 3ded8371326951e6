// SPDX-License-Identifier: MIT
// The whole program as a process: passes, exit statuses, the missing
// defaults file, the end of the keyboard input.
#include "support.h"

namespace {

using support::count_of;

class RunLoop : public support::Program {};

// Analysis option 2 of the delivered guide with every default taken.
const std::string sensitivity_pass =
    support::Answers().analysis(2).guide("", "").sweep("", "", "").no_storage();

// Analysis option 1 of a 0.9" by 0.4" copper guide at 10 GHz, up to its storage question.
support::Answers small_case_to_storage() {
    return support::Answers()
        .analysis(1)
        .guide("0.9", "0.4")
        .walls(2, 5)
        .central_region("0.5")
        .sweep("10", "10", "");
}

// --help (or -h) and --version alone answer without a defaults file; any
// other arguments are ignored and the dialog runs as without them.
TEST_F(RunLoop, HelpAndVersionAnswerAndOtherArgumentsAreIgnored) {
    const support::Outcome version = support::run_program(dir, "", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane " MORVANE_VERSION "\n");
    for (const char* asked : {"--help", "-h"}) {
        SCOPED_TRACE(asked);
        const support::Outcome help = support::run_program(dir, "", asked);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("usage: morvane [-h | --help | --version]\n", 0), 0u);
        EXPECT_NE(help.out.find("MorvaneDEMO.DEF"), std::string::npos);
        EXPECT_NE(help.out.find("morvane(1)"), std::string::npos);
    }

    support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
    const std::string small_case = small_case_to_storage().no_storage().end();
    for (const char* arguments : {"--foo", "--help --version", "-H"}) {
        SCOPED_TRACE(arguments);
        const support::Outcome run = support::run_program(dir, small_case, arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(support::has_line(
            run.out, "         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66"));
    }
}

TEST_F(RunLoop, WithoutTheDefaultsFileNothingIsShownAndTheStopNamesIt) {
    const support::Outcome run = support::run_program(dir, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("File 'MorvaneDEMO.DEF' does not exist"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("unit 2"), std::string::npos) << run.err;
}

TEST_F(RunLoop, ARecycleRunsAnotherPassWithTheSameDateAndExitEndsWithStatusZero) {
    const support::Outcome run = this->run(sensitivity_pass + std::string(support::Answers().recycle()) +
                                           sensitivity_pass + std::string(support::Answers().end()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "Rectangular Waveguide Transmission Lines:"), 2u);
    EXPECT_EQ(count_of(run.out, "RF/Microwave Computer-Aided Engineering Software."), 2u);
    EXPECT_EQ(count_of(run.out, "OPERATION selected = "), 2u);
    const auto first = run.out.find("Date:");
    const auto second = run.out.find("Date:", first + 1);
    const auto third = run.out.find("Date:", second + 1);
    const auto fourth = run.out.find("Date:", third + 1);
    ASSERT_NE(fourth, std::string::npos);
    // Program line and header of the second pass show the first pass's date.
    EXPECT_EQ(run.out.substr(first, 15), run.out.substr(third, 15));
    EXPECT_EQ(run.out.substr(second, 34), run.out.substr(fourth, 34));
    EXPECT_TRUE(run.out.ends_with("      OPERATION selected = "));  // the screen line stays open
    EXPECT_EQ(run.err, "");
}

TEST_F(RunLoop, TheEndOfInputAtAPromptIsAnErrorStop) {
    const support::Outcome run = this->run("1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("End of file"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("unit 5"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.ends_with("Analysis OPTION selected = ")) << run.out;
}

TEST_F(RunLoop, ALetterAtAPromptIsAnErrorStop) {
    const support::Outcome run = this->run("x\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Bad value during floating point read"), std::string::npos) << run.err;
}

// From a file or a pipe, the mistakes that a terminal forgives stay what
// they always were: the error stop, with its two lines and status 2, and the
// screen exactly as far as the stop.
TEST_F(RunLoop, MistakesInAnswerFilesStayErrorStops) {
    const std::string to_the_width = support::Answers().analysis(1);
    const struct {
        const char* name;
        std::string answers;
        const char* message;
        const char* last_screen_text;
    } cases[] = {
        {"an arrow key", to_the_width + "\x1b[A0.9\n", "Bad value during floating point read",
         "-Waveguide Width       (A), Inches = "},
        {"a stray letter", to_the_width + "0.9x\n", "Bad value during floating point read",
         "-Waveguide Width       (A), Inches = "},
        {"the end at the OPERATION prompt", small_case_to_storage().no_storage(), "End of file",
         "OPERATION selected = "},
        {"an output file in a missing folder", small_case_to_storage().storage("no/such/x.txt"),
         "No such file or directory", "Rectangular Waveguide Transmission Lines:\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const support::Outcome run = this->run(c.answers);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(std::string("Morvane run-time error: ") + c.message + "\r\n"),
                  std::string::npos)
            << run.err;
        const std::string last = c.last_screen_text;
        EXPECT_EQ(run.out.substr(run.out.size() - std::min(run.out.size(), last.size())), last);
        EXPECT_EQ(count_of(run.out, "ERROR DETECTED"), 0u);
    }
}

}  // namespace
