// SPDX-License-Identifier: MIT
// Read statements on the keyboard and on the defaults file: one line per
// statement, CR LF or LF, a last line without an end, "(A20)" names, and what
// a bad value or the end of input does on each unit.
#include <cmath>

#include "io/io.h"
#include "support.h"

namespace {

using support::Console;

// Keyboard tests pass their input to connect(); tests of the defaults file write it first, then
// call connect() without text and open the unit. The checks cover both the returned result and the
// variable read into, since a failed read must leave the latter alone.
class ReadStatement : public Console {};

TEST_F(ReadStatement, EachStatementConsumesOneLineWhateverItHolds) {
    // The number field is 13 columns wide: "2.84" and nine blanks fill it, so the note starts in
    // column 14 and is dropped with its line. "1,000" ends at the comma and gives 1.
    connect("2.84         a note\r\n1,000\n\n3.5");  // last line without a line end
    // c starts at 7 so that the 0 an empty line gives can be told from a variable never written.
    float a = 0, b = 0, c = 7, d = 0;
    EXPECT_EQ(text::read(text::keyboard, text::number_layout, a), text::ReadResult::ok);
    EXPECT_EQ(text::read(text::keyboard, text::number_layout, b), text::ReadResult::ok);
    EXPECT_EQ(text::read(text::keyboard, text::number_layout, c), text::ReadResult::ok);
    EXPECT_EQ(text::read(text::keyboard, text::number_layout, d), text::ReadResult::ok);
    EXPECT_EQ(a, 2.84f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(d, 3.5f);
}

TEST_F(ReadStatement, NamesKeepLeadingBlanksCommasAndOnlyTwentyCharacters) {
    // The second line has 25 letters; u to y are discarded with it, so the next read starts at
    // "a,b". Neither comma nor tab ends a name.
    connect("  lead.txt\r\nabcdefghijklmnopqrstuvwxy\na,b\tc\n\n");
    text::FixedText<20> name{};
    text::read(text::keyboard, text::name_layout, name);
    EXPECT_EQ(name.view(), "  lead.txt          ");
    text::read(text::keyboard, text::name_layout, name);
    EXPECT_EQ(name.view(), "abcdefghijklmnopqrst");
    text::read(text::keyboard, text::name_layout, name);
    EXPECT_EQ(name.view(), "a,b\tc               ");
    text::read(text::keyboard, text::name_layout, name);
    EXPECT_TRUE(name.is_blank());
}

TEST_F(ReadStatement, DefaultsFileReportsBadValuesAndTheEndAndGoesOn) {
    support::write_file("MorvaneDEMO.DEF", "title line\nabc\n  2.5        note\n");
    connect();
    text::open_unit(text::defaults_unit, "MorvaneDEMO.DEF", text::OpenStatus::old);
    float value = 9.0f;
    EXPECT_EQ(text::read(text::defaults_unit, text::name_layout), text::ReadResult::ok);
    // The bad record is consumed all the same: the next read gets the 2.5 line, and value keeps
    // its 9 until then.
    EXPECT_EQ(text::read(text::defaults_unit, text::number_layout, value), text::ReadResult::bad_value);
    EXPECT_EQ(value, 9.0f);
    EXPECT_EQ(text::read(text::defaults_unit, text::number_layout, value), text::ReadResult::ok);
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(text::read(text::defaults_unit, text::number_layout, value), text::ReadResult::end_of_input);
    EXPECT_EQ(value, 2.5f);
    text::close_all();
}

TEST_F(ReadStatement, EmptyDefaultsFileEndsAtTheFirstRecord) {
    support::write_file("MorvaneDEMO.DEF", "");
    connect();
    text::open_unit(text::defaults_unit, "MorvaneDEMO.DEF", text::OpenStatus::old);
    // A file of no bytes has no record at all, unlike an empty line, which reads as a blank one.
    EXPECT_EQ(text::read(text::defaults_unit, text::name_layout), text::ReadResult::end_of_input);
    text::close_all();
}

using ReadStatementDeathTest = ReadStatement;

TEST_F(ReadStatementDeathTest, KeyboardBadValueIsAnErrorStop) {
    connect("12a\n");
    float value = 0;
    // The read ends the process with status 2, so EXPECT_EXIT runs it in a child process and
    // matches the pattern against its standard error.
    EXPECT_EXIT(text::read(text::keyboard, text::number_layout, value), testing::ExitedWithCode(2),
                "unit 5, standard input.*\n.*Bad value during floating point read");
}

TEST_F(ReadStatementDeathTest, KeyboardEndOfInputIsAnErrorStop) {
    connect("1\n");
    float value = 0;
    text::read(text::keyboard, text::number_layout, value);
    // The message names the source file and line of the read call, so renaming this file breaks
    // the pattern.
    EXPECT_EXIT(text::read(text::keyboard, text::number_layout, value), testing::ExitedWithCode(2),
                "read_statement_test.cpp:[0-9]+, unit 5.*\n.*End of file");
}

}  // namespace
