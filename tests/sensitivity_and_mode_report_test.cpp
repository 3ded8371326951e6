// SPDX-License-Identifier: MIT
// The sensitivity analysis and the TE(m,n) mode analysis as the user runs them.
#include "support.h"

namespace {

using support::blanks;
using support::lines_from;

// Plays scripted answers into the built program and compares a block of its screen output, from
// the first heading line to the closing rule, with the exact text expected. Each test requires
// exit status 0 before it looks at the text. The block is cut out at its opening heading, so a
// shifted blank fails the test just as a wrong digit does.
class SensitivityAndModeReports : public support::Program {};

TEST_F(SensitivityAndModeReports, SensitivityRowsOfAWr90Guide) {
    // 8.2 GHz and one step of 1.8 GHz to 10 GHz; no storage; exit.
    const support::Outcome run = this->run(
        support::Answers().analysis(2).guide("0.9", "0.4").sweep("8.2", "10", "1.8").no_storage().end());
    ASSERT_EQ(run.status, 0) << run.err;
    // The 8.2 GHz row can be checked by hand: (2.3971 / 1.4394) squared is 2.773, the width
    // sensitivity is minus that, adding 1 gives -1.773 for the guide wavelength, and the phase
    // column has the opposite sign.
    const std::vector<std::string> expected = {
        blanks(15) + "A =  0.9000\"     Sensitivity Analysis      FC10 =  6.557 GHz",
        blanks(15) + "B =  0.4000\"    ======================     LC10 =  1.8000\"",
        blanks(37) + "(OPTION 2)           FC20 = 13.114 GHz",
        "",
        blanks(36) + "Sensitivity of",
        blanks(36) + "Impedance to:  Sensitivity Sensitivity",
        blanks(22) + "Wavelength    --------------  of Guide    of Inser-",
        blanks(10) + "Analysis  ---------------   W/G    W/G   Wavelength   tion Phase",
        blanks(10) + "Frequency Free-Sp   Guide  Width  Height   to W/G      to W/G",
        blanks(12) + "(GHz)    (In.)    (In.)    A      B     Width, A    Width, A",
        blanks(10) + std::string(64, '-'),
        blanks(9) + "   8.2000  1.4394   2.3971  -2.773  1.000   -1.773       1.773",
        blanks(9) + "  10.0000  1.1803   1.5633  -1.754  1.000   -0.754       0.754",
        blanks(6) + std::string(72, '-'),
    };
    EXPECT_EQ(lines_from(run.out, expected[0], expected.size()), expected);
}

TEST_F(SensitivityAndModeReports, ModeLinesOfASquareGuide) {
    // Start and stop are equal, so there is one frequency and the blank step does not matter.
    const support::Outcome run = this->run(
        support::Answers().analysis(3).guide("0.9", "0.9").sweep("10", "10", "").no_storage().end());
    ASSERT_EQ(run.status, 0) << run.err;
    // With A equal to B, modes 1,0 and 0,1 share the cutoff 6.5571 GHz, and mode 1,1 lies at that
    // times the square root of 2, 9.2732 GHz. Mode 2,0 would start at 13.114 GHz, above the 10 GHz
    // analysed, so it has no line.
    const std::vector<std::string> expected = {
        blanks(15) + "A =  0.9000\"     TE(m,n) Mode Analysis",
        blanks(15) + "B =  0.9000\"    =======================",
        blanks(37) + "(OPTION 3)",
        "",
        blanks(39) + "Properties of TE(m,n) Mode:",
        blanks(38) + std::string(29, '-'),
        blanks(17) + "Analysis  Free-Space  Mode    Cutoff      Guide",
        blanks(17) + "Frequency Wavelength  Index  Frequency  Wavelength",
        blanks(19) + "(GHz)      (In.)    m   n    (GHz)      (In.)",
        blanks(17) + std::string(50, '-'),
        "                  10.0000    1.1803    1   0    6.5571     1.5633",
        "                                       0   1    6.5571     1.5633",
        "                                       1   1    9.2732     3.1536",
        blanks(6) + std::string(72, '-'),
    };
    EXPECT_EQ(lines_from(run.out, expected[0], expected.size()), expected);
}

}  // namespace
