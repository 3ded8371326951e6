// SPDX-License-Identifier: MIT
// The opening screen, the selection menus with their rounding, default and
// too-large rules, the conductor tables, and the passes that follow a pass.
#include "support.h"

namespace {

using support::blanks;
using support::count_of;
using support::has_line;
using support::lines_from;
using support::lines_of;

// The base class supplies run, which feeds a text of answers to the program and gives back its
// output, error text and exit status.
class Menus : public support::Program {};

TEST_F(Menus, OpeningScreenAndFunctionMenu) {
    // The this-> is needed: the local variable has the same name as the member function and
    // already hides it within its own initializer.
    const auto run = this->run("");
    const auto lines = lines_of(run.out);
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], blanks(14) + "Morvane Project contributors, free software for RF use");
    EXPECT_EQ(lines[4], blanks(16) + "RF/Microwave Computer-Aided Engineering Software.");
    // The date changes from day to day, so the fixed text is compared up to column 52 and the rest
    // is checked by shape. The date fills positions 52 to 61: two columns, a slash at 54, two
    // columns, a slash at 57, then four for the year.
    EXPECT_EQ(lines[5].substr(0, 52), blanks(16) + "  Program: Morvane (v. 1.0)   Date: ");
    EXPECT_EQ(lines[5].size(), 62u);  // month/day/year as I2, I2, I4
    EXPECT_EQ(lines[5][54], '/');
    EXPECT_EQ(lines[5][57], '/');
    const std::vector<std::string> rest = {
        "",
        blanks(6) + "This program performs Impedance ANALYSIS versus Frequency and",
        blanks(6) + "Dimensional SYNTHESIS for Rectangular Waveguide transmission lines.",
        "",
        blanks(6) + "Please select a Program FUNCTION:",
        blanks(10) + "*1 : ANALYSIS  of Impedances from known Dimensions.",
        blanks(11) + "2 : SYNTHESIS of Dimensions from known Impedances.",
        blanks(6) + "Program FUNCTION selected = ",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 14), rest);
}

// The answer is rounded first and checked against the range afterwards. So 1.5 becomes 2 and
// selects synthesis, while 2.5 becomes 3, which is no function, and falls back to the starred
// default, analysis. In the same way 0.4 becomes 0 and falls back.
TEST_F(Menus, FunctionAnswersAreRoundedAndOutOfRangeAnswersFallBack) {
    struct {
        const char* answer;
        const char* next_menu;
    } const cases[] = {
        {"1.5", "Please select a SYNTHESIS OPTION:"}, {"2", "Please select a SYNTHESIS OPTION:"},
        {"2.5", "Please select an Analysis OPTION:"}, {"0.4", "Please select an Analysis OPTION:"},
        {"0", "Please select an Analysis OPTION:"},   {"-2", "Please select an Analysis OPTION:"},
        {"", "Please select an Analysis OPTION:"},
    };
    for (const auto& c : cases) {
        // The input ends after this one answer, so the menu that follows shows which function was
        // taken. The exit status is left unchecked because the run is cut short.
        const auto run = this->run(std::string(c.answer) + "\n");
        EXPECT_NE(run.out.find(c.next_menu), std::string::npos) << c.answer;
    }
}

TEST_F(Menus, OptionAndMethodMenusShowTheirChoices) {
    // These answers pick synthesis, then option 3, then a method number beyond the last choice.
    // The expected lines run on past the method menu to show which method the program settled on.
    const auto run = this->run("2\n3\n3\n");
    const std::vector<std::string> synthesis_option = {
        blanks(6) + "Please select a SYNTHESIS OPTION:",
        blanks(10) + "*Option 1: Dimensional Synthesis versus Impedances.",
        blanks(11) + "Option 2: Dimensional Synthesis with Frequency Analysis.",
        blanks(11) + "Option 3: Dimensional Synthesis with Sensitivity Analysis.",
        blanks(6) + "Synthesis OPTION selected = ",
        blanks(6) + "Select METHOD for Dimensional SYNTHESIS versus Impedance:",
        blanks(10) + "*1 = Synthesis of Waveguide Height, B.",
        blanks(11) + "2 = Synthesis of Waveguide Width , A.",
        blanks(6) + "Synthesis METHOD selected = ",
        blanks(6) + "Please enter the following DIMENSIONAL DATA:",
        blanks(11) + "-Waveguide Width       (A), Inches = ",  // METHOD 3 gives 1: the width is asked
    };
    EXPECT_EQ(lines_from(run.out, synthesis_option[0], synthesis_option.size()), synthesis_option);

    // Option 4 does not exist, yet the program goes on to the waveguide table instead of stopping
    // or asking again.
    const auto analysis = this->run("1\n4\n");
    const std::vector<std::string> analysis_option = {
        blanks(6) + "Please select an Analysis OPTION:",
        blanks(10) + "*Option 1: Impedance    Analysis versus Frequency.",
        blanks(11) + "Option 2: Sensitivity  Analysis versus Frequency.",
        blanks(11) + "Option 3: TE(m,n) Mode Analysis versus Frequency.",
        blanks(6) + "Analysis OPTION selected = ",
        blanks(12) + "  Design Parameters for popular Rectangular Waveguide:",
        blanks(12) + "               Low    High   W/G     W/G    Common",
        blanks(12) + "     W/G       Freq   Freq  Width   Height   Wall",
        blanks(12) + "     Size      GHz    GHz    (A)     (B)     (T)",
        blanks(17) + std::string(45, '-'),
        blanks(17) + "WR-284    2.60   3.95  2.840\"  1.340\"  0.080\"",
        blanks(17) + "WR-229    3.30   4.90  2.290\"  1.145\"  0.640\"",
    };
    EXPECT_EQ(lines_from(analysis.out, analysis_option[0], analysis_option.size()), analysis_option);
    // The block above ends after the first two sizes of the table, so a size further down is
    // checked by itself.
    EXPECT_TRUE(has_line(analysis.out, blanks(17) + "WR-28    26.50  40.00  0.280\"  0.140\"  0.040\""));
}

