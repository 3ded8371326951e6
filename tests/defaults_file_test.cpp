// SPDX-License-Identifier: MIT
// The defaults file: each faulty or missing record ends the run at once with
// a message naming it, exit status 0 and nothing else on the screen.
#include "support.h"

namespace {

// Runs the program against defaults files built as text and compares its exit status, screen and
// error output with what each file should cause. The files start from one accepted set of sixteen
// records in which a test replaces, drops or appends something, so a message can be put down to
// that change. The first argument of run is the keyboard input and the second the defaults file;
// with no keyboard input, status 0 marks a run that ended at the file and status 2 one that
// reached the menu.
class DefaultsFile : public support::Program {};

// The example records, 1 to 16, one per line.
std::vector<std::string> example_records() {
    // The tests address these by position, and some limits depend on another entry: record 6 (2.6)
    // may rise to record 5 (3.95) but not to 4.0, and record 13 (300) to record 12 (500) but not
    // to 501.
    return {"title", "2.84", "1.34", "3.0", "3.95", "2.6", "0.05", "1",
            "4.0",   "1.0",  "1.0",  "500", "300",  "400", "20",   "out.txt"};
}

std::string file_of(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& r : records) text += r + "\n";
    return text;
}

// Counts from 1, so number must be 1 to 16: 0 or 17 would index outside the vector. Empty content
// leaves a blank line and keeps the later records in place.
std::string with_record(std::size_t number, const std::string& content) {
    auto records = example_records();
    records[number - 1] = content;
    return file_of(records);
}

// The label must come already padded with blanks to eleven characters, because the whole screen is
// compared.
std::string faulty(const char* label11) {
    return std::string("      Error exists in RECTANGULAR WAVEGUIDE default value data\r\n") +
           "      file (MorvaneDEMO.DEF). Fix entry for variable " + label11 + "\r\n";
}

std::string missing(const char* label11) {
    return std::string("      End-of-file in RECTANGULAR WAVEGUIDE default value data\r\n") +
           "      file (MorvaneDEMO.DEF). Entry missing for variable " + label11 + "\r\n";
}

TEST_F(DefaultsFile, FaultyOrMissingRecordsEndTheRunWithTheirMessage) {
    auto fifteen = example_records();
    fifteen.pop_back();
    struct {
        std::string file;
        std::string screen;
    } const cases[] = {
        {"", missing("1st line.  ")},
        {file_of(fifteen), missing("FN.        ")},
        {"title\n2.84\n1.34", missing("F.         ")},  // last line without a line end is still read
        {with_record(16, std::string(20, ' ') + "name after column 20"), faulty("FN.        ")},
        {with_record(2, "0"), faulty("A.         ")},
        {with_record(2, "-2.84"), faulty("A.         ")},
        {with_record(3, "1.34abc"), faulty("B.         ")},
        {with_record(4, "          "), faulty("F.         ")},
        {with_record(6, "4.0"), faulty("Fmin.      ")},
        {with_record(7, "0"), faulty("Fstep.     ")},
        {with_record(8, "3.5"), faulty("IZ.        ")},
        {with_record(8, "0.4"), faulty("IZ.        ")},
        {with_record(9, "-1"), faulty("RES.       ")},
        {with_record(10, "-0.1"), faulty("S.         ")},
        {with_record(11, "x"), faulty("SR.        ")},
        {with_record(12, "0"), faulty("Zmax.      ")},
        {with_record(13, "501"), faulty("Zmin.      ")},
        {with_record(14, "0"), faulty("Zo.        ")},
        {with_record(15, "-20"), faulty("Zstep.     ")},
    };
    for (const auto& c : cases) {
        // The this-> is needed: inside its own initializer the local run already hides the member
        // function of that name.
        const support::Outcome run = this->run("", c.file);
        EXPECT_EQ(run.status, 0) << c.file;
        EXPECT_EQ(run.out, c.screen) << c.file;
        EXPECT_EQ(run.err, "") << c.file;
    }
}

TEST_F(DefaultsFile, BoundaryValuesAndNotesAreAccepted) {
    const std::string accepted[] = {
        with_record(9, "0"),
        with_record(10, ""),
        with_record(11, "0"),
        with_record(6, "3.95"),
        with_record(13, "500"),
        with_record(8, "3.4"),
        with_record(2, "2.84         note in column 14"),
        file_of(example_records()) + "lines after the sixteenth are ignored\n",
    };
    for (const std::string& file : accepted) {
        const support::Outcome run = this->run("", file);
        EXPECT_NE(run.out.find("Please select a Program FUNCTION:"), std::string::npos) << file;
        EXPECT_EQ(run.status, 2) << file;  // the keyboard input ends at the first menu
    }
}

TEST_F(DefaultsFile, TheImpedanceTypeOfTheFileIsTheMenusDefault) {
    // IZ 3: a blank answer at the IMPEDANCE menu gives Z(P,V); 4 gives Z(P,I).
    const std::string synthesis = "2\n2\n1\n0.9\n2\n5\n10\n12\n0.5\n10\n300\n";
    const support::Outcome blank = this->run(synthesis + "\n0\n3\n", with_record(8, "3"));
    EXPECT_NE(blank.out.find("          Z(P,V) = 300.00 Ohms\r\n"), std::string::npos);
    // The file still says 3, so Z(P,I) here shows the typed 4 overriding the default.
    const support::Outcome four = this->run(synthesis + "4\n0\n3\n", with_record(8, "3"));
    EXPECT_NE(four.out.find("          Z(P,I) = 300.00 Ohms\r\n"), std::string::npos);
}

}  // namespace
