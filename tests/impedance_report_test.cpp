// SPDX-License-Identifier: MIT
// The impedance analysis as the user runs it: heading, column heads, data
// rows, the Infinity row and the percent-power line.
#include "support.h"

namespace {

using support::blanks;
using support::lines_from;

// Runs the program with scripted answers for analysis option 1 and compares the text it prints.
// Each test builds its answers, requires exit status 0, then cuts a block of lines out of the
// output, starting at a known line. One test compares a whole report; the other two look only at
// the start of each row, to see which rows a sweep prints.
class ImpedanceReport : public support::Program {};

// Analysis option 1 of a WR-90 guide in copper with roughness choice 5,
// S = 0.5, one row at 10 GHz; no storage; exit.
const std::string wr90_small_case = support::Answers()
                                        .analysis(1)
                                        .guide("0.9", "0.4")
                                        .walls(2, 5)
                                        .central_region("0.5")
                                        .sweep("10", "10", "")
                                        .no_storage()
                                        .end();

// Start and stop are both 10 GHz, so the sweep has a single row and the step can be left blank.
// The whole block is compared as text, so a shifted column fails as surely as a changed digit.
TEST_F(ImpedanceReport, TheSmallCaseOfAWr90GuidePrintsItsKnownRows) {
    const support::Outcome run = this->run(wr90_small_case);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected = {
        blanks(15) + "A =  0.9000\"      Impedance Analysis        RES =  1.7000",
        blanks(15) + "B =  0.4000\"     ====================        SR =  1.000 u\"",
        blanks(12) + "LC10 =  1.8000\"          (OPTION 1)           FC10 =  6.557 GHz",
        blanks(58) + "FC20 = 13.114 GHz",
        "",
        blanks(19) + " Wavelength        Guide Impedances",
        blanks(10) + "Fre-   ----------------  ----------------------   Total     Peak",
        blanks(9) + "quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss      Power",
        blanks(10) + "(GHz)   (In.)     (In.)  (Ohms)  (Ohms)  (Ohms)  (dB/Ft)    (kW)",
        blanks(8) + std::string(67, '-'),
        "         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66",
        "        Infinity                   206.57  263.01  334.87            324.05",
        "",
        blanks(11) + "In Central Region of S =  0.500\", Percent Power =  86.90%",
        blanks(6) + std::string(72, '-'),
    };
    // The first expected line serves as the anchor, and the number of lines to take follows the
    // list's own length.
    EXPECT_EQ(lines_from(run.out, expected[0], expected.size()), expected);
}

// From 2.6 to 3.0 is four steps of 0.1, and the start itself makes five rows. 0.1 has no exact
// binary form, so the row at 3.0000 also shows that rounding does not lose the stop.
TEST_F(ImpedanceReport, RowsRunFromTheStartInWholeSteps) {
    // WR-284 from the defaults, 2.6 to 3.0 GHz in steps of 0.1: five rows.
    const support::Outcome run = this->run(support::Answers()
                                               .analysis(1)
                                               .guide("", "")
                                               .default_walls()
                                               .central_region("")
                                               .sweep("2.6", "3.0", "0.1")
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    // Seven lines: the dashed rule, five frequencies and the Infinity row.
    const auto rows = lines_from(run.out, blanks(8) + std::string(67, '-'), 7);
    ASSERT_EQ(rows.size(), 7u);
    const char* frequencies[] = {"2.6000", "2.7000", "2.8000", "2.9000", "3.0000"};
    // Row 0 is the rule, hence k + 1. Ten blanks and six characters such as 2.6000 fill the 16
    // compared.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(rows[std::size_t(k) + 1].substr(0, 16), blanks(10) + frequencies[k]);
    EXPECT_EQ(rows[6].substr(0, 16), "        Infinity");
}

// A start of 3.5 above a stop of 3.0 is still a successful run: the Infinity row follows the rule
// directly.
TEST_F(ImpedanceReport, AStopBelowTheStartGivesNoRowsButTheClosingRows) {
    const support::Outcome run = this->run(support::Answers()
                                               .analysis(1)
                                               .guide("", "")
                                               .default_walls()
                                               .central_region("")
                                               .sweep("3.5", "3.0", "0.1")
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = lines_from(run.out, blanks(8) + std::string(67, '-'), 4);
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].substr(0, 16), "        Infinity");
    EXPECT_EQ(rows[2], "");
    // The 43 characters are 11 blanks and the 32 up to the inch mark, so the percentage after them
    // is not compared. The blank answer for S appears as 1.000.
    EXPECT_EQ(rows[3].substr(0, 43), blanks(11) + "In Central Region of S =  1.000\"");
}

}  // namespace