// Choices are rounded like the menu answers: 0.5 becomes 1 and gives 1.6000. Choices outside the
// table, such as 7 and 9, and blank answers give the defaults 4.0000 and 1.000. The roughness
// number takes seven columns after the equals sign, so 250.000 follows it without a blank while
// 32.000 has one.
TEST_F(Menus, ConductorChoicesMapToTheirTablesAndDefaults) {
    struct {
        const char* resistivity;
        const char* roughness;
        const char* res_shown;
        const char* sr_shown;
    } const cases[] = {
        {"3", "1", "RES =  2.4400", "SR =250.000 u\""},   {"7", "9", "RES =  4.0000", "SR =  1.000 u\""},
        {"0.5", "4", "RES =  1.6000", "SR = 32.000 u\""}, {"-0.5", "", "RES =  4.0000", "SR =  1.000 u\""},
        {"6", "3", "RES = 11.8000", "SR = 63.000 u\""},   {"", "2", "RES =  4.0000", "SR =125.000 u\""},
    };
    for (const auto& c : cases) {
        // The two blank lines before the resistivity answer the width and height, and the four
        // after the roughness take further defaults. The closing 0 and 3 decline storage and
        // select EXIT, so the run can end with status 0. A prompt added or removed in the dialog
        // shifts every later answer.
        const auto run =
            this->run(std::string("1\n1\n\n\n") + c.resistivity + "\n" + c.roughness + "\n\n\n\n\n0\n3\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.res_shown), std::string::npos) << c.resistivity;
        EXPECT_NE(run.out.find(c.sr_shown), std::string::npos) << c.roughness;
    }
    // The input stops just before the resistivity answer, which leaves this menu as the last eight
    // lines of the output.
    const auto menus = this->run("1\n1\n\n\n");
    const std::vector<std::string> expected = {
        blanks(11) + "-Conductor Resistivity(RES), Micro-Ohm-cm:",
        blanks(15) + "1 = Silver-plated (RES=1.6)",
        blanks(15) + "2 = Copper        (RES=1.7)",
        blanks(15) + "3 = Gold-plated   (RES=2.5)",
        blanks(14) + "*4 = 6061 Aluminum (RES=4.0)",
        blanks(15) + "5 = Brass         (RES=7.0)",
        blanks(15) + "6 = Steel         (RES=11.8)",
        blanks(12) + "Conductor Resistivity selected = ",
    };
    const auto all = lines_of(menus.out);
    ASSERT_GE(all.size(), 8u);
    auto tail = std::vector<std::string>(all.end() - 8, all.end());
    // If the heading is not on that line, find returns npos and substr throws, so the test fails
    // here and not with a misleading comparison.
    tail[0] = tail[0].substr(tail[0].find(blanks(11) + "-Conductor"));  // after the open height prompt
    EXPECT_EQ(tail, expected);
}

TEST_F(Menus, ANewOptionStartsAtTheOptionMenuOfTheSameFunction) {
    // Both passes give the same answers once the method is chosen, so they are built in one place.
    // Just one dimension is given, because method 1 computes the height and asks for the width.
    const auto after_the_method = [] {
        return support::Answers()
            .given("0.9")
            .sweep("10", "12", "0.5")
            .design_frequency("10")
            .level("300")
            .impedance(1)
            .no_storage();
    };
    // After new_option the next answers are the option and the method, with no function answer
    // between them. If the program went back to the function menu, the 3 meant for the option
    // would be taken there.
    const auto run = this->run(support::Answers()
                                   .synthesis(3, 1)
                                   .then(after_the_method())
                                   .new_option()
                                   .option(3)
                                   .method(1)
                                   .then(after_the_method())
                                   .end());
    ASSERT_EQ(run.status, 0) << run.err;
    // The opening screen appears once and the option menu twice, so the second pass began below
    // the function menu.
    EXPECT_EQ(count_of(run.out, "RF/Microwave Computer-Aided Engineering Software."), 1u);
    EXPECT_EQ(count_of(run.out, "Please select a SYNTHESIS OPTION:"), 2u);
    // The two texts must be adjacent, which rules out a function menu printed between them.
    EXPECT_NE(run.out.find("      OPERATION selected = \r\n      Please select a SYNTHESIS OPTION:"),
              std::string::npos);
}

// The first pass enters a width of 0.9 and the second leaves it blank. Had the earlier answer been
// kept, the heading with 0.9000 would appear twice and the one with 2.8400 not at all. After
// recycle the answers start again from the function, unlike after new_option.
TEST_F(Menus, ABlankAnswerAfterARecycleTakesTheDefaultsFileNotThePreviousPass) {
    const auto run = this->run(support::Answers()
                                   .analysis(2)
                                   .guide("0.9", "0.4")
                                   .sweep("10", "10", "")
                                   .no_storage()
                                   .recycle()
                                   .analysis(2)
                                   .guide("", "")
                                   .sweep("", "", "")
                                   .no_storage()
                                   .end());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, blanks(15) + "A =  0.9000\"     Sensitivity Analysis"), 1u);
    EXPECT_EQ(count_of(run.out, blanks(15) + "A =  2.8400\"     Sensitivity Analysis"), 1u);
}

}  // namespace
