// SPDX-License-Identifier: MIT
// The prompts that reject an answer: each shows its "ERROR DETECTED" notice
// and asks again until an acceptable value is typed.
#include <cstdio>

#include "support.h"

namespace {

using support::blanks;
using support::count_of;
using support::has_line;
using support::lines_from;

// Types whole dialogs into the program, with answers it must refuse placed before one it must
// take, and reads the result from the screen text. Each refused answer needs its own entry in the
// Answers chain, so the chain has to match the prompts one for one; status 0 is asserted first
// because the later checks mean little once a dialog is out of step. Counting a notice's first
// line tells how many answers were refused, and comparing its lines checks the wording.
class DialogChecks : public support::Program {};

// With the delivered WR-284 width of 2.84 inches.
const std::string te10_line =
    blanks(11) + "-Waveguide`s TE10 Cutoff Freq  =  2.0780 GHz for W/G width = 2.840\"";
// Twice the TE10 value: TE10 is 11.802855 / (2.84 + 2.84) = 2.0780, and TE20 is 11.802855 / 2.84 =
// 4.1559.
const std::string te20_line =
    blanks(11) + "-Waveguide`s TE20 Cutoff Freq  =  4.1559 GHz for W/G width = 2.840\"";

// The cutoffs are fixed text for the width 2.84, so a test with another width cannot use this
// notice. Its first line contains which, so that line alone tells Start notices from Stop notices
// when they are counted; the empty fourth line is compared too.
std::vector<std::string> frequency_error(const char* which) {
    return {
        blanks(6) + "ERROR DETECTED: Analysis " + which + " Frequency must be:",
        blanks(10) + "1. Greater than TE10 Cutoff Frequency (FC10 = 2.078 GHz) and",
        blanks(10) + "2. Less that TE20 Cutoff Frequency (FC20 =  4.156 GHz).",
        "",
        blanks(6) + "Please re-enter Analysis " + which + " Frequency:",
    };
}

TEST_F(DialogChecks, CentralRegionMustBeNarrowerThanTheGuide) {
    // S = 2.84 and 2.841 are refused, 2.839 is taken.
    const support::Outcome run = this->run(support::Answers()
                                               .analysis(1)
                                               .guide("", "")
                                               .default_walls()
                                               .central_region("2.84")
                                               .central_region("2.841")
                                               .central_region("2.839")
                                               .sweep("2.6", "3.0", "0.1")
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> notice = {
        blanks(6) + "ERROR DETECTED: Width of Central Region (S) must be",
        blanks(22) + "less than Waveguide Width (A =  2.840\").",
        blanks(6) + "Please re-enter Width of Central Region (S):",
    };
    EXPECT_EQ(lines_from(run.out, notice[0], 3), notice);
    // One for 2.84, which equals the guide width, and one for 2.841: equality already counts as
    // too wide.
    EXPECT_EQ(count_of(run.out, notice[0]), 2u);
    // Once, although three widths are typed: after a refusal the last line of the notice serves as
    // the prompt.
    EXPECT_EQ(count_of(run.out, "Please enter Width for Percentage Power Calculation:"), 1u);
    EXPECT_NE(run.out.find("In Central Region of S =  2.839\""), std::string::npos);
}

TEST_F(DialogChecks, StartAndStopMustLieBetweenTheCutoffs) {
    char exact_cutoff[32];
    // The limit is strict, so the test has to type the cutoff itself and not a value near it. The
    // quotient, about 2.07797, is rounded to float, and nine significant digits are enough for
    // reading back the same float; fewer could give a neighbour just above the cutoff, which would
    // be accepted.
    std::snprintf(exact_cutoff, sizeof exact_cutoff, "%.9g", double(float(11.802855 / (2.84f + 2.84f))));
    // Start: the cutoff itself, then 5, then 2.6. Stop: 1, then 3.0.
    const support::Outcome run = this->run(support::Answers()
                                               .analysis(2)
                                               .guide("", "")
                                               .typed(exact_cutoff)  // the starts
                                               .typed("5")
                                               .typed("2.6")
                                               .typed("1")  // the stops
                                               .typed("3.0")
                                               .typed("0.1")  // the step
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto start_error = frequency_error("Start");
    EXPECT_EQ(lines_from(run.out, start_error[0], 5), start_error);
    // The cutoff itself fails the lower limit and 5 fails the upper one, 4.156.
    EXPECT_EQ(count_of(run.out, start_error[0]), 2u);
    const auto stop_error = frequency_error("Stop");
    EXPECT_EQ(lines_from(run.out, stop_error[0], 5), stop_error);
    // The stop of 1 lies below the TE10 cutoff; 3.0 lies between the two cutoffs and is taken.
    EXPECT_EQ(count_of(run.out, stop_error[0]), 1u);
    EXPECT_EQ(count_of(run.out, te10_line), 3u);  // shown again before each new start prompt
    // One fewer than the TE10 line in the same dialog, so the two lines are not printed as a fixed
    // pair.
    EXPECT_EQ(count_of(run.out, te20_line), 2u);
    // The first accepted start, 2.6, must be the frequency that reaches the results.
    EXPECT_NE(run.out.find(blanks(9) + "   2.6000"), std::string::npos);
}

// The same 1.0 is typed as start and as stop, so the differing outcome comes from the prompt and
// not from the value: it lies below the 2.078 cutoff, yet only the stop is refused. The design
// frequency of 3.0 equals the accepted stop, which puts it on the upper end of the sweep.
TEST_F(DialogChecks, AWidthSynthesisTakesAnyStartButTestsTheStop) {
    // Option 2, method 2 with the held width 2.84: start 1.0 taken, stop 1.0 refused.
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(2, 2)
                                               .given("")
                                               .default_walls()
                                               .typed("1.0")  // the start
                                               .typed("1.0")  // the stops
                                               .typed("3.0")
                                               .typed("1.0")  // the step
                                               .design_frequency("3.0")
                                               .level("400")
                                               .impedance(1)
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, frequency_error("Start")[0]), 0u);
    EXPECT_EQ(count_of(run.out, frequency_error("Stop")[0]), 1u);
}

TEST_F(DialogChecks, OperatingFrequencyMustLieWithinTheSweep) {
    // Sweep 3.0 to 3.5 GHz; 4 is refused, 3.0 (the start itself) is taken.
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(2, 1)
                                               .given("")
                                               .default_walls()
                                               .sweep("3.0", "3.5", "0.1")
                                               .design_frequency("4")
                                               .design_frequency("3.0")
                                               .level("")
                                               .impedance(1)
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> notice = {
        blanks(6) + "ERROR DETECTED: Operating Frequency must be between Analysis",
        blanks(22) + "Frequencies:  3.000 GHz and  3.500 GHz.",
        blanks(6) + "Re-enter Operating FREQUENCY where IMPEDANCE level exists:",
    };
    EXPECT_EQ(lines_from(run.out, notice[0], 3), notice);
    // Shows that 3.0 became the operating frequency, so the lower end of the sweep is included.
    // The text stops before the number because the level was left at its default and is not what
    // is tested here.
    EXPECT_NE(run.out.find(blanks(11) + "-Impedance at   3.000GHz, Ohms = "), std::string::npos);
}

TEST_F(DialogChecks, HeightSynthesisNeedsAnOperatingFrequencyAboveCutoff) {
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(1, 1)
                                               .given("0.9")
                                               .default_walls()
                                               .design_frequency("5")
                                               .design_frequency("10")
                                               .levels("", "", "")
                                               .typed("")  // IMPEDANCE at its default
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    // For the width 0.9 the cutoff is 11.802855 / 1.8 = 6.5571 GHz, so the 5 typed first is
    // refused and the 10 is taken. The notice below gives the same value to three decimals, 6.557.
    EXPECT_TRUE(has_line(
        run.out, blanks(11) + "-Waveguide`s TE10 Cutoff Frequency, GHz=  6.5571 for W/G width = 0.900\""));
    const std::vector<std::string> notice = {
        blanks(6) + "ERROR DETECTED: Operating Frequency must be greater than",
        blanks(22) + "TE10 Cutoff Frequency (FC10 =    6.557 GHz).",
        blanks(6) + "Re-enter Operating FREQUENCY where IMPEDANCE level exists:",
    };
    EXPECT_EQ(lines_from(run.out, notice[0], 3), notice);
    EXPECT_NE(run.out.find(blanks(11) + "-Minimum Impedance at  10.00 GHz, Ohms = "), std::string::npos);
}

// The counterpart of the height synthesis above: here the width is the unknown, so there is no
// cutoff to show or to hold the frequency against. The 0.5 GHz lies far below the 2.078 GHz cutoff
// of the default width and would be refused if that width were used for a check.
TEST_F(DialogChecks, WidthSynthesisVersusImpedanceShowsNoCutoffAndTakesAnyFrequency) {
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(1, 2)
                                               .given("")
                                               .default_walls()
                                               .design_frequency("0.5")
                                               .levels("", "", "")
                                               .typed("")  // IMPEDANCE at its default
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("TE10 Cutoff Frequency, GHz="), std::string::npos);
    // Searches for the opening words shared by the notices in these tests, so a refusal at another
    // prompt of this dialog would fail the check too.
    EXPECT_EQ(run.out.find("ERROR DETECTED"), std::string::npos);
    EXPECT_NE(run.out.find("F =  0.5000GHz"), std::string::npos);
}

}  // namespace
