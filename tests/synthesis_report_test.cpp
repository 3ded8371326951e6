// SPDX-License-Identifier: MIT
// The three synthesis reports as the user runs them: height and width, each
// impedance type, the row at the design frequency, the headings.
#include "support.h"

namespace {

using support::blanks;
using support::has_line;
using support::lines_from;

// Runs each synthesis option from typed answers and checks the headings and chosen columns of the
// printed table. The expected numbers come largely from one guide, 0.9 by 0.4 inches at 10 GHz:
// its impedances are fed in as levels, and the synthesis must find its dimensions again. Whole
// blocks are compared where the layout matters; elsewhere a rule of dashes locates the table and
// fixed column positions pick out single values, so a change to the row format moves those
// positions too.
class SynthesisReport : public support::Program {};

// Besides being an expected line, this rule is the anchor for finding rows: in what lines_from
// returns, index 0 is the rule and index 1 the first row.
const std::string column_rule = blanks(5) + std::string(74, '-');

// Synthesis option 1 in copper with roughness choice 5 at 10 GHz, a single
// impedance level (the maximum typed below the minimum), impedance type `iz`.
std::string option1(int method, const char* given, const char* level, int iz) {
    // The calls must follow the order of the program's prompts, since each one only appends a line
    // of input. The chain works on a temporary, whose text is copied into the returned string
    // before it goes away.
    return support::Answers()
        .synthesis(1, method)
        .given(given)
        .walls(2, 5)
        .design_frequency("10")
        .levels(level, "1", "")
        .impedance(iz)
        .no_storage()
        .end();
}

TEST_F(SynthesisReport, HeightForEachImpedanceTypeLeadsBackToTheWr90Guide) {
    // One row serves all three cases, because the levels below are the three impedances of this
    // same guide. They hang together: Z(V,I) squared, 348.35 x 348.35, equals Z(P,I) times Z(P,V),
    // 273.59 x 443.53, to within rounding.
    const std::string row = "      6.5571  1.1803   1.5633  0.4000  273.59  348.35  443.53  0.0332    324.05";
    struct {
        const char* level;
        // The impedance type has to match its level. The same ohms under another type would lead
        // to another height.
        int iz;
    } const cases[] = {{"273.5935", 1}, {"348.35007", 2}, {"443.53305", 3}};
    for (const auto& c : cases) {
        const support::Outcome run = this->run(option1(1, "0.9", c.level, c.iz));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> expected = {
            blanks(15) + "A =  0.9000\"     W/G Height Synthesis        RES =  1.7000",
            blanks(15) + "F = 10.0000GHz  ======================        SR =  1.000 u\"",
            blanks(37) + "(OPTION 1)",
            "",
            blanks(6) + "Cutoff   Wavelength       W/G      Guide Impedances",
            blanks(6) + "Fre-   ---------------   Height -----------------------   Total     Peak",
            blanks(6) + "quency Free-Sp   Guide     B     Z(P,I)  Z(V,I)  Z(P,V)   Loss      Power",
            blanks(6) + "(GHz)   (In.)    (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)  (dB/Ft)    (kW)",
            column_rule,
            row,
            blanks(6) + std::string(72, '-'),
        };
        // The label tells which impedance type failed, as all three share this line.
        EXPECT_EQ(lines_from(run.out, expected[0], expected.size()), expected) << "iz " << c.iz;
    }
}

TEST_F(SynthesisReport, WidthSynthesisShowsTheFixedHeightAndTheWidthColumn) {
    // The reverse of the height test: B is held at 0.4 and the program has to find A = 0.9 from
    // the same 273.5935 ohms. The row therefore differs from the height row only in the dimension
    // column.
    const support::Outcome run = this->run(option1(2, "0.4", "273.5935", 1));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(
        has_line(run.out, blanks(15) + "B =  0.4000\"     W/G Width  Synthesis        RES =  1.7000"));
    EXPECT_TRUE(has_line(
        run.out, blanks(6) + "Fre-   ---------------   Width  -----------------------   Total     Peak"));
    EXPECT_TRUE(has_line(
        run.out, blanks(6) + "quency Free-Sp   Guide     A     Z(P,I)  Z(V,I)  Z(P,V)   Loss      Power"));
    EXPECT_TRUE(
        has_line(run.out, "      6.5571  1.1803   1.5633  0.9000  273.59  348.35  443.53  0.0332    324.05"));
}

TEST_F(SynthesisReport, ALowImpedanceGivesAWideGuide) {
    const support::Outcome run = this->run(option1(2, "0.4", "50", 1));
    ASSERT_EQ(run.status, 0) << run.err;
    // Two lines are the rule and the single row. The size is asserted before indexing because a
    // missing rule gives an empty list.
    const auto rows = lines_from(run.out, column_rule, 2);
    ASSERT_EQ(rows.size(), 2u);
    // The cutoff follows from the width: 11.8029 / (2 x 3.7647) is 1.5676 GHz, with 11.8029 inches
    // the free-space wavelength at 1 GHz.
    EXPECT_EQ(rows[1].substr(0, 12), "      1.5676");
    // Columns 29 to 36 hold the synthesised dimension and 37 to 44 hold Z(P,I), eight characters
    // each.
    EXPECT_EQ(rows[1].substr(29, 16), "  3.7647   50.00");
}

TEST_F(SynthesisReport, ImpedanceSweepRowsShowEachLevelAndKeepTheLastGuide) {
    // Levels 300, 320 and 340 ohms of Z(P,I); then a new option asks for the
    // width again with the last synthesised height still held.
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(1, 1)
                                               .given("0.9")
                                               .walls(2, 5)
                                               .design_frequency("10")
                                               .levels("300", "340", "20")
                                               .impedance(1)
                                               .no_storage()
                                               .new_option()
                                               .option(1)
                                               .typed("1")  // METHOD
                                               .given("")
                                               .default_walls()
                                               .design_frequency("")
                                               .levels("", "", "")
                                               .typed("")  // IMPEDANCE at its default
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    // From 300 to 340 by 20 is two steps, so three rows follow the rule. The search stops at the
    // first rule, so these rows belong to the first pass; the second pass shows here only through
    // the exit status.
    const auto rows = lines_from(run.out, column_rule, 4);
    ASSERT_EQ(rows.size(), 4u);
    // At a fixed width and frequency the impedance grows in proportion to the height, so B can be
    // checked against the 0.4 inch guide: 0.4 x 300 / 273.5935 is 0.4386.
    EXPECT_EQ(rows[1].substr(29, 16), "  0.4386  300.00");  // B = 0.43860692 for 300 ohms
    EXPECT_EQ(rows[2].substr(37, 8), "  320.00");
    EXPECT_EQ(rows[3].substr(37, 8), "  340.00");
}

TEST_F(SynthesisReport, FrequencyAnalysisShowsTheLevelAtTheDesignFrequencyAndNoPercentLine) {
    // Height for 300 ohms Z(P,I) at 10 GHz in a 0.9" copper guide, table 10 to 12 GHz.
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(2, 1)
                                               .given("0.9")
                                               .walls(2, 5)
                                               .sweep("10", "12", "0.5")
                                               .design_frequency("10")
                                               .level("300")
                                               .impedance(1)
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    // This heading is laid out differently from that of option 1: RES and SR stand one column
    // further left, and the cutoff data and the level take lines of their own. The two blocks
    // cannot share their expected text.
    const std::vector<std::string> expected = {
        blanks(15) + "A =  0.9000\"     W/G Height Synthesis       RES =  1.7000",
        blanks(15) + "B =  0.4386\"    ======================       SR =  1.000 u\"",
        blanks(12) + "LC10 =  1.8000\"          (OPTION 2)           FC10 =  6.557 GHz",
        blanks(58) + "FC20 = 13.114 GHz",
        blanks(10) + "Z(P,I) = 300.00 Ohms",
        blanks(19) + "at 10.000 GHz.",
        "",
    };
    EXPECT_EQ(lines_from(run.out, expected[0], expected.size()), expected);
    // The seven lines are the rule, five frequencies from 10 to 12 GHz by 0.5, and the Infinity
    // row at index 6.
    const auto rows = lines_from(run.out, blanks(8) + std::string(67, '-'), 7);
    ASSERT_EQ(rows.size(), 7u);
    // The first row is at the design frequency, so its Z(P,I) must come out as the 300 ohms asked
    // for.
    EXPECT_EQ(rows[1].substr(0, 41), "         10.0000  1.1803   1.5633  300.00");
    EXPECT_EQ(rows[6].substr(0, 16), "        Infinity");
    EXPECT_EQ(run.out.find("Percent Power"), std::string::npos);
}

TEST_F(SynthesisReport, AWidthSynthesisedAboveTheSweepStartShowsCutoffRows) {
    // The start frequency of a width synthesis is not tested: rows below the
    // synthesised guide's cutoff read "Guide in Cutoff".
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(2, 2)
                                               .given("")
                                               .default_walls()
                                               .sweep("1.0", "3.0", "1.0")
                                               .design_frequency("3.0")
                                               .level("400")
                                               .impedance(1)
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    // The table's own rule has 67 dashes after 8 blanks, unlike column_rule, which belongs to
    // option 1. Three rows follow it, for 1, 2 and 3 GHz.
    const auto rows = lines_from(run.out, blanks(8) + std::string(67, '-'), 4);
    ASSERT_EQ(rows.size(), 4u);
    // The comparison stops just before the cutoff value, and the next check takes up the text
    // after it, so the synthesised cutoff itself is not pinned down here.
    EXPECT_EQ(rows[1].substr(0, 51), "          1.0000 11.8029 -----Guide in Cutoff (FC10");
    EXPECT_TRUE(rows[1].ends_with(" GHz)-----"));
    // The 3 GHz row is the design frequency and so lies above cutoff. Its free-space wavelength is
    // 11.8029 / 3 = 3.9343 inches, and its impedance is the 400 ohms requested.
    EXPECT_EQ(rows[3].substr(0, 24), "          3.0000  3.9343");
    EXPECT_EQ(rows[3].substr(33, 8), "  400.00");
}

TEST_F(SynthesisReport, SensitivityAnalysisHeadingEndsInGhzWithoutAPeriod) {
    // No wall answers are given here: this option goes straight from the kept dimension to the
    // sweep, and an extra line would shift every later answer to the wrong prompt.
    const support::Outcome run = this->run(support::Answers()
                                               .synthesis(3, 1)
                                               .given("0.9")
                                               .sweep("10", "12", "0.5")
                                               .design_frequency("10")
                                               .level("300")
                                               .impedance(1)
                                               .no_storage()
                                               .end());
    ASSERT_EQ(run.status, 0) << run.err;
    // The design frequency line reads "at 10.000GHz", without the blank and the period that option
    // 2 prints, so the two must not be made alike.
    const std::vector<std::string> expected = {
        blanks(15) + "A =  0.9000\"     W/G Height Synthesis      FC10 =  6.557 GHz",
        blanks(15) + "B =  0.4386\"    ======================     LC10 =  1.8000\"",
        blanks(10) + "Z(P,I) = 300.00 Ohms       (OPTION 3)           FC20 = 13.114 GHz",
        blanks(19) + "at 10.000GHz",
        "",
        blanks(36) + "Sensitivity of",
    };
    EXPECT_EQ(lines_from(run.out, expected[0], expected.size()), expected);
    // This is the same 10 GHz row that the plain sensitivity analysis gives for B = 0.4, although
    // B is 0.4386 here: the wavelengths and these sensitivities depend on the width and the
    // frequency, not on the height.
    EXPECT_TRUE(
        has_line(run.out, blanks(9) + "  10.0000  1.1803   1.5633  -1.754  1.000   -0.754       0.754"));
}

}  // namespace
