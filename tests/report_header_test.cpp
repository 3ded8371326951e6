// SPDX-License-Identifier: MIT
// The seven header lines above every report, on the screen and in the file.
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "io/io.h"
#include "support.h"

namespace {

// The date and time are the ones SetUp stores: month 5, day 3, then 9:07:05, each in a two-column
// field padded with a blank, so the blank after "Date:" belongs to the month.
const std::string header =
    "\r\n"
    "      " +
    std::string(72, '-') +
    "\r\n"
    "        Morvane (v. 1.0)                     Date: 5/ 3/2024 at  9: 7: 5 Hours\r\n"
    "                 Morvane Project contributors, free software for RF use\r\n"
    "                RF/Microwave Computer-Aided Engineering Design Data For\r\n"
    "                       Rectangular Waveguide Transmission Lines:\r\n"
    "\r\n";

class ReportHeader : public support::Console {
protected:
    void SetUp() override {
        Console::SetUp();
        // The state is global, so it is cleared for each test; otherwise istore = 1 from the
        // output file test would carry over.
        wgstate = {};
        auto& t = wgstate.blk1;
        t.imon = 5, t.iday = 3, t.iyr = 2024, t.ihr = 9, t.imin = 7, t.isec = 5;
        t.fn.assign("report.txt");
        connect();
    }
};

TEST_F(ReportHeader, ShowsTheDateMonthFirstWithBlankPadding) {
    write_report_header();
    EXPECT_EQ(screen_text(), header);
}

TEST_F(ReportHeader, GoesToTheOutputFileToo) {
    wgstate.blk3.istore = 1;
    write_report_header();
    EXPECT_EQ(screen_text(), header);
    EXPECT_EQ(support::read_file("report.txt"), header);
}

TEST_F(ReportHeader, AnUnreadableClockShowsAsterisks) {
    auto& t = wgstate.blk1;
    // A value this long fits neither the two-column fields nor the year's four, so each field
    // fills with asterisks to its width.
    t.imon = t.iday = t.iyr = t.ihr = t.imin = t.isec = -2147483647;
    write_report_header();
    EXPECT_NE(screen_text().find("Date:**/**/**** at **:**:** Hours\r\n"), std::string::npos);
}

TEST(DateAndTime, GivesAPlausibleLocalTime) {
    const text::DateAndTime now = text::date_and_time();
    EXPECT_GE(now.values[0], 2024);
    EXPECT_GE(now.values[1], 1);
    EXPECT_LE(now.values[1], 12);
    // Index 4 is the hour, as in Fortran's DATE_AND_TIME, where index 3 holds the offset from UTC.
    EXPECT_LE(now.values[4], 23);
}

}  // namespace
